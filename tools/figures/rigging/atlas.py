"""Packs drawings onto a page. Each region is one line of the page's SVG, so that the game can cut it out alone."""

import math
from typing import NamedTuple

from rigging.bounds import bounds
from svg import place, self_contained

UNIT = 2.4  # Skeleton units to one of a drawing, in which a figure stands 250 high.
PAGE_WIDTH = 4096
MARGIN = 4


class Region(NamedTuple):
    """A drawing's box in skeleton units, relative to the drawing's origin and with y down."""

    name: str
    left: int
    top: int
    width: int
    height: int


def _region(name, drawing):
    box = bounds(place(drawing, scale=UNIT))
    left, top = math.floor(box.left) - MARGIN, math.floor(box.top) - MARGIN
    return Region(name, left, top, math.ceil(box.right) + MARGIN - left, math.ceil(box.bottom) + MARGIN - top)


class Atlas:
    def __init__(self, name):
        self._name = name
        self._regions = {}

    def attachment(self, name, drawing):
        """The attachment that shows the drawing about its bone. Equal drawings share the region of the first."""
        if drawing not in self._regions:
            self._regions[drawing] = _region(name, drawing)
        name, left, top, width, height = self._regions[drawing]
        return {"path": name, "x": left + width / 2, "y": -top - height / 2, "width": width, "height": height}

    def text(self):
        rows = (f"{region.name} {x} {y} {region.width} {region.height}\n" for _, region, x, y in self._shelved())
        return f"{self._name}.png\n{''.join(rows)}"

    def page(self, repaint=lambda drawing: drawing):
        lines, height = [], 0
        for drawing, region, x, y in self._shelved():
            height = max(height, y + region.height)
            if painted := repaint(drawing):
                content = self_contained(place(painted, -region.left, -region.top, UNIT)).replace("\n", "")
                lines.append(f'<g id="{region.name}" transform="translate({x} {y})">{content}</g>\n')
        size = f'width="{PAGE_WIDTH}" height="{height}" viewBox="0 0 {PAGE_WIDTH} {height}"'
        return f'<svg xmlns="http://www.w3.org/2000/svg" {size}>\n{"".join(lines)}</svg>\n'

    def _shelved(self):
        x = y = shelf_height = 0
        for drawing, region in self._regions.items():
            if x + region.width > PAGE_WIDTH:
                x, y, shelf_height = 0, y + shelf_height, 0
            yield drawing, region, x, y
            x, shelf_height = x + region.width, max(shelf_height, region.height)

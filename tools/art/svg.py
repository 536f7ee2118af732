"""Paints outlines into SVG markup, within what SDL_image reads: no text, filters, clip paths or references.

A drawing is a string of markup, so drawings are layered with `+`. A paint is a colour ("#rrggbb"), a tuple of colours
(a gradient from top to bottom) or the result of `radial` or `sideways`. A gradient's colour may end in an alpha byte.
"""

import re
from dataclasses import dataclass

from geometry import circle, ellipse, number, path
from palette import INK, WHITE

OUTLINE = 6
ICON_SIZE = 128
ICON_SPAN = 112  # A motif fills -50 to 50; the rest is room for its outline.

# SDL_image paints a gradient flat unless its coordinates are percentages.
_GRADIENTS = {
    "v": ("linearGradient", 'x1="0%" y1="0%" x2="0%" y2="100%"'),
    "h": ("linearGradient", 'x1="0%" y1="0%" x2="100%" y2="0%"'),
    "r": ("radialGradient", 'cx="50%" cy="50%" r="50%"'),
}


def _gradient(kind, colours):
    """A gradient's id spells out its kind and colours, so that a picture can define whichever it finds in use."""
    return f"url(#{kind}{''.join(colours).replace('#', '-')})"


def _define(gradient_id):
    kind, *colours = gradient_id.split("-")
    tag, coordinates = _GRADIENTS[kind]
    stops = ""
    for index, colour in enumerate(colours):
        alpha = f' stop-opacity="{number(int(colour[6:], 16) / 255)}"' if colour[6:] else ""
        stops += f'<stop offset="{number(index / (len(colours) - 1))}" stop-color="#{colour[:6]}"{alpha}/>'
    return f'<{tag} id="{gradient_id}" {coordinates}>{stops}</{tag}>\n'


def radial(*colours):
    return _gradient("r", colours)


def sideways(*colours):
    return _gradient("h", colours)


def _paint(paint):
    return paint if isinstance(paint, str) else _gradient("v", paint)


def _path(outline, attributes, opacity=1):
    faded = f' opacity="{number(opacity)}"' if opacity != 1 else ""
    return f'<path d="{outline}" {attributes}{faded}/>\n'


def fill(outline, paint, opacity=1):
    return _path(outline, f'fill="{_paint(paint)}"', opacity)


def line(outline, paint=INK, width=4, opacity=1):
    return _path(outline, f'fill="none" stroke="{_paint(paint)}" stroke-width="{number(width)}"', opacity)


def inked(outline, paint, width=OUTLINE):
    """A filled shape with the ink outline."""
    return _path(outline, f'fill="{_paint(paint)}" stroke="{INK}" stroke-width="{number(width)}"')


def merged(outlines, paint, width=OUTLINE - 1):
    """Overlapping shapes, all drawn clockwise, with one ink outline around the whole."""
    return line(outlines, INK, 2 * width) + fill(outlines, paint)


def tube(outline, paint, width=12, edge=OUTLINE - 1):
    """A thick stroke with the ink outline."""
    return line(outline, INK, width + 2 * edge) + line(outline, paint, width)


def shade(outline, opacity=0.2):
    return fill(outline, INK, opacity)


def light(outline, opacity=0.35):
    return fill(outline, WHITE, opacity)


def shine(x, y, rx=9, ry=5, turn=-35):
    return place(light(ellipse(0, 0, rx, ry), 0.7), x, y, turn=turn)


def glow(x, y, radius, colour, strength=1):
    stops = (f"{colour}{round(255 * strength * share):02x}" for share in (1, 0.62, 0.27, 0.07, 0))
    return fill(circle(x, y, radius), radial(*stops))


def _group(drawing, transform):
    return f'<g transform="{transform}">\n{drawing}</g>\n'


def place(drawing, x=0, y=0, scale=1, turn=0):
    steps = (
        f"translate({path(x, y)})" if x or y else "",
        f"rotate({number(turn)})" if turn else "",
        f"scale({scale:.4g})" if scale != 1 else "",
    )
    return _group(drawing, " ".join(filter(None, steps))) if any(steps) else drawing


def stretch(drawing, across, down):
    return _group(drawing, f"scale({path(across, down)})")


def flip(drawing):
    return stretch(drawing, -1, 1)


def pair(drawing):
    """The drawing and its mirror image."""
    return drawing + flip(drawing)


def around(drawing, count, start=0):
    """Copies of the drawing, turned evenly about the origin."""
    return "".join(place(drawing, turn=start + 360 * i / count) for i in range(count))


def self_contained(drawing):
    """The drawing with the gradients and the stroke style that it relies on."""
    gradients = "".join(map(_define, sorted(set(re.findall(r"url\(#([^)]+)\)", drawing)))))
    return f'<defs>\n{gradients}</defs>\n<g stroke-linejoin="round" stroke-linecap="round">\n{drawing}</g>\n'


@dataclass(frozen=True)
class Picture:
    width: int
    height: int
    drawing: str

    def markup(self):
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}">\n'
            f"{self_contained(self.drawing)}</svg>\n"
        )


def centred(width, height, drawing):
    """A picture of something drawn about the origin."""
    return Picture(width, height, place(drawing, width / 2, height / 2))


def icon(motif, size=ICON_SIZE):
    return centred(size, size, place(motif, scale=size / ICON_SPAN))


def icons(folder, motifs):
    """The pictures of a table of motifs, by resource path."""
    return {f"{folder}/{name}": icon(motif) for name, motif in motifs.items()}

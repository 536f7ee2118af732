"""The palettes: three for each class, and one for each special body."""

from typing import NamedTuple

from palette import INK, Tone


class Palette(NamedTuple):
    main: Tone
    accent: Tone


def _palette(colours):
    shades = ["#" + colour for colour in colours.split()]
    return Palette(Tone(*shades[:2]), Tone(*shades[2:]))


_CLASS_COLOURS = {
    "beast": ("ffd27a f7993a ff8a66 dd4a3c", "fff3d6 efc48f ff8f7a e0503f", "e8ab74 b9703f ffe9b8 f0b866"),
    "bug": ("ff9580 ea4f4b ffe07a f5a52e", "ffb88a f2763f 9cf0dc 35b5a5", "ff9db0 de4a72 fff0b8 f0c060"),
    "bird": ("ffc4e0 fa7fb8 fff0a0 f7bb45", "fff2f6 f7bdd6 ff92b8 e44a8c", "ffcdb8 fa8f8a a8ecff 52b0ec"),
    "plant": ("c8f27c 66bf48 ffb3d1 f0679f", "9ff0cf 3dbb98 ffe27a f5a92e", "eef78f a9cc45 ffab7a ee6a45"),
    "aquatic": ("92e2ff 3d9ff0 ffbd8a fa7660", "a5f7ee 3cc2cf ffb8dd f06eb0", "aec4ff 6080ee fff1a8 f7c04a"),
    "reptile": ("dbb0ff 9d62e3 d6f77a 7cc43e", "f3b0f0 c55fc9 ffe27a f5a02e", "b9b0fa 7a6ad9 8ff5e3 2cb5a8"),
    "mech": ("e4eaf7 96a3c4 ffc861 f0832e", "f7e0ae cc9f58 8ff0e6 2aaeb5", "b8d3e6 6a8cb0 ff9494 e04a5c"),
    "dawn": ("f0ebff b7aefa ffe694 f9ac52", "fff5dc fbcfa8 ffb3d6 ee72b0", "e0f5ff a0c9fa ffd0a8 fa8f7a"),
    "dusk": ("74d1c6 2f8a96 b99cfa 6f4ecf", "8fa8e0 4c5ba8 9cf7dc 35bfa8", "ad94cf 6b5299 ffb3c7 e8608f"),
}
CLASS_PALETTES = {kind: tuple(map(_palette, shades)) for kind, shades in _CLASS_COLOURS.items()}

# By the body skin of the genes.
SKIN_PALETTES = {
    "normal": CLASS_PALETTES["beast"][1],
    "frosty": _palette("f2fcff a3d8f7 9fd0ff 5a86ee"),
    "summer": _palette("ffd9a0 f5a05c 7ff0e0 22b0b8"),
    "nightmare": _palette("ab94d9 5f4b9c ff7a9c cf2a62"),
}
ANY = -1


class Row(NamedTuple):
    kind: str
    skin: int
    shade: int
    palette: Palette

    @property
    def colours(self):
        return (*self.palette.main, *self.palette.accent, INK)


# The game takes the first row that matches, so a class's usual palette comes after its other two.
ROWS = [
    *(Row(kind, 0, shade or ANY, shades[shade]) for kind, shades in CLASS_PALETTES.items() for shade in (1, 2, 0)),
    *(Row("any", skin, ANY, palette) for skin, palette in enumerate(SKIN_PALETTES.values())),
]


def row_index(kind, shade):
    return ROWS.index(Row(kind, 0, shade or ANY, CLASS_PALETTES[kind][shade]))


def gene_rows():
    for row in ROWS:
        colours = zip(("primary1", "shaded1", "primary2", "shaded2", "line"), (colour[1:] for colour in row.colours))
        yield {"class": row.kind, "skin": row.skin, "color_value": row.shade, **dict(colours), "partColorShift": "0"}


def swap_texture():
    """One pixel for each colour of each row."""
    pixels = "".join(
        f'<rect x="{x}" y="{y}" width="1" height="1" fill="{colour}"/>\n'
        for y, row in enumerate(ROWS)
        for x, colour in enumerate(row.colours)
    )
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="5" height="{len(ROWS)}">\n{pixels}</svg>\n'

"""Creatures that the spirit work needs: one ready for the temple and carrying a morph, one fresh at the top level."""

from creatures import creature


def pupils():
    return (
        creature(260, "Cinderpaw", "Beast", level=40, part_level=6, spirit=2, stages={"Eyes": 2, "Tail": 2},
                 morphs={"Eyes": "eyes-magma-eyes"}),
        creature(261, "Pebblewick", "Reptile", level=40, part_level=4, borrowed={"Horn": "Bird"}),
    )

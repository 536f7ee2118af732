"""The six parts of each class. Each is a function of whether it has `grown` to its second stage.

A part is drawn about the point where it joins the body, which hides its first few units. An ear is the right one and
grows upward, as a horn does; a back and a tail grow to the left.
"""

from creature.parts import aquatic, beast, bird, bug, dawn, dusk, mech, plant, reptile

PARTS = {
    "beast": beast,
    "bug": bug,
    "bird": bird,
    "plant": plant,
    "aquatic": aquatic,
    "reptile": reptile,
    "mech": mech,
    "dawn": dawn,
    "dusk": dusk,
}

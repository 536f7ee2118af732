"""The files of a figure that needs no mixing and has its own colours: a monster or an accessory."""

from rigging.atlas import Atlas
from rigging.skeleton import skeleton


def figure_files(folder, name, pieces, animations):
    atlas, stem = Atlas(name), f"{folder}/{name}/{name}"
    data = {"atlas": stem, "skeleton": skeleton(pieces, atlas, name), "animations": animations}
    yield f"{stem}_SkeletonData.json", data
    yield f"{stem}_Material.json", {"shader": "Skeleton/Interface"}
    yield f"{stem}.txt", atlas.text()
    yield f"{stem}.svg", atlas.page()

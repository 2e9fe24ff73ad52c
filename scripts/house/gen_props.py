#!/usr/bin/env python3
"""Writes assets/scenes/Scene/props.json: the loose props on the house's shelves and tables, and
the doors that Hexla meets on her rounds.

Each kind of prop is a template (its body, its falling-prop trigger and its sound) and each prop a
copy of it put on a piece of furniture of layout.json. The props are named as the furniture reset
knows them where they are among its props. Edit this file and run it again; the JSON is what the
game loads.

Units are metres; X east, Z north, Y up. A prop's origin is at its base, so its position is the
top of what it stands on.
"""

import json
import os
import sys

MARKER = "@TempNavObjects"
PAD = 0.03  # the trigger reaches this far past the prop's body, so it meets the floor it lies on


def fall_trigger(member, size, center, fields):
    f = {"type": member, "spawnObject": MARKER}
    f.update(fields)
    return {"name": "Fall", "components": [
        {"type": "BoxCollider", "isTrigger": True,
         "size": [round(s + 2 * PAD, 4) for s in size], "center": center},
        {"type": "AudioSource", "spatialBlend": 1, "volume": 0.9},
        f]}


def prop(name, member, shape, size, mass, sound, material="furniture", extra_colliders=()):
    """A loose prop whose body is the template root and whose trigger is its child "Fall"."""
    center = [0, round(size[1] / 2, 4), 0]
    body = {"type": "CapsuleCollider", "radius": round(size[0] / 2, 4), "height": size[1], "center": center} \
        if shape == "capsule" else {"type": "BoxCollider", "size": size, "center": center}
    fields = {"ParentObject": "."}
    if sound is not None:
        fields["ObjectLjud"] = sound
    return {"name": name, "components": [
        {"type": "Rigidbody", "mass": mass, "angularDrag": 0.3},
        body, *extra_colliders,
        {"type": "MeshRenderer", "shape": shape, "materials": [material]}],
        "children": [fall_trigger(member, size, center, fields)]}


def falling_can(name, size, mass):
    """noiceObjectFalls: the component rides on the falling body itself and removes it."""
    center = [0, round(size[1] / 2, 4), 0]
    return {"name": name, "components": [
        {"type": "Rigidbody", "mass": mass, "angularDrag": 0.3},
        {"type": "BoxCollider", "size": size, "center": center},
        {"type": "BoxCollider", "isTrigger": True, "size": [round(s + 2 * PAD, 4) for s in size], "center": center},
        {"type": "MeshRenderer", "shape": "box", "materials": ["carPaint"]},
        {"type": "noiceObjectFalls", "spawnObject": MARKER}]}


templates = [
    prop("PropLamp", "objectFallFloor", "box", [0.2, 0.45, 0.2], 1.5, "lampFall"),
    # The candlestick's stem is its capsule; the foot is a box that settles with it.
    # The candlestick's body is a box round its foot and stem, so that it stands; the stem is also a
    # capsule, which settles with it.
    prop("PropCandlestick", "ljusstakeFallFloar", "box", [0.14, 0.36, 0.14], 0.8, "candlestickFall",
         extra_colliders=[{"type": "CapsuleCollider", "radius": 0.04, "height": 0.36, "center": [0, 0.18, 0]}]),
    prop("PropVase", "ObjectFallFloorDestroys", "box", [0.16, 0.3, 0.16], 0.9, "vaseBreak"),
    prop("PropBottle", "objectSoundAndDestroys", "box", [0.08, 0.3, 0.08], 0.6, "bottleBreak"),
    prop("PropBooks", "ObjectFallFloorMultiple", "box", [0.25, 0.08, 0.18], 1.2, "bookFall"),
    prop("PropCarton", "KartongMakeSound", "box", [0.4, 0.3, 0.3], 1.0, "boxFall", material="fenceWood"),
    prop("PropPlank", "PlanksMakesSound", "box", [1.2, 0.03, 0.15], 2.0, "plankFall", material="fenceWood"),
    prop("PropPicture", "objectsFallFloorTavla", "box", [0.4, 0.3, 0.03], 0.7, ["pictureFall1", "pictureFall2"]),
    falling_can("PropCan", [0.1, 0.15, 0.1], 0.3),
    prop("PropPlate", "HandObjectFalls", "box", [0.24, 0.02, 0.24], 0.4, "plateFall", material="stone"),
]

# (name, template, position, yaw): the tops of LivingTable 0.5, HallCabinet 1.8, KitchenCounter
# 0.9, KitchenTable 0.75, Sink 0.9, Vitrin 5.3, Garderob1/2 5.7, Shelf1 -1.5, Boiler -1.5,
# Chest 7.8, Workbench 0.9.
PROPS = [
    ("LampaVR", "PropLamp", [2.5, 0.5, 2.05], 0),
    ("LampaSR2", "PropLamp", [11.05, 5.7, 4.25], 0),
    ("LampaBoiler", "PropLamp", [14.75, -1.5, 1.25], 0),
    ("LjusstakeHall", "PropCandlestick", [9.45, 1.8, 4.8], 0),
    ("LjusstakeHall2", "PropCandlestick", [9.45, 1.8, 6.2], 0),
    ("LjusstakeCellar", "PropCandlestick", [6.0, -1.5, 0.55], 0),
    ("VasKitchen", "PropVase", [12.5, 0.9, 0.6], 0),
    ("VasVitrin", "PropVase", [0.55, 5.3, 7.5], 0),
    ("FlaskaKitchen", "PropBottle", [13.5, 0.75, 4.05], 0),
    ("FlaskaBathroom", "PropBottle", [2.7, 0.9, 11.42], 0),
    ("FlaskaCellar", "PropBottle", [8.5, -1.5, 0.55], 0),
    ("BokVR", "PropBooks", [3.2, 0.5, 2.85], 20),
    ("BokVitrin", "PropBooks", [0.55, 5.3, 8.5], 90),
    ("KartongCellar", "PropCarton", [10.1, -1.5, 0.55], 0),
    ("KartongAttic", "PropCarton", [1.35, 7.8, 1.4], 0),
    ("KartongGarage", "PropCarton", [22.3, 0.9, 7.0], 90),
    ("PlankaGarage", "PropPlank", [22.3, 0.9, 5.9], 90),
    ("PlankaAttic", "PropPlank", [1.75, 7.8, 1.15], 0),
    ("TavlaVR", "PropPicture", [2.9, 0.5, 2.5], 0),
    ("TavlaKitchen", "PropPicture", [13.5, 0.9, 0.5], 0),
    ("TavlaSR1", "PropPicture", [4.95, 5.7, 1.05], 90),
    ("BurkKitchen", "PropCan", [14.6, 0.9, 0.6], 0),
    ("BurkCellar", "PropCan", [7.2, -1.5, 0.55], 0),
    ("BurkGarage", "PropCan", [22.3, 0.9, 5.25], 0),
    ("Tallrik1", "PropPlate", [11.0, 0.9, 0.6], 0),
    ("Tallrik2", "PropPlate", [11.4, 0.9, 0.6], 0),
    ("Tallrik3", "PropPlate", [12.6, 0.75, 3.45], 0),
]

# Doors with what her door ray needs: the tag, the clips played on the door itself, and a closed
# leaf (its collider) across the doorway. The clips swing "Hinge", which carries the visible leaf;
# the door's own component retags the door as it swings. The obstacle carves only while the door
# is locked fast (the lock switches it on), so that she cannot walk through a locked door.
DOOR_CLIPS = ["InnerdoorOpen_d2", "InnerdoorClose_d2", "InnerdoorOpen_d3", "InnerdoorLocked_d2", "InnerdoorLocked"]
# She meets the closed ones on her rounds only near the waypoint she is making for, where she has
# already arrived; the spider room's stands open.
DOORS = [("House/Attic/DoorSpiderRoom", "innerdoorOpen"), ("House/UpperFloor/DoorBedroom2", "innerdoorClosed"),
         ("House/Cellar/DoorStore", "innerdoorClosed")]
LEAF = [0.98, 3.2, 0.08]


def door(path, tag="innerdoorClosed"):
    # The placeholder door of the layout is the doorway; the door itself is a child, since only a
    # new object can be given its tag here. A door that stands open has its leaf swung and its
    # collider off, as the door's own component leaves it.
    open_ = tag == "innerdoorOpen"
    return {"path": path, "children": [{"name": "Door", "tag": tag, "components": [
        {"type": "BoxCollider", "enabled": not open_, "size": LEAF, "center": [0, LEAF[1] / 2, 0]},
        {"type": "Animation", "clips": DOOR_CLIPS},
        {"type": "NavMeshObstacle", "shape": "box", "size": [1.0, LEAF[1], 0.2], "center": [0, LEAF[1] / 2, 0],
         "carving": False}],
        "children": [{"name": "Hinge", "position": [-0.49, 0, 0], "rotation": [0, 95 if open_ else 0, 0], "children": [
            {"name": "Leaf", "position": [0.49, LEAF[1] / 2, 0], "scale": LEAF,
             "components": [{"type": "MeshRenderer", "shape": "box", "materials": ["furniture"]}]}]}]}]}


def main():
    out = {
        "comment": "Generated by scripts/house/gen_props.py: edit that and run it again. The loose props on "
                   "shelves and tables, each a body with a trigger that raises her noise alert when it hits "
                   "the floor, and the doors she opens on her rounds (tagged and given their clips here).",
        "templates": templates,
        "objects": [{"name": "Props", "children": [
            dict({"name": n, "template": t, "position": p}, **({"rotation": [0, yaw, 0]} if yaw else {}))
            for n, t, p, yaw in PROPS]}],
        "extend": [door(p, t) for p, t in DOORS],
    }
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../assets/scenes/Scene/props.json")
    with open(path, "w") as f:
        f.write(json.dumps(out, indent=1) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())

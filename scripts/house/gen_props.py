#!/usr/bin/env python3
"""Writes assets/scenes/Scene/props.json: the loose props on the house's shelves, tables and
floors, and the furniture reset that puts the fallen ones back.

Each kind of prop is a template (its body, its falling-prop trigger and its sound) and each prop a
copy of it put on a piece of furniture of layout.json. The props the furniture reset knows have a
template of their own, named like the prop, and a home object that holds where it stands: the
reset replaces a fallen one with a fresh copy there. Edit this file and run it again; the JSON is
what the game loads.

Units are metres; X east, Z north, Y up. A prop's origin is at its base, so its position is the
top of what it stands on.
"""

import json
import os
import sys

MARKER = "@TempNavObjects"
PAD = 0.03  # the trigger reaches this far past the prop's body, so it meets the floor it lies on


def fall_trigger(member, size, center, fields, top=None):
    """The trigger round the prop's body. A prop that stands on the floor (`top` set) has it round
    its upper part only, from `top` of its height up: it meets the floor when the prop tips over."""
    f = {"type": member, "spawnObject": MARKER}
    f.update(fields)
    tsize = [round(s + 2 * PAD, 4) for s in size]
    tcenter = center
    if top is not None:
        # `center` is the body's centre: the trigger reaches from `top` of the height to the top.
        low = size[1] * top
        tsize[1] = round(size[1] - low + 2 * PAD, 4)
        tcenter = [0, round(center[1] + (low - size[1] / 2 + size[1] / 2) / 2, 4), 0]
    return {"name": "Fall", "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": tsize, "center": tcenter},
        {"type": "AudioSource", "spatialBlend": 1, "volume": 0.9},
        f]}


def prop(name, member, shape, size, mass, sound, material="furniture", extra_colliders=(), top=None):
    """A loose prop whose body is the template root and whose trigger is its child "Fall". Its
    origin is at its base, except for a prop that stands on the floor (`top` set): it turns about
    its middle, where its origin is, so that it can tip over."""
    center = [0, 0 if top is not None else round(size[1] / 2, 4), 0]
    body = {"type": "CapsuleCollider", "radius": round(size[0] / 2, 4), "height": size[1], "center": center} \
        if shape == "capsule" else {"type": "BoxCollider", "size": size, "center": center}
    fields = {"ParentObject": "."}
    if sound is not None:
        fields["ObjectLjud"] = sound
    return {"name": name, "components": [
        {"type": "Rigidbody", "mass": mass, "angularDrag": 0.3},
        body, *extra_colliders],
        "children": [look(shape, size, center, material), fall_trigger(member, size, center, fields, top)]}


def look(shape, size, center, material):
    """What is drawn of a prop: the unit shape scaled to its body."""
    return {"name": "Look", "position": center, "scale": size,
            "components": [{"type": "MeshRenderer", "shape": shape, "materials": [material]}]}


def falling_can(name, size, mass):
    """noiceObjectFalls: the component rides on the falling body itself and removes it."""
    center = [0, round(size[1] / 2, 4), 0]
    return {"name": name, "components": [
        {"type": "Rigidbody", "mass": mass, "angularDrag": 0.3},
        {"type": "BoxCollider", "size": size, "center": center},
        {"type": "BoxCollider", "isTrigger": True, "size": [round(s + 2 * PAD, 4) for s in size], "center": center},
        {"type": "noiceObjectFalls", "spawnObject": MARKER}],
        "children": [look("box", size, center, "carPaint")]}


CANDLE_STEM = [{"type": "CapsuleCollider", "radius": 0.04, "height": 0.36, "center": [0, 0.18, 0]}]
# The kinds of prop: a function of the template's name.
KINDS = {
    "PropLamp": lambda n: prop(n, "objectFallFloor", "box", [0.2, 0.45, 0.2], 1.5, "lampFall"),
    # The candlestick's body is a box round its foot and stem, so that it stands; the stem is also
    # a capsule, which settles with it.
    "PropCandlestick": lambda n: prop(n, "ljusstakeFallFloar", "box", [0.14, 0.36, 0.14], 0.8, "candlestickFall",
                                      extra_colliders=CANDLE_STEM),
    "PropVase": lambda n: prop(n, "ObjectFallFloorDestroys", "box", [0.16, 0.3, 0.16], 0.9, "vaseBreak"),
    "PropBottle": lambda n: prop(n, "objectSoundAndDestroys", "box", [0.08, 0.3, 0.08], 0.6, "bottleBreak"),
    "PropBooks": lambda n: prop(n, "ObjectFallFloorMultiple", "box", [0.25, 0.08, 0.18], 1.2, "bookFall"),
    "PropCarton": lambda n: prop(n, "KartongMakeSound", "box", [0.4, 0.3, 0.3], 1.0, "boxFall", material="fenceWood"),
    "PropPlank": lambda n: prop(n, "PlanksMakesSound", "box", [1.2, 0.03, 0.15], 2.0, "plankFall", material="fenceWood"),
    "PropPicture": lambda n: prop(n, "objectsFallFloorTavla", "box", [0.4, 0.3, 0.03], 0.7,
                                  ["pictureFall1", "pictureFall2"]),
    "PropSmallPicture": lambda n: prop(n, "objectsFallFloorTavla", "box", [0.26, 0.2, 0.02], 0.4,
                                       ["pictureFall1", "pictureFall2"]),
    "PropCan": lambda n: falling_can(n, [0.1, 0.15, 0.1], 0.3),
    "PropHandPlate": lambda n: prop(n, "HandObjectFalls", "box", [0.24, 0.02, 0.24], 0.4, "plateFall", material="stone"),
    "PropPlate": lambda n: prop(n, "objectFallFloor", "box", [0.24, 0.02, 0.24], 0.4, "plateFall", material="stone"),
    "PropTinCan": lambda n: prop(n, "objectFallFloor", "box", [0.12, 0.18, 0.12], 0.4, "lampFall", material="stone"),
    "PropBox": lambda n: prop(n, "objectFallFloor", "box", [0.35, 0.25, 0.3], 1.5, "boxFall", material="fenceWood"),
    # Props that stand on the floor: their trigger is round their upper part.
    "PropSideTable": lambda n: prop(n, "objectFallFloor", "box", [0.45, 0.55, 0.45], 4.0, "boxFall", top=0.6),
    "PropChair": lambda n: prop(n, "objectFallFloor", "box", [0.45, 0.9, 0.45], 5.0, "boxFall", top=0.6),
    "PropCoatStand": lambda n: prop(n, "objectFallFloor", "box", [0.35, 1.7, 0.35], 3.0, "plankFall", top=0.6),
    "PropPedestal": lambda n: prop(n, "objectFallFloor", "box", [0.4, 1.1, 0.4], 6.0, "boxFall", material="stone",
                                   top=0.6),
    "PropGrille": lambda n: prop(n, "objectFallFloor", "box", [0.8, 1.2, 0.06], 6.0, "plankFall", material="stone",
                                 top=0.6),
    "PropManikin": lambda n: prop(n, "objectFallFloor", "box", [0.45, 1.8, 0.35], 8.0, "boxFall", material="bedCloth",
                                  top=0.6),
}

# (name, template, position, yaw): the tops of LivingTable 0.5, HallCabinet 1.8, KitchenCounter
# 0.9, KitchenTable 0.75, Sink 0.9, Vitrin 5.3, Garderob1/2 5.7, Shelf1 -1.5, Boiler -1.5,
# Chest 7.8, Workbench 0.9.
PROPS = [
    ("LampaBoiler", "PropLamp", [14.75, -1.5, 1.25], 0),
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
    ("BurkKitchen", "PropCan", [14.6, 0.9, 0.6], 0),
    ("BurkCellar", "PropCan", [7.2, -1.5, 0.55], 0),
    ("BurkGarage", "PropCan", [22.3, 0.9, 5.25], 0),
    ("TallrikHand", "PropHandPlate", [13.0, 0.75, 4.1], 0),
]

# The furniture reset's props, in its order: (name, kind, position, yaw). Floor-standing ones stand
# in corners off Hexla's ways, which would knock them over.
RESET_PROPS = [
    ("LitetBordVR", "PropSideTable", [5.4, 0, 0.5], 0),
    ("LampaVR", "PropLamp", [2.5, 0.5, 2.05], 0),
    ("TavlaVR", "PropPicture", [2.9, 0.5, 2.5], 0),
    ("RumBVTavla", "PropPicture", [9.5, 1.8, 5.5], 90),
    ("RumBVLampa", "PropLamp", [13.8, 0.75, 3.2], 0),
    ("LjusstakeHall", "PropCandlestick", [9.45, 1.8, 4.8], 0),
    ("LjusstakeHall2", "PropCandlestick", [9.45, 1.8, 6.2], 0),
    ("LjusstakeCellar", "PropCandlestick", [6.0, -1.5, 0.55], 0),
    ("LitenTavla1", "PropSmallPicture", [13.4, 4.5, 11.6], 0),
    ("LitenTavla2", "PropSmallPicture", [14.3, 4.5, 11.6], 0),
    ("LitenTavla3", "PropSmallPicture", [15.2, 4.5, 11.6], 0),
    ("TavlaSR1", "PropPicture", [4.95, 5.7, 1.05], 90),
    ("ChairSR1", "PropChair", [4.9, 3.5, 3.0], 0),
    ("Galge", "PropCoatStand", [1.0, 3.5, 5.6], 0),
    ("LampaSR2", "PropLamp", [8.35, 4.1, 0.65], 0),
    ("LitetBordSR3", "PropSideTable", [11.2, 3.5, 0.6], 0),
    ("TavlaSR3", "PropPicture", [11.05, 5.7, 4.25], 90),
    ("TavlaKitchen", "PropPicture", [13.5, 0.9, 0.5], 0),
    ("Tallrik1", "PropPlate", [11.0, 0.9, 0.6], 0),
    ("Tallrik2", "PropPlate", [11.4, 0.9, 0.6], 0),
    ("Tallrik3", "PropPlate", [12.6, 0.75, 3.45], 0),
    ("GallerDoor", "PropGrille", [14.8, -3.5, 11.6], 0),
    ("WoodenBox", "PropBox", [2.2, 7.8, 1.5], 0),
    ("Pedistal", "PropPedestal", [1.6, 0, 6.6], 0),
    ("ManikinDoll", "PropManikin", [14.5, 7.0, 11.0], 0),
    ("MetalCanOuthouse", "PropTinCan", [20.5, 1.0, 13.5], 0),
    ("OldHouseTavla", "PropPicture", [23.8, 0.6, 12.85], 0),
]
# The reset's field for each prop's template and home, in its declaration order.
RESET_FIELDS = [("bordVR", "bordVRPos"), ("lampaVR", "lampaVRPos"), ("TavlaVR", "TavlaVRPos"),
                ("TavlaRumBV", "TavlaRumBVPos"), ("LampaRumBV", "LampaRumBVPos"),
                ("LjusstakeHall", "LjusstakeHallPos"), ("LjusstakeHall2", "LjusstakeHallPos2"),
                ("LjusstakeCellar", "LjusstakeCellarPos"), ("LitenTavla1", "LitenTavla1Pos"),
                ("LitenTavla2", "LitenTavla2Pos"), ("LitenTavla3", "LitenTavla3Pos"), ("TavlaSR1", "TavlaSR1Pos"),
                ("ChairSR1", "ChairSR1Pos"), ("Galge", "GalgePos"), ("LampaSR2", "LampaSR2Pos"),
                ("LitetBordSR3", "LitetBordSR3Pos"), ("TavlaSR3", "TavlaSR3Pos"), ("TavlaKitchen", "TavlaKitchenPos"),
                ("Tallrik1", "Tallrik1Pos"), ("Tallrik2", "Tallrik2Pos"), ("Tallrik3", "Tallrik3Pos"),
                ("GallerDoor", "GallerDoorPos"), ("WoodenBox", "WoodenBoxPos"), ("Pedistal", "PedistalPos"),
                ("Manikin", "ManikinPos"), ("BurkOH", "BurkOHPos"), ("TavlaOH", "TavlaOHPos")]
assert len(RESET_PROPS) == len(RESET_FIELDS) == 27

FLOOR_KINDS = {"PropSideTable": 0.55, "PropChair": 0.9, "PropCoatStand": 1.7, "PropPedestal": 1.1, "PropGrille": 1.2,
               "PropManikin": 1.8}


def lifted(kind, p):
    """Where a prop of `kind` stands at `p` (its base): a floor-standing one has its origin in its middle."""
    return [p[0], round(p[1] + FLOOR_KINDS.get(kind, 0) / 2, 4), p[2]]


def placed(name, tmpl, kind, p, yaw):
    return dict({"name": name, "template": tmpl, "position": lifted(kind, p)},
                **({"rotation": [0, yaw, 0]} if yaw else {}))


def main():
    kinds = sorted({k for _, k, _, _ in PROPS})
    templates = [KINDS[k](k) for k in kinds] + [KINDS[k](n) for n, k, _, _ in RESET_PROPS]
    reset = {"type": "furnitureControlls"}
    for (n, _, _, _), (tf, hf) in zip(RESET_PROPS, RESET_FIELDS):
        reset[tf] = "@" + n
        reset[hf] = "PropHomes/" + hf
    out = {
        "comment": "Generated by scripts/house/gen_props.py: edit that and run it again. The loose props on "
                   "shelves, tables and floors, each a body with a trigger that raises her noise alert when it hits "
                   "the floor; the furniture reset's props with their own templates and homes, and the reset on "
                   "GameController.",
        "templates": templates,
        "objects": [
            {"name": "Props", "children": [placed(n, t, t, p, yaw) for n, t, p, yaw in PROPS] +
                                          [placed(n, n, k, p, yaw) for n, k, p, yaw in RESET_PROPS]},
            # Named after the reset's fields: a search for a prop's name finds the prop only.
            {"name": "PropHomes", "children": [
                dict({"name": hf, "position": lifted(k, p)}, **({"rotation": [0, yaw, 0]} if yaw else {}))
                for (n, k, p, yaw), (_, hf) in zip(RESET_PROPS, RESET_FIELDS)]},
        ],
        "extend": [{"path": "GameController", "components": [reset]}],
    }
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../assets/scenes/Scene/props.json")
    with open(path, "w") as f:
        f.write(json.dumps(out, indent=1) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())

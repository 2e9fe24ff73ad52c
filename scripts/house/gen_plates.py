#!/usr/bin/env python3
"""Writes assets/scenes/Scene/plates.json and assets/clips/plates.json: the garage's back door that
a pressure plate slides open, and the loose grate over the hole under the cellar stairs.

- The back door of the garage: a doorway in the garage's back wall (gen_layout.py cuts it) onto the
  yard behind the house, shut by a steel leaf that slides along the wall's yard face. The leaf
  moves along the world's x axis between x 16.31 (open: clear of the doorway, towards the house)
  and x 20.60735 (shut); its origin is its west edge, so that its 1.4 m cover the doorway shut and
  stand against the blank wall open. The plate lies on the garage floor just before the doorway:
  the door opens while the player stands on it and shuts once the player steps off, in time for a
  quick player to slip through. The leaf carves the navigation mesh, so that Hexla never walks
  through it shut. A pair of zones in the doorway hands the background over between the house's
  and the yard's, as at the garage port.
- The hole under the cellar stairs (its opening is in gen_layout.py, its hiding zone in
  gen_hiding.py) is shut by an iron grate hung on its west post. Walking into it swings it in,
  out of the player's way, with a screech; 20 s later it is gone.

    python3 scripts/house/gen_plates.py
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))

CELLAR = -3.5
# The doorway in the garage's back wall (z 7.9 to 8.1): x 20.7 to 21.9, full height.
BACK_DOOR_X, BACK_DOOR_W, WALL_Z = 21.3, 1.2, 8.0
LEAF_W, LEAF_H, LEAF_T = 1.4, 3.3, 0.08
SHUT_X = 20.60735                           # the leaf's west edge, shut; it starts there
LEAF_Z = WALL_Z + 0.1 + LEAF_T / 2 + 0.01   # on the wall's yard face
PLATE = (21.3, 7.25)                         # the plate's middle on the garage floor
PLATE_SIZE = 0.8
# The hole under the cellar stairs: x 10.6 to 11.8 in the wall at z 8.5, 1.9 m high.
HOLE_X0, HOLE_W, HOLE_H, HOLE_Z = 10.6, 1.2, 1.9, 8.5
GRATE_SWING = -100                           # about its west post, in towards the hole


def r4(v):
    return [round(x, 5) for x in v]


def look(name, pos, scale, material):
    return {"name": name, "position": r4(pos), "scale": r4(scale),
            "components": [{"type": "MeshRenderer", "shape": "box", "materials": [material]}]}


def trigger_box(size, center=(0, 0, 0)):
    return {"type": "BoxCollider", "isTrigger": True, "size": r4(size), "center": r4(center)}


CLIPS = [{"name": "TunnelLock", "length": 0.8, "wrap": "once",
          "tracks": [{"path": "", "rotation": [[0, 0, 0, 0], [0.8, 0, GRATE_SWING, 0]]}]}]

# ---- the garage's back door and its plate
D = "Plates/BackDoor"
leaf_looks = [look("Leaf", (LEAF_W / 2, LEAF_H / 2, 0), (LEAF_W, LEAF_H, LEAF_T), "itemSteel")]
# Dark rails across it on both faces and a handle on the yard side: a bright steel leaf against
# the grey walls.
leaf_looks += [look("Rail%d" % n, (LEAF_W / 2, y, 0), (LEAF_W - 0.1, 0.1, LEAF_T + 0.03), "safeMetal")
               for n, y in ((1, 0.9), (2, 2.4))]
leaf_looks.append(look("Handle", (LEAF_W - 0.15, 1.1, LEAF_T / 2 + 0.03), (0.04, 0.3, 0.04), "safeMetal"))
back_door = {"name": "BackDoor", "position": r4([SHUT_X, 0, LEAF_Z]), "components": [
    {"type": "BoxCollider", "size": [LEAF_W, LEAF_H, LEAF_T], "center": r4([LEAF_W / 2, LEAF_H / 2, 0])},
    {"type": "AudioSource", "clip": "slideDoor", "spatialBlend": 1, "volume": 0.9},
    {"type": "NavMeshObstacle", "shape": "box", "size": [LEAF_W, LEAF_H, 0.3], "center": r4([LEAF_W / 2, LEAF_H / 2, -0.1]),
     "carving": True},
    {"type": "doorSlide"}], "children": leaf_looks}
# The plate: a steel plate flush with the floor, the trigger over it only as far as a foot on it.
plate = {"name": "PressurePlate", "position": r4([PLATE[0], 0, PLATE[1]]), "components": [
    trigger_box((PLATE_SIZE, 0.6, PLATE_SIZE), (0, 0.3, 0)),
    {"type": "tryckplatta", "slideDoor": D, "standOnPlatta": "PlankPuzzle", "tryckplattaLjud": "pressurePlate",
     "soundHolder": D}],
    "children": [look("Look", (0, 0.012, 0), (PLATE_SIZE, 0.025, PLATE_SIZE), "itemSteel"),
                 look("Rim", (0, 0.006, 0), (PLATE_SIZE + 0.08, 0.012, PLATE_SIZE + 0.08), "safeMetal")]}
fade_zones = [
    {"name": "BackDoorInside", "position": [BACK_DOOR_X, 1.0, WALL_Z - 0.5], "components": [
        trigger_box((BACK_DOOR_W, 2.0, 0.4)),
        {"type": "fadeBGsounds", "Sound1": "AmbienceOutside", "Sound2": "AmbienceInside"}]},
    {"name": "BackDoorOutside", "position": [BACK_DOOR_X, 1.0, WALL_Z + 0.7], "components": [
        trigger_box((BACK_DOOR_W, 2.0, 0.4)),
        {"type": "fadeBGsounds", "Sound1": "AmbienceInside", "Sound2": "AmbienceOutside"}]}]

# ---- the grate over the hole under the cellar stairs: its origin on the west post, in the wall's
# middle; bars and a frame, a solid collider (first: the one the player is let through) and the
# trigger that reaches out into the corridor before it.
bars = [look("Bar%d" % k, (0.08 + k * (HOLE_W - 0.16) / 6, HOLE_H / 2, 0), (0.03, HOLE_H - 0.06, 0.03), "itemSteel")
        for k in range(7)]
bars += [look("Frame%s" % n, (HOLE_W / 2, y, 0), (HOLE_W - 0.04, 0.05, 0.05), "lockMetal")
         for n, y in (("Bottom", 0.04), ("Middle", 0.95), ("Top", HOLE_H - 0.04))]
grate = {"name": "TunnelLock", "position": r4([HOLE_X0 + 0.02, CELLAR, HOLE_Z]), "components": [
    {"type": "BoxCollider", "size": r4([HOLE_W - 0.04, HOLE_H, 0.06]), "center": r4([HOLE_W / 2 - 0.02, HOLE_H / 2, 0])},
    trigger_box((HOLE_W - 0.04, HOLE_H, 0.6), (HOLE_W / 2 - 0.02, HOLE_H / 2, -0.2)),
    {"type": "Animation", "clips": ["TunnelLock"]},
    {"type": "AudioSource", "spatialBlend": 1, "volume": 0.9},
    {"type": "moveTunnellock", "ObjectLjud": "tunnelLock"}], "children": bars}

objects = [{"name": "Plates", "children": [back_door, plate] + fade_zones + [grate]}]


def main():
    scene = {"comment": "Generated by scripts/house/gen_plates.py: edit that and run it again. The garage's back door, "
                        "a steel leaf that slides open while the player stands on the plate before it, and the grate "
                        "over the hole under the cellar stairs that swings in as the player walks into it.",
             "objects": objects}
    with open(os.path.join(ROOT, "scenes", "Scene", "plates.json"), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    with open(os.path.join(ROOT, "clips", "plates.json"), "w") as f:
        f.write('{"comment": "Generated by scripts/house/gen_plates.py: the grate\'s swing.",\n "clips": [\n')
        f.write(",\n".join("  " + json.dumps(c) for c in CLIPS))
        f.write("\n ]}\n")
    print("plates.json: %d objects; %d clips" % (len(objects), len(CLIPS)))


if __name__ == "__main__":
    main()

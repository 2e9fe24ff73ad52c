#!/usr/bin/env python3
"""The house of the ending scene, seen from its yard at night: a plank front with the door and a
lit window, a pitched roof with a chimney, the sides and the back, and behind the window a small
room lit by its lamp, where Hexla stands at home in the Practice ending.

Rewrites the object "House" of assets/scenes/EndScene/end.json (and where "Hexla3Home" stands),
and writes the gable ends' mesh to assets/meshes/endGableMesh.json; everything else of the scene
stays as it is.

    python3 scripts/art/gen_end_house.py
"""

import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))
SCENE = os.path.join(ROOT, "scenes", "EndScene", "end.json")

W, H, FRONT, BACK, T = 6.0, 5.0, -1.5, -7.5, 0.3   # half width, wall height, wall lines, thickness
EAVE, RIDGE_Y = 0.3, 7.2                            # the roof's overhang and the ridge's height
WIN_X, WIN_Y, WIN = 3.2, 2.6, 1.2                   # the window's middle and size
ROOM_FLOOR = 0.5                                    # the room behind the window stands this high


def r(v):
    return [round(x, 4) for x in v]


def box(name, pos, size, material, rot=None, extra=()):
    o = {"name": name, "position": r(pos), "scale": r(size),
         "components": [{"type": "MeshRenderer", "shape": "box", "materials": [material]}] + list(extra)}
    if rot:
        o["rotation"] = r(rot)
    return o


# The plank front takes the blood of the nightmare, piece by piece.
NIGHTMARE = [{"type": "changeTextureNightmare", "normalTexture": "wallPlank", "nightmareTexture": "bloodOld"}]


def front():
    x0, x1 = WIN_X - WIN / 2, WIN_X + WIN / 2
    y0, y1 = WIN_Y - WIN / 2, WIN_Y + WIN / 2
    return [
        box("Front", ((-W + x0) / 2, H / 2, FRONT), (x0 + W, H, T), "wallPlank", extra=NIGHTMARE),
        box("FrontEast", ((x1 + W) / 2, H / 2, FRONT), (W - x1, H, T), "wallPlank", extra=NIGHTMARE),
        box("FrontUnderWindow", (WIN_X, y0 / 2, FRONT), (WIN, y0, T), "wallPlank", extra=NIGHTMARE),
        box("FrontOverWindow", (WIN_X, (y1 + H) / 2, FRONT), (WIN, H - y1, T), "wallPlank", extra=NIGHTMARE),
    ]


def window():
    z = FRONT + T / 2 + 0.03
    bar = 0.07
    parts = [box("Window", (WIN_X, WIN_Y, FRONT), (WIN, WIN, 0.04), "windowLitGlass")]
    for n, p, s in [("WindowFrameTop", (0, WIN / 2, 0), (WIN + bar * 2, bar, 0.08)),
                    ("WindowSill", (0, -WIN / 2 - 0.02, 0.04), (WIN + bar * 3, bar * 1.4, 0.16)),
                    ("WindowFrameWest", (-WIN / 2, 0, 0), (bar, WIN, 0.08)),
                    ("WindowFrameEast", (WIN / 2, 0, 0), (bar, WIN, 0.08)),
                    ("WindowBarAcross", (0, 0.12, -0.01), (WIN, bar * 0.6, 0.05)),
                    ("WindowBarDown", (0, 0, -0.01), (bar * 0.6, WIN, 0.05))]:
        parts.append(box(n, (WIN_X + p[0], WIN_Y + p[1], z + p[2]), s, "windowFrame"))
    return parts


def room():
    """The room behind the window: papered, lit warm by a lamp under its ceiling."""
    x0, x1, z0, z1 = WIN_X - 1.6, WIN_X + 1.6, FRONT - T / 2, FRONT - 2.4
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    lamp = {"name": "RoomLamp", "position": r([WIN_X, 3.6, cz]),
            "components": [{"type": "Light", "lightType": "point", "color": [1.0, 0.74, 0.45, 1],
                            "intensity": 1.1, "range": 3.2}],
            "children": [
                {"name": "Shade", "position": [0, 0.02, 0],
                 "components": [{"type": "MeshFilter", "mesh": "lampShadeMesh"},
                                {"type": "MeshRenderer", "shape": "mesh", "materials": ["lampShade"]}]},
                {"name": "Bulb", "position": [0, -0.02, 0], "scale": [0.075, 0.09, 0.075],
                 "components": [{"type": "MeshRenderer", "shape": "sphere", "materials": ["lampBulb"]}]},
                {"name": "Glow", "position": [0, -0.02, 0], "scale": [0.9, 0.9, 0.9],
                 "components": [{"type": "MeshRenderer", "shape": "sphere", "materials": ["lampGlowWarm"]}]}]}
    return [
        box("RoomFloor", (cx, ROOM_FLOOR / 2, cz), (x1 - x0, ROOM_FLOOR, z0 - z1), "floorWood"),
        box("RoomBack", (cx, H / 2, z1), (x1 - x0, H, 0.1), "wallPaper"),
        box("RoomWest", (x0, H / 2, cz), (0.1, H, z0 - z1), "wallPaper"),
        box("RoomEast", (x1, H / 2, cz), (0.1, H, z0 - z1), "wallPaper"),
        box("RoomCeiling", (cx, 4.1, cz), (x1 - x0, 0.1, z0 - z1), "ceilingPlaster"),
        lamp,
    ]


def shell():
    """The sides, the back, the gable ends and the pitched roof with its chimney."""
    depth = FRONT - BACK
    mid = (FRONT + BACK) / 2
    run = depth / 2 + EAVE
    rise = RIDGE_Y - H
    length = math.hypot(run, rise)
    tilt = math.degrees(math.atan2(rise, run))
    # Each slope's middle, half a slope from the ridge towards its eave.
    zf = mid + run / 2
    zb = mid - run / 2
    yc = H + rise / 2 + 0.1
    gable = {"type": "MeshFilter", "mesh": "endGableMesh"}
    return [
        box("SideWest", (-W, H / 2, mid), (T, H, depth), "wallPlank"),
        box("SideEast", (W, H / 2, mid), (T, H, depth), "wallPlank"),
        box("Back", (0, H / 2, BACK), (2 * W, H, T), "wallPlank"),
        {"name": "GableWest", "position": r([-W, H, mid]),
         "components": [gable, {"type": "MeshRenderer", "shape": "mesh", "materials": ["wallPlank"]}]},
        {"name": "GableEast", "position": r([W, H, mid]),
         "components": [gable, {"type": "MeshRenderer", "shape": "mesh", "materials": ["wallPlank"]}]},
        box("Roof", (0, yc, zf), (2 * W + 2 * EAVE, 0.25, length), "roof", rot=[tilt, 0, 0]),
        box("RoofBack", (0, yc, zb), (2 * W + 2 * EAVE, 0.25, length), "roof", rot=[-tilt, 0, 0]),
        box("Chimney", (-3.5, RIDGE_Y - 0.2, mid - 1.2), (0.7, 2.2, 0.7), "wallBrick"),
    ]


def gable_mesh():
    """A triangle of wall between the eaves and the ridge, T thick, about its base's middle."""
    half = (FRONT - BACK) / 2
    rise = RIDGE_Y - H
    verts, tris = [], []
    for x in (-T / 2, T / 2):
        verts += [[x, 0, half], [x, 0, -half], [x, rise, 0]]
    tris += [0, 1, 2, 3, 5, 4, 0, 3, 4, 0, 4, 1, 1, 4, 5, 1, 5, 2, 2, 5, 3, 2, 3, 0]
    return {"vertices": [r(v) for v in verts], "triangles": tris}


def main():
    with open(SCENE) as f:
        doc = json.load(f)
    for o in doc["objects"]:
        if o["name"] == "House":
            keep = [c for c in o["children"] if c["name"] in ("DoorFrame", "Porch", "Yard", "Fence")]
            o["children"] = front() + window() + keep + shell() + room()
        if o["name"] == "Hexla3Home":
            # At home behind the lit window, looking out at the yard.
            o["position"] = r([WIN_X, ROOM_FLOOR, FRONT - 0.75])
    with open(SCENE, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    with open(os.path.join(ROOT, "meshes", "endGableMesh.json"), "w") as f:
        json.dump(gable_mesh(), f, separators=(",", ":"))
        f.write("\n")
    print(SCENE)


if __name__ == "__main__":
    main()

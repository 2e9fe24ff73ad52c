#!/usr/bin/env python3
"""The flying head and the scare face it carries, and the clip it comes out with.

The head is Hexla's own, without her body: a long pale skull with deep sockets, her lank hair
hanging from it, her eyes glowing, and a torn neck below. The scare face is the same head in a
shriek, larger and drawn unlit in bone white with black holes for eyes and mouth, so that it
shows for its tenth of a second even in the dark.

Writes:
  assets/meshes/flyingHead*.json        the torn neck and the scare face's holes (the skull,
                                        hair and eyes are Hexla's meshes)
  assets/materials/flyingHead*.json     the pale skin, the wound, the face's white and black
  assets/templates/flying_head.json     the template "FlyingHeadFigure": "Skull" (with its
                                        face, hair and neck) and "ScareFace", hidden
  assets/clips/flying_head.json         "FlyingHeadSwoop": the head drifts two metres forward
                                        and down as it comes out; at its first frame it asks the
                                        scare face to flash ("setFaceReady")

The clip moves "Figure", the copy of the template under the object that plays it.
scripts/house/gen_flying_head.py puts the head in the house.

    python3 scripts/art/gen_flying_head.py
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_creatures  # noqa: E402  (the parts of a figure, as the other creatures have them)
import gen_hexla  # noqa: E402  (her head, hair and eyes, and the mesh builder)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
COMMENT = "Written by scripts/art/gen_flying_head.py."

SIZE = 1.25  # the head is drawn a little larger than hers: it is met across a dark attic
SWOOP = 1.0  # seconds: the head is there for one second before it is taken away

MATERIALS = {
    "flyingHeadSkin": {"color": [0.86, 0.85, 0.8, 1]},
    "flyingHeadWound": {"color": [0.35, 0.03, 0.03, 1]},
    "flyingHeadEyes": {"color": [0.95, 0.92, 0.7, 1], "shader": "Unlit/Color"},
    "flyingHeadHollow": {"color": [0.02, 0.02, 0.02, 1], "shader": "Unlit/Color"},
    "flyingHeadScare": {"color": [0.93, 0.92, 0.88, 1], "shader": "Unlit/Color"},
}


def disc(m, cx, cy, z, rx, ry, sides=18):
    """A flat ellipse facing +Z."""
    c = m.vert([cx, cy, z])
    ring = [m.vert([cx + rx * math.cos(2 * math.pi * i / sides), cy + ry * math.sin(2 * math.pi * i / sides), z])
            for i in range(sides)]
    for i in range(sides):
        m.tri(c, ring[i], ring[(i + 1) % sides])


def build_meshes():
    # The neck, torn off short under the jaw: wider at the tear, ragged.
    neck = gen_hexla.lathe([(-0.11, 0.045, 0.045), (-0.16, 0.05, 0.048), (-0.2, 0.058, 0.055)], sides=14,
                           wobble=lambda a, k: 1.0 + (0.18 * math.sin(a * 5) if k == 2 else 0.0))
    neck.save("flyingHeadNeckMesh")
    # The scare face's holes: two black eyes far too large, and the mouth wide open in a shriek.
    holes = gen_hexla.Mesh()
    for cx in (-0.046, 0.046):
        disc(holes, cx, 0.018, 0.118, 0.03, 0.036)
    disc(holes, 0, -0.078, 0.112, 0.036, 0.058)
    holes.save("flyingHeadScareHolesMesh")


def part(name, material, pos, mesh=None, shape=None, scale=None, children=None, active=None):
    o = gen_creatures.part(name, material, mesh=mesh, pos=pos, scl=scale, children=children, shape=shape)
    if active is not None:
        o["active"] = active
    return o


def figure():
    s = [SIZE, SIZE, SIZE]
    face = [
        part("Hair", "hexlaHair", [0, 0, 0], mesh="hexlaHairMesh"),
        part("SocketL", "flyingHeadHollow", [-0.044, 0.018, 0.094], shape="sphere", scale=[0.052, 0.036, 0.03]),
        part("SocketR", "flyingHeadHollow", [0.044, 0.018, 0.094], shape="sphere", scale=[0.052, 0.036, 0.03]),
        part("Eyes", "flyingHeadEyes", [0, 0.018, 0.104], mesh="hexlaEyes"),
        part("Mouth", "flyingHeadHollow", [0, -0.082, 0.1], shape="sphere", scale=[0.06, 0.022, 0.03]),
        part("Neck", "flyingHeadWound", [0, 0, 0], mesh="flyingHeadNeckMesh"),
    ]
    skull = part("Skull", "flyingHeadSkin", [0, 0, 0], mesh="hexlaHeadMesh", scale=s, children=face)
    scare = part("ScareFace", "flyingHeadScare", [0, 0, 0.01], mesh="hexlaHeadMesh", active=False,
                 scale=[SIZE * 1.12, SIZE * 1.18, SIZE * 1.1],
                 children=[part("Holes", "flyingHeadHollow", [0, 0, 0], mesh="flyingHeadScareHolesMesh")])
    return {"name": "FlyingHeadFigure", "children": [skull, scare]}


def swoop():
    """Forward (+Z) and a little down, tipping forward as it comes, with a slow roll."""
    keys = [i * SWOOP / 8 for i in range(9)]
    pos, rot = [], []
    for t in keys:
        f = t / SWOOP
        ease = f * f * (3 - 2 * f)
        pos.append([round(t, 4), 0, round(-0.35 * ease + 0.04 * math.sin(2 * math.pi * f * 2), 4),
                    round(2.0 * ease, 4)])
        rot.append([round(t, 4), round(12 * ease, 2), round(8 * math.sin(math.pi * f), 2),
                    round(10 * math.sin(2 * math.pi * f), 2)])
    return {"name": "FlyingHeadSwoop", "length": SWOOP, "wrap": "clampForever",
            "tracks": [{"path": "Figure", "position": pos, "rotation": rot}],
            "events": [{"time": 0, "method": "setFaceReady"}]}


def write_json(path, obj):
    with open(path, "w") as f:
        json.dump(obj, f)
        f.write("\n")


def main():
    gen_hexla.MESHES.clear()
    build_meshes()
    for name, mesh in sorted(gen_hexla.MESHES.items()):
        write_json(os.path.join(ROOT, "meshes", name + ".json"), mesh)
    for name, m in MATERIALS.items():
        write_json(os.path.join(ROOT, "materials", name + ".json"), dict({"comment": COMMENT}, **m))
    write_json(os.path.join(ROOT, "templates", "flying_head.json"),
               {"comment": "Generated by scripts/art/gen_flying_head.py: the flying head and its scare face.",
                "templates": [figure()]})
    write_json(os.path.join(ROOT, "clips", "flying_head.json"),
               {"comment": "Generated by scripts/art/gen_flying_head.py: the flying head's clip.", "clips": [swoop()]})
    print("flying head: %d meshes, %d materials" % (len(gen_hexla.MESHES), len(MATERIALS)))


if __name__ == "__main__":
    main()

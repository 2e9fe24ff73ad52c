#!/usr/bin/env python3
"""The bodies that take Hexla's place when she is knocked out, cut from her figure
(scripts/art/gen_hexla.py), so that the body that falls looks like her.

Writes assets/templates/ragdolls.json:
  "HexlaRagdoll"       the ragdoll of an arrow, the car or the sauna: four parts (the torso with
                       the hips, the legs in the skirt and the bodice; the head; each arm with
                       its hand), each its own body, the head and arms held to the torso by
                       ball joints; it lies a while, then fades ("RagdollFade")
  "HexlaForceRagdoll"  the same thrown by a shot: pushed away from the player as it appears,
                       with a splash of blood ("RagdollShotFade", "adForceToBody")
  "HexlaFreezedoll"    the frozen statue of the freeze trap: her figure in ice, standing, that
                       breaks into its body, head and arms ("HexlaBreak")

Each part is placed where its joint stands in her rest pose, and holds the part of the figure
under that joint unchanged, so that the bodies keep her shapes and materials (the statue's are
ice). The parts lie on the layer "Ragdoll", which meets neither itself, Hexla nor the player.

    python3 scripts/art/gen_ragdolls.py
"""

import copy
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import gen_hexla  # noqa: E402

ROOT = os.path.join(HERE, "..", "..", "assets")
LAYER = "Ragdoll"

# How long a body lies before it fades or breaks (15 s on Extreme whatever this says).
LIE_SECONDS = 5
STATUE_SECONDS = 3


# ---------------------------------------------------------------- rotations (Z, then X, then Y)
def quat_axis(axis, deg):
    h = math.radians(deg) / 2
    s = math.sin(h)
    return (math.cos(h), axis[0] * s, axis[1] * s, axis[2] * s)


def qmul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz, aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx, aw * bz + ax * by - ay * bx + az * bw)


def euler(e):
    return qmul(quat_axis((0, 1, 0), e[1]), qmul(quat_axis((1, 0, 0), e[0]), quat_axis((0, 0, 1), e[2])))


def rotate(q, v):
    p = (0, v[0], v[1], v[2])
    w, x, y, z = q
    r = qmul(qmul(q, p), (w, -x, -y, -z))
    return [r[1], r[2], r[3]]


# ---------------------------------------------------------------- the figure, cut into parts
def find(node, name):
    if node["name"] == name:
        return node
    for c in node.get("children", []):
        f = find(c, name)
        if f:
            return f
    return None


def without(node, names):
    """A copy of a node whose children named in `names` are left out (they are other parts)."""
    out = copy.deepcopy(node)
    out["children"] = [c for c in out.get("children", []) if c["name"] not in names]
    return out


def frame(path):
    """Where a joint of the rest pose stands in the figure's space, and the rotations on the way
    to it (outermost first)."""
    pos, rots = [0.0, 0.0, 0.0], []
    q = (1, 0, 0, 0)
    parts = path.split("/")
    for i in range(2, len(parts) + 1):
        p, r = gen_hexla.REST["/".join(parts[:i])]
        off = rotate(q, p)
        pos = [pos[k] + off[k] for k in range(3)]
        q = qmul(q, euler(r))
        rots.append(r)
    return [round(v, 4) for v in pos], rots


def nest(rots, children):
    """Empty objects turning as the joints above do, holding the children in the joint's frame."""
    inner = children
    for r in reversed(rots):
        inner = [{"name": "Turn", "rotation": r, "children": inner}] if any(r) else inner
    return inner


def look(rots, nodes, ice):
    kids = copy.deepcopy(nodes)
    if ice:
        for k in kids:
            freeze(k)
    return {"name": "Look", "children": nest(rots, kids)}


def freeze(node):
    """The statue's parts are ice, and none of them lights the room."""
    comps = []
    for c in node.get("components", []):
        if c["type"] == "Light":
            continue
        if c["type"] == "MeshRenderer":
            c = dict(c, materials=["hexlaIce" if "Eyes" not in node["name"] else "hexlaIceEyes"])
        comps.append(c)
    if comps:
        node["components"] = comps
    elif "components" in node:
        del node["components"]
    for c in node.get("children", []):
        freeze(c)


FIG = gen_hexla.figure()
HIPS = find(FIG, "Hips")
SPINE = find(HIPS, "Spine")
OWN_PARTS = {"Spine", "LegL", "LegR", "Neck", "ArmL", "ArmR"}


def torso_nodes(legs=True):
    """The hips' own shapes (the skirt) and, unless other parts take them, the legs; the spine
    with its own (the bodice), under the hips."""
    hips = without(HIPS, OWN_PARTS - ({"LegL", "LegR"} if legs else set()))
    hips["children"].append(without(SPINE, OWN_PARTS))
    # The hips' joint is where the torso part stands: the node keeps only its turn.
    hips["position"] = [0, 0, 0]
    return [hips]


def limb_nodes(path):
    node = copy.deepcopy(find(HIPS, path.split("/")[-1]))
    node["position"] = [0, 0, 0]
    node.pop("rotation", None)  # its own turn is in the nest around it
    return [node]


# (name, joint path, collider, mass, joint limits). Four parts: her legs stand inside her long
# skirt, so they go with her hips as one torso down to her feet. The head and arms are boxes: a
# box resting on the house's floors and walls (boxes too) is met by the cheap box-box test. The
# torso is a capsule, so that the body standing where she stood topples rather than balancing
# on a flat end; together they keep a falling body within twice the cost of her hunting step.
PARTS = [
    ("Torso", "Body/Hips", {"type": "CapsuleCollider", "radius": 0.21, "height": 1.95, "center": [0, -0.17, 0]}, 34, None),
    ("Head", "Body/Hips/Spine/Neck", {"type": "BoxCollider", "size": [0.24, 0.3, 0.26], "center": [0, 0.2, 0.02]}, 4,
     {"axis": [0, 1, 0], "swing1Limit": 40, "swing2Limit": 40, "lowTwistLimit": -45, "highTwistLimit": 45}),
    ("ArmL", "Body/Hips/Spine/ArmL", {"type": "BoxCollider", "size": [0.1, 0.8, 0.1], "center": [0, -0.38, 0]}, 3,
     {"axis": [0, -1, 0], "swing1Limit": 80, "swing2Limit": 80, "lowTwistLimit": -60, "highTwistLimit": 60}),
    ("ArmR", "Body/Hips/Spine/ArmR", {"type": "BoxCollider", "size": [0.1, 0.8, 0.1], "center": [0, -0.38, 0]}, 3,
     {"axis": [0, -1, 0], "swing1Limit": 80, "swing2Limit": 80, "lowTwistLimit": -60, "highTwistLimit": 60}),
]


def ragdoll_parts(thrown):
    out = []
    for name, path, collider, mass, limits in PARTS:
        pos, rots = frame(path)
        nodes = torso_nodes() if name == "Torso" else limb_nodes(path)
        # The part itself stands unturned, so that its collider runs along the world's up at
        # rest; its look turns as every joint down to it does (the torso's hips keep their own).
        comps = [collider, {"type": "Rigidbody", "mass": mass, "angularDrag": 3, "drag": 0.2, "sleepThreshold": 0.3}]
        if limits:
            comps.append(dict({"type": "BallJoint", "connectedBody": "Torso", "anchor": [0, 0, 0],
                               "swingAxis": [1, 0, 0]}, **limits))
        if name == "Torso":
            # The thud of the body on the floor, from a skin a little wider than the torso.
            comps.append({"type": "CapsuleCollider", "isTrigger": True, "radius": 0.26, "height": 2.05, "center": [0, -0.17, 0]})
            comps.append({"type": "AudioSource", "spatialBlend": 1, "volume": 0.9})
            comps.append({"type": "ragdollFallSound", "ObjectLjud": "ragdollFall"})
            if thrown:
                comps.append({"type": "adForceToBody"})
        part = {"name": name, "layer": LAYER, "position": pos, "components": comps,
                "children": [look(rots if name != "Torso" else rots[:-1], nodes, False)]}
        if name == "Torso" and thrown:
            part["children"].append(blood())
        out.append(part)
    return out


def blood():
    """A splash of blood where the shot struck, which falls and is gone in a second."""
    return {"name": "Blood", "layer": LAYER, "position": [0, 0.45, 0.15], "components": [
        {"type": "ParticleSystem", "material": "particleBlood", "looping": False, "duration": 0.2, "emission": False,
         "burst": 40, "rate": 0, "speed": 3.5, "lifetime": 1.1, "spread": 55, "gravityModifier": 1.2,
         "maxParticles": 60, "startSize": 0.09, "endSize": 0.03, "startColor": [0.55, 0.02, 0.02, 1],
         "endColor": [0.3, 0.0, 0.0, 0]}]}


def paths_in(part_name, node_name, parts):
    """The path from the template root to a named node inside a part."""
    for p in parts:
        if p["name"] != part_name:
            continue

        def walk(n, at):
            here = at + "/" + n["name"]
            if n["name"] == node_name:
                return here
            for c in n.get("children", []):
                r = walk(c, here)
                if r:
                    return r
            return None
        for c in p["children"]:
            r = walk(c, p["name"])
            if r:
                return r
    raise SystemExit("gen_ragdolls: no %s in %s" % (node_name, part_name))


def ragdoll(name, fade, thrown):
    parts = ragdoll_parts(thrown)
    fields = {"type": fade, "ragdollFade": False, "fadeStartTime": LIE_SECONDS, "timerCount": 5,
              "rend": paths_in("Torso", "Dress", parts), "ragdollTexture": ".",
              "Hair": paths_in("Head", "Hair", parts), "Eyes": paths_in("Head", "Eyes", parts),
              "Tand": paths_in("Head", "Tand", parts), "Bat": paths_in("ArmR", "Bat", parts),
              "leg1Texture": paths_in("Torso", "LegL", parts), "leg2Texture": paths_in("Torso", "LegR", parts),
              "shader1": "Standard", "shader2": "Legacy Shaders/Transparent/VertexLit"}
    return {"name": name, "layer": LAYER, "components": [fields], "children": parts}


# ---------------------------------------------------------------- the statue
def hull_prism(radius, y0, y1, sides=8):
    """A closed prism around Y as triangles (counter-clockwise from outside): the statue's body,
    whose hull it falls as once it breaks."""
    ring = [(radius * math.sin(2 * math.pi * i / sides), radius * math.cos(2 * math.pi * i / sides))
            for i in range(sides)]
    v = []
    for i in range(sides):
        (ax, az), (bx, bz) = ring[i], ring[(i + 1) % sides]
        v += [[ax, y0, az], [bx, y0, bz], [bx, y1, bz], [ax, y0, az], [bx, y1, bz], [ax, y1, az]]
        v += [[0, y1, 0], [ax, y1, az], [bx, y1, bz], [0, y0, 0], [bx, y0, bz], [ax, y0, az]]
    return [[round(c, 4) for c in p] for p in v]


def statue():
    kinematic = {"type": "Rigidbody", "isKinematic": True, "mass": 10, "angularDrag": 2, "sleepThreshold": 0.3}
    hips_pos, hips_rots = frame("Body/Hips")
    top_nodes = torso_nodes()
    parts = [{"name": "Top", "layer": LAYER, "position": [0, 0, 0], "components": [
        {"type": "MeshCollider", "vertices": hull_prism(0.4, 0.02, 2.0)}, dict(kinematic, mass=30)],
        "children": [{"name": "Look", "position": hips_pos, "children": [
            dict(look(hips_rots[:-1], top_nodes, True), name="Ice")]}]}]
    for name, path, collider, mass, _ in PARTS:
        if name not in ("Head", "ArmL", "ArmR"):
            continue
        pos, rots = frame(path)
        parts.append({"name": name, "layer": LAYER, "position": pos,
                      "components": [collider, dict(kinematic, mass=mass)],
                      "children": [look(rots, limb_nodes(path), True)]})
    return {"name": "HexlaFreezedoll", "layer": LAYER, "components": [
        # It breaks as it topples: the zone round its upper half meets the floor.
        {"type": "BoxCollider", "isTrigger": True, "size": [0.8, 1.0, 0.8], "center": [0, 1.9, 0]},
        {"type": "AudioSource", "spatialBlend": 1},
        {"type": "HexlaBreak", "parent": ".", "top": "Top", "head": "Head", "leftArm": "ArmL", "RightArm": "ArmR",
         "crashLjud": "iceBreak", "fadeStartTime": STATUE_SECONDS}],
        "children": parts}


def main():
    templates = [ragdoll("HexlaRagdoll", "RagdollFade", False), ragdoll("HexlaForceRagdoll", "RagdollShotFade", True),
                 statue()]
    with open(os.path.join(ROOT, "templates", "ragdolls.json"), "w") as f:
        f.write('{"comment": "Generated by scripts/art/gen_ragdolls.py from Hexla\'s figure: the bodies that take her '
                'place when she is knocked out.",\n "templates": [\n')
        f.write(",\n".join("  " + json.dumps(t) for t in templates) + "\n ]}\n")
    for name, color in (("hexlaIce", [0.62, 0.82, 0.95, 1]), ("hexlaIceEyes", [0.85, 0.95, 1.0, 1])):
        with open(os.path.join(ROOT, "materials", name + ".json"), "w") as f:
            json.dump({"color": color, "mainTexture": "hexlaSkin"}, f)
            f.write("\n")
    print("ragdolls: %d templates" % len(templates))


if __name__ == "__main__":
    sys.exit(main())

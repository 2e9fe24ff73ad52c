#!/usr/bin/env python3
"""Hexla's figure and her clips, from one description of her joints and parts.

Writes:
  assets/templates/hexla_figure.json   the template "HexlaFigure": her body of parts under a
                                        root "Body" (hips, spine, neck, head with hair, eyes and
                                        teeth, arms with the club and the lantern, legs)
  assets/meshes/hexlaDress.json         the flared skirt; assets/meshes/hexlaEyes.json the eyes
  assets/clips/hexla.json               "Walk", "idle", "Look", "lookBed", "Hit", "Hit_d1",
                                        "arrowHit", "freezeTrap", "pepperHit"
  assets/scenes/Scene/figure.json       puts a copy of the figure under HexlaParent/animationHolder

Her clips move the joints of the figure (paths from the animated object, "Body/Hips/..."), and
each clip keys every joint so that a cross-fade from any clip leaves no joint where the last one
put it. The walk calls "step" as each heel strikes. The knocked-out bodies and the statue can be
built from the same PARTS and JOINTS (their parts carry the same names: Dress, Hair, Eyes, Tand,
Bat, LegL, LegR, Head, ArmL, ArmR).

    python3 scripts/art/gen_hexla.py
"""

import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

HIP_Y = 1.15  # her hips stand 1.15 m up: she is about 2.45 m tall, her eyes at 2.3 m

# Joints: path, rest position, rest rotation (Euler degrees). A positive X rotation tips a joint's
# up-vector forward (+Z): the spine bends forward, a hanging arm or leg swings back.
JOINTS = [
    ("Body/Hips", [0, HIP_Y, 0], [0, 0, 0]),
    ("Body/Hips/Spine", [0, 0, 0], [6, 0, 0]),
    ("Body/Hips/Spine/Neck", [0, 0.74, 0], [8, 0, 0]),
    ("Body/Hips/Spine/ArmL", [-0.26, 0.62, 0], [0, 0, -5]),
    ("Body/Hips/Spine/ArmL/ElbowL", [0, -0.36, 0], [-10, 0, 0]),
    ("Body/Hips/Spine/ArmR", [0.26, 0.62, 0], [0, 0, 5]),
    ("Body/Hips/Spine/ArmR/ElbowR", [0, -0.36, 0], [-10, 0, 0]),
    ("Body/Hips/LegL", [-0.12, 0, 0], [0, 0, 0]),
    ("Body/Hips/LegL/KneeL", [0, -0.56, 0], [4, 0, 0]),
    ("Body/Hips/LegR", [0.12, 0, 0], [0, 0, 0]),
    ("Body/Hips/LegR/KneeR", [0, -0.56, 0], [4, 0, 0]),
]
REST = {p: (pos, rot) for p, pos, rot in JOINTS}


def part(name, shape, material, pos, scale, rot=None, children=None, components=None):
    comps = [{"type": "MeshRenderer", "shape": shape, "materials": [material]}] if shape else []
    if shape == "mesh":
        comps.insert(0, {"type": "MeshFilter", "mesh": material + "Mesh" if material != "hexlaEyes" else "hexlaEyes"})
        comps[1]["materials"] = [material]
    o = {"name": name, "position": pos}
    if scale:
        o["scale"] = scale
    if rot:
        o["rotation"] = rot
    if comps or components:
        o["components"] = comps + (components or [])
    if children:
        o["children"] = children
    return o


def joint(path, children):
    pos, rot = REST[path]
    o = {"name": path.split("/")[-1], "position": pos, "children": children}
    if any(rot):
        o["rotation"] = rot
    return o


def arm(side):
    s = -1 if side == "L" else 1
    hand = [part("Hand" + side, "sphere", "hexlaSkin", [0, -0.37, 0.0], [0.08, 0.12, 0.06])]
    if side == "R":
        # The club she strikes with, held along the forearm's line.
        hand.append(part("Bat", "capsule", "furniture", [0, -0.62, 0.04], [0.065, 0.3, 0.065], rot=[-8, 0, 0]))
    else:
        # A lantern: its glass glows and its light shows her coming down a dark corridor.
        hand.append({"name": "Lantern", "position": [0, -0.5, 0.04], "children": [
            part("LanternCage", "box", "lanternIron", [0, 0, 0], [0.13, 0.2, 0.13]),
            part("LanternGlass", "box", "lanternGlass", [0, 0, 0], [0.1, 0.14, 0.14]),
            {"name": "LanternLight", "position": [0, 0, 0.1],
             "components": [{"type": "Light", "lightType": "point", "color": [1.0, 0.66, 0.35, 1],
                             "intensity": 0.9, "range": 4.5}]}]})
    return joint("Body/Hips/Spine/Arm" + side, [
        part("UpperArm" + side, "capsule", "hexlaDress", [0, -0.18, 0], [0.1, 0.19, 0.1]),
        joint("Body/Hips/Spine/Arm" + side + "/Elbow" + side, [
            part("ForeArm" + side, "capsule", "hexlaSkin", [0, -0.18, 0], [0.075, 0.18, 0.075])] + hand)])


def leg(side):
    return joint("Body/Hips/Leg" + side, [
        part("Thigh" + side, "capsule", "hexlaSkin", [0, -0.28, 0], [0.13, 0.28, 0.13]),
        joint("Body/Hips/Leg" + side + "/Knee" + side, [
            part("Shin" + side, "capsule", "hexlaSkin", [0, -0.27, 0], [0.1, 0.27, 0.1]),
            part("Foot" + side, "box", "lanternIron", [0, -0.56, 0.06], [0.11, 0.06, 0.25])])])


def figure():
    head = part("Head", "sphere", "hexlaSkin", [0, 0.19, 0.02], [0.26, 0.31, 0.27], children=[
        # Children of the head sit in its scaled space: positions are fractions of the head.
        part("Hair", "sphere", "hexlaHair", [0, 0.12, -0.1], [1.14, 1.02, 1.1]),
        part("HairBack", "box", "hexlaHair", [0, -0.75, -0.42], [1.12, 1.9, 0.3]),
        part("Eyes", "mesh", "hexlaEyes", [0, 0.05, 0.44], [1, 1, 1]),
        part("Mouth", "box", "hexlaMouth", [0, -0.27, 0.45], [0.42, 0.13, 0.06]),
        part("Tand", "box", "hexlaTeeth", [0, -0.24, 0.47], [0.34, 0.06, 0.05])])
    spine = joint("Body/Hips/Spine", [
        part("Dress", "mesh", "hexlaDress", [0, 0, 0], None),
        part("Chest", "box", "hexlaDress", [0, 0.38, 0], [0.42, 0.66, 0.25]),
        joint("Body/Hips/Spine/Neck", [part("NeckPart", "capsule", "hexlaSkin", [0, 0.04, 0], [0.1, 0.06, 0.1]), head]),
        arm("L"), arm("R")])
    hips = joint("Body/Hips", [spine, leg("L"), leg("R")])
    # The template is the body itself: a copy named "Body" under the animated object gives the
    # joints their paths "Body/Hips/...".
    return {"name": "HexlaFigure", "layer": "Hexla", "children": [hips]}


# ---------------------------------------------------------------- meshes
def frustum(name, r_top, r_bottom, y_top, y_bottom, sides=10, wobble=0.0):
    verts, tris = [], []
    for i in range(sides):
        a = 2 * math.pi * i / sides
        rb = r_bottom * (1 + wobble * math.sin(a * 3))
        verts.append([round(r_top * math.sin(a), 4), y_top, round(r_top * math.cos(a) * 0.8, 4)])
        verts.append([round(rb * math.sin(a), 4), y_bottom, round(rb * math.cos(a) * 0.85, 4)])
    for i in range(sides):
        a, b = 2 * i, 2 * ((i + 1) % sides)
        tris += [a, b, a + 1, b, b + 1, a + 1]
    # a bottom cap, seen from below (the legs stand under it)
    c = len(verts)
    verts.append([0, y_bottom + 0.02, 0])
    for i in range(sides):
        tris += [c, 2 * i + 1, 2 * ((i + 1) % sides) + 1]
    return name, {"vertices": verts, "triangles": tris}


def eyes():
    verts, tris = [], []
    for cx in (-0.2, 0.2):
        base = len(verts)
        # a small flattened diamond per eye, a little slanted
        w, h, d = 0.13, 0.075, 0.05
        verts += [[cx - w, 0, 0], [cx + w, 0.02 if cx > 0 else -0.02, 0], [cx, h, 0], [cx, -h, 0], [cx, 0, d]]
        for a, b in ((0, 2), (2, 1), (1, 3), (3, 0)):
            tris += [base + a, base + b, base + 4]
    return "hexlaEyes", {"vertices": verts, "triangles": tris}


# ---------------------------------------------------------------- clips
def clip(name, length, wrap, poses, events=()):
    """poses: list of (time, {path: (position or None, rotation)}) giving the joints that differ
    from the rest pose; every joint is keyed at every pose time."""
    tracks = []
    for path, pos, rot in JOINTS:
        rk, pk = [], []
        for t, pose in poses:
            p, r = pose.get(path, (None, None))
            r = r if r is not None else rot
            p = p if p is not None else pos
            rk.append([round(t, 4)] + [round(v, 3) for v in r])
            pk.append([round(t, 4)] + [round(v, 4) for v in p])
        track = {"path": path, "rotation": rk}
        if path == "Body/Hips":
            track["position"] = pk
        tracks.append(track)
    c = {"name": name, "length": length, "wrap": wrap, "tracks": tracks}
    if events:
        c["events"] = [{"time": t, "method": m} for t, m in events]
    return c


def rot(path, dx=0, dy=0, dz=0):
    r = REST[path][1]
    return (None, [r[0] + dx, r[1] + dy, r[2] + dz])


S, N = "Body/Hips/Spine", "Body/Hips/Spine/Neck"
AL, AR = "Body/Hips/Spine/ArmL", "Body/Hips/Spine/ArmR"
EL, ER = AL + "/ElbowL", AR + "/ElbowR"
LL, LR = "Body/Hips/LegL", "Body/Hips/LegR"
KL, KR = LL + "/KneeL", LR + "/KneeR"
H = "Body/Hips"


def hips(dy=0.0, dz=0.0, rx=0.0, ry=0.0):
    return ([0, HIP_Y + dy, dz], [rx, ry, 0])


def walk():
    # One stride a second: the left heel strikes at 0.25, the right at 0.75, where "step" is
    # called. Sampled so that the linear keys follow the swing's curve.
    poses = []
    n = 16
    for i in range(n + 1):
        t = i / n
        ph = 2 * math.pi * (t - 0.25)           # 0 at the left heel strike
        swing = 22 * math.cos(ph)               # the left leg forward (negative) at the strike
        lift_l = max(0.0, math.sin(ph - math.pi / 2)) ** 1.5   # its knee folds in mid swing
        lift_r = max(0.0, math.sin(ph + math.pi / 2)) ** 1.5
        bob = -0.035 * abs(math.cos(ph)) + 0.015
        poses.append((t, {
            H: hips(dy=bob, ry=4 * math.cos(ph)),
            LL: rot(LL, dx=-swing), LR: rot(LR, dx=swing),
            KL: rot(KL, dx=38 * lift_l), KR: rot(KR, dx=38 * lift_r),
            AL: rot(AL, dx=8 * math.cos(ph)), AR: rot(AR, dx=-16 * math.cos(ph)),
            ER: rot(ER, dx=-6 - 6 * max(0.0, -math.cos(ph))),
            S: rot(S, dx=4, dy=-5 * math.cos(ph)), N: rot(N, dx=4, dy=4 * math.cos(ph)),
        }))
    return clip("Walk", 1.0, "loop", poses, events=[(0.25, "step"), (0.75, "step")])


def idle():
    poses = []
    for i in range(9):
        t = i * 0.25
        b = math.sin(2 * math.pi * t / 2.0)
        poses.append((t, {H: hips(dy=-0.01 * (1 - b) * 0.5), S: rot(S, dx=2 * b), N: rot(N, dx=-2 * b, dz=5 * math.sin(math.pi * t / 2.0)),
                          AL: rot(AL, dz=-1 * b), AR: rot(AR, dz=1 * b)}))
    return clip("idle", 2.0, "loop", poses)


def look():
    keys = [(0, 0), (0.75, 55), (1.5, 55), (2.25, -55), (3.0, 0)]
    poses = [(t, {N: rot(N, dx=-4, dy=a, dz=a * 0.15), S: rot(S, dy=a * 0.3)}) for t, a in keys]
    return clip("Look", 3.0, "loop", poses)


def look_bed():
    down = {H: hips(dy=-0.55, dz=-0.1), S: rot(S, dx=72), N: rot(N, dx=-48, dz=28),
            LL: rot(LL, dx=-75), LR: rot(LR, dx=-60), KL: rot(KL, dx=110), KR: rot(KR, dx=95),
            AL: rot(AL, dx=-60, dz=-10), AR: rot(AR, dx=-50, dz=10), EL: rot(EL, dx=-20), ER: rot(ER, dx=-20)}
    return clip("lookBed", 2.5, "once", [(0, {}), (0.8, down), (1.7, down), (2.5, {})])


def hit(name, overhead):
    raise_r = 165 if overhead else 140
    wind = {S: rot(S, dx=-10, dy=-22), AR: rot(AR, dx=raise_r, dz=10), ER: rot(ER, dx=55),
            AL: rot(AL, dx=-30 if overhead else 0), N: rot(N, dx=-8)}
    strike = {S: rot(S, dx=28, dy=14), AR: rot(AR, dx=-45, dz=4), ER: rot(ER, dx=-5), AL: rot(AL, dx=20),
              N: rot(N, dx=14), H: hips(dy=-0.06, dz=0.08), LL: rot(LL, dx=-16), KL: rot(KL, dx=12)}
    return clip(name, 1.2, "once", [(0, {}), (0.42, wind), (0.6, strike), (0.85, strike), (1.2, {})])


def arrow_hit():
    jolt = {S: rot(S, dx=-28), N: rot(N, dx=-34), AL: rot(AL, dx=-70, dz=-30), AR: rot(AR, dx=-70, dz=30),
            H: hips(dz=-0.08)}
    slump = {S: rot(S, dx=40), N: rot(N, dx=35, dz=15), AL: rot(AL, dz=-8), AR: rot(AR, dz=8),
             H: hips(dy=-0.25), KL: rot(KL, dx=40), KR: rot(KR, dx=35), LL: rot(LL, dx=-30), LR: rot(LR, dx=-25)}
    return clip("arrowHit", 1.5, "once", [(0, {}), (0.15, jolt), (0.5, jolt), (1.5, slump)])


def freeze_trap():
    stiff = {S: rot(S, dx=-8), N: rot(N, dx=-22), AL: rot(AL, dz=-70, dx=-20), AR: rot(AR, dz=70, dx=-20),
             EL: rot(EL, dx=0), ER: rot(ER, dx=0)}
    poses = [(0, {})]
    for i in range(1, 6):
        sh = dict(stiff)
        sh[S] = rot(S, dx=-8, dz=3 if i % 2 else -3)
        poses.append((i * 0.1, sh))
    poses.append((2.0, stiff))
    return clip("freezeTrap", 2.0, "once", poses)


def pepper_hit():
    face = {AL: rot(AL, dx=-120, dz=22), AR: rot(AR, dx=-120, dz=-22), EL: rot(EL, dx=-70), ER: rot(ER, dx=-70),
            S: rot(S, dx=22)}
    poses = [(0, {})]
    for i, t in enumerate([0.4, 0.7, 1.0, 1.3, 1.6, 1.9, 2.2]):
        f = dict(face)
        f[N] = rot(N, dx=20, dy=22 if i % 2 else -22)
        poses.append((t, f))
    poses += [(2.5, face), (3.0, {})]
    return clip("pepperHit", 3.0, "once", poses)


def dump_objects(objs, indent=1):
    return ",\n".join("  " * indent + json.dumps(o) for o in objs)


if __name__ == "__main__":
    os.makedirs(os.path.join(ROOT, "meshes"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "templates"), exist_ok=True)
    for name, mesh in [frustum("hexlaDressMesh", 0.19, 0.44, 0.08, -0.76, wobble=0.06), eyes()]:
        with open(os.path.join(ROOT, "meshes", name + ".json"), "w") as f:
            json.dump(mesh, f)
            f.write("\n")
    with open(os.path.join(ROOT, "templates", "hexla_figure.json"), "w") as f:
        f.write('{"comment": "Generated by scripts/art/gen_hexla.py: Hexla\'s body of parts.",\n "templates": [\n')
        f.write("  " + json.dumps(figure()) + "\n ]}\n")
    clips = [walk(), idle(), look(), look_bed(), hit("Hit", False), hit("Hit_d1", True), arrow_hit(),
             freeze_trap(), pepper_hit()]
    with open(os.path.join(ROOT, "clips", "hexla.json"), "w") as f:
        f.write('{"comment": "Generated by scripts/art/gen_hexla.py: her clips move the joints of her figure.",\n "clips": [\n')
        f.write(",\n".join("  " + json.dumps(c) for c in clips) + "\n ]}\n")
    with open(os.path.join(ROOT, "scenes", "Scene", "figure.json"), "w") as f:
        f.write('{"comment": "Generated by scripts/art/gen_hexla.py: Hexla\'s figure, which her clips on animationHolder move.",\n')
        f.write(' "extend": [{"path": "HexlaParent/animationHolder", "children": [{"name": "Body", "template": "HexlaFigure"}]}]}\n')
    print("figure, meshes, clips")

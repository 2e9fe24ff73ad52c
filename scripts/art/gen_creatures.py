#!/usr/bin/env python3
"""The figures of the house's other creatures and their clips: the attic spider, the crow (perched,
flying and dead), the rat and the ghost, in the style of Hexla's figure: smooth generated shapes
(bodies of revolution, tapered limbs along curves, thin two-sided sheets), jointed where a clip
moves them.

Writes:
  assets/meshes/spider*.json, crow*.json, rat*.json, ghost*.json   the shapes, and of their things:
                                           the crow's bowl and seed, the spider's plate, meat and
                                           webs, the cradle's rockers
  assets/materials/spider*.json, crow*.json, rat*.json, ghost*.json the colours they draw with
  assets/templates/creature_figures.json   the templates "SpiderFigure", "CrowFigure",
                                           "CrowFlyingFigure", "RatFigure" and "GhostFigure"
  assets/clips/creature_figures.json       their clips: the spider's "SpiderIdle", "SpiderWalk",
                                           "SpiderAttack", "SpiderDie"; the crow's "CrowIdleClip",
                                           "CrowAttackClip", "CrowPeck", "CrowFlap"; the rat's
                                           "RatIdle", "RatRun"; the ghost's "GhostFloat"

A figure's clips move its joints by their paths from the figure's root (the object that holds
the animator or the animation), and each clip keys every joint of its figure, so that a change of
clip leaves no joint where the last one put it. scripts/house/gen_creatures.py puts the figures
in the house.

    python3 scripts/art/gen_creatures.py
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_hexla  # noqa: E402  (the mesh builder her figure is made with)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

MESHES = {}


r4 = gen_hexla.r4


def add(a, b):
    return [a[0] + b[0], a[1] + b[1], a[2] + b[2]]


def sub(a, b):
    return [a[0] - b[0], a[1] - b[1], a[2] - b[2]]


def scale(a, s):
    return [a[0] * s, a[1] * s, a[2] * s]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def norm(a):
    n = math.sqrt(a[0] ** 2 + a[1] ** 2 + a[2] ** 2) or 1.0
    return [a[0] / n, a[1] / n, a[2] / n]


class Mesh(gen_hexla.Mesh):
    """Hexla's mesh builder, with a fan either way round, a mirrored merge and its own store."""

    def rings(self, rows, closed=True):
        self.grid(rows, closed)

    def fan(self, ring, centre, flip=False):
        c = self.vert(centre)
        for i in range(len(ring)):
            a, b = ring[i], ring[(i + 1) % len(ring)]
            self.tri(c, b, a) if flip else self.tri(c, a, b)

    def merge(self, other, move=(0, 0, 0), mirror_x=False):
        base = len(self.v)
        for x, y, z in other.v:
            self.vert([(-x if mirror_x else x) + move[0], y + move[1], z + move[2]])
        if mirror_x:  # a mirror turns the faces inside out: wind them back
            for i in range(0, len(other.t), 3):
                a, b, c = other.t[i:i + 3]
                self.t += [a + base, c + base, b + base]
        else:
            self.t += [i + base for i in other.t]
        return self

    def save(self, name):
        MESHES[name] = {"vertices": self.v, "triangles": self.t}
        return name


def blob(rx, ry, rz, rings=14, segs=20, shape=None, centre=(0, 0, 0)):
    """A closed round body about its centre: an ellipsoid whose point at polar angle th (from +Y)
    and azimuth ph (0 at +Z, towards +X) `shape(th, ph, (x, y, z))` may move."""
    m = Mesh()
    top = m.vert(add(centre, [0, ry, 0]) if not shape else add(centre, shape(0.0, 0.0, [0, ry, 0])))
    rows = []
    for i in range(1, rings):
        th = math.pi * i / rings
        row = []
        for j in range(segs):
            ph = 2 * math.pi * j / segs
            p = [rx * math.sin(th) * math.sin(ph), ry * math.cos(th), rz * math.sin(th) * math.cos(ph)]
            if shape:
                p = shape(th, ph, p)
            row.append(m.vert(add(centre, p)))
        rows.append(row)
    bottom = m.vert(add(centre, [0, -ry, 0]) if not shape else add(centre, shape(math.pi, 0.0, [0, -ry, 0])))
    m.rings(rows)
    for j in range(segs):
        k = (j + 1) % segs
        m.tri(top, rows[0][j], rows[0][k])
        m.tri(bottom, rows[-1][k], rows[-1][j])
    return m


def tube(points, radii, sides=8, caps=True):
    """A tapered tube through `points` with a radius at each; rounded off at both ends."""
    m = Mesh()
    rows = []
    n = len(points)
    prev_normal = None
    for i, p in enumerate(points):
        ahead = points[min(i + 1, n - 1)]
        behind = points[max(i - 1, 0)]
        t = norm(sub(ahead, behind))
        ref = [0, 1, 0] if abs(t[1]) < 0.9 else [1, 0, 0]
        nrm = norm(cross(t, ref)) if prev_normal is None else norm(cross(cross(t, prev_normal), t))
        prev_normal = nrm
        bin_ = cross(t, nrm)
        row = []
        for q in range(sides):
            a = 2 * math.pi * q / sides
            off = add(scale(nrm, math.cos(a) * radii[i]), scale(bin_, math.sin(a) * radii[i]))
            row.append(m.vert(add(p, off)))
        rows.append(row)
    m.rings(rows)
    if caps:
        t0 = norm(sub(points[0], points[1]))
        t1 = norm(sub(points[-1], points[-2]))
        m.fan(rows[0], add(points[0], scale(t0, radii[0] * 0.8)), flip=True)
        m.fan(rows[-1], add(points[-1], scale(t1, radii[-1] * 0.8)))
    return m


def sheet(outline, thickness=0.004):
    """A thin two-sided plate over a closed outline (points in order), lifted by `thickness` on
    each side of its middle: wings, ears, a tail."""
    m = Mesh()
    cx = sum(p[0] for p in outline) / len(outline)
    cy = sum(p[1] for p in outline) / len(outline)
    cz = sum(p[2] for p in outline) / len(outline)
    for side in (1, -1):
        ring = [m.vert(p) for p in outline]
        m.fan(ring, [cx, cy + side * thickness, cz], flip=(side < 0))
    return m


def lathe(profile, sides=20, wobble=None, bottom=True):
    """A body of revolution about Y from rows (y, radius across, radius front to back), top first;
    open at the bottom without `bottom`."""
    m = Mesh()
    rows = []
    for k, (y, rx, rz) in enumerate(profile):
        row = []
        for i in range(sides):
            a = 2 * math.pi * i / sides
            f = wobble(a, k) if wobble else 1.0
            row.append(m.vert([rx * f * math.sin(a), y, rz * f * math.cos(a)]))
        rows.append(row)
    m.rings(rows)
    m.fan(rows[0], [0, profile[0][0] + 0.01, 0], flip=True)
    if bottom:
        m.fan(rows[-1], [0, profile[-1][0], 0])
    return m


def arc(p0, p1, bend, n=6):
    """Points from p0 to p1, bowed by `bend` (a vector) at the middle."""
    out = []
    for i in range(n + 1):
        t = i / n
        b = 4 * t * (1 - t)
        out.append([p0[k] + (p1[k] - p0[k]) * t + bend[k] * b for k in range(3)])
    return out


# ---------------------------------------------------------------- materials
MATERIALS = {
    "spiderBody": {"color": [0.13, 0.08, 0.06, 1]},
    "spiderLeg": {"color": [0.2, 0.12, 0.08, 1]},
    "spiderBand": {"color": [0.42, 0.3, 0.18, 1]},
    "spiderMark": {"color": [0.7, 0.62, 0.48, 1]},
    # Its eyes catch the light of a lamp in the dark: unlit.
    "spiderEyes": {"color": [0.85, 0.08, 0.05, 1], "shader": "Unlit/Color"},
    "spiderFang": {"color": [0.06, 0.05, 0.05, 1]},
    "crowFeather": {"color": [0.14, 0.14, 0.18, 1]},
    "crowWing": {"color": [0.1, 0.1, 0.14, 1]},
    "crowBeak": {"color": [0.15, 0.14, 0.13, 1]},
    "crowEye": {"color": [0.75, 0.7, 0.45, 1], "shader": "Unlit/Color"},
    "ratBody": {"color": [1, 1, 1, 1], "mainTexture": "ratFur"},
    "ratSkin": {"color": [0.72, 0.5, 0.47, 1]},
    "ratEye": {"color": [0.6, 0.05, 0.05, 1], "shader": "Unlit/Color"},
    # The ghost is pale and fades in from nothing; the light she carries shows her in the dark.
    "ghostBody": {"color": [0.8, 0.87, 1.0, 0.0], "shader": "Legacy Shaders/Transparent/VertexLit"},
    "ghostHair": {"color": [0.05, 0.05, 0.08, 0.0], "shader": "Legacy Shaders/Transparent/VertexLit"},
}


# ---------------------------------------------------------------- the spider
# About 0.9 m from fangs to spinnerets, its legs 1.9 m across, its back at 0.6 m. It faces +Z;
# the root stands on the floor.
BODY_Y = 0.42
LEG_Z = [0.24, 0.12, 0.0, -0.12]     # where the four pairs leave the thorax
LEG_YAW = [-55, -20, 15, 45]         # how far each pair turns back from straight out (degrees)
FEMUR = [0.5, 0.3, 0]                # from the leg joint to the knee, straight out along +X
TIBIA = [0.4, -0.72, 0]              # from the knee to the foot


def spider_meshes():
    def abdomen_shape(th, ph, p):
        # Rounder behind, a little pointed at the spinnerets, flatter underneath.
        if p[1] < 0:
            p[1] *= 0.8
        if p[2] < 0:
            p[2] *= 1.0 + 0.15 * math.sin(th) ** 8
        return p
    blob(0.27, 0.24, 0.36, shape=abdomen_shape).save("spiderAbdomenMesh")
    blob(0.2, 0.13, 0.22).save("spiderThoraxMesh")
    blob(0.13, 0.1, 0.12).save("spiderHeadMesh")
    # The bone-coloured mark on its back: a thin cap over the abdomen's top.
    mark = Mesh()
    mark.merge(sheet([[0.0, 0.0, 0.16], [0.07, 0.0, 0.06], [0.11, 0.0, -0.08], [0.05, 0.0, -0.2],
                      [-0.05, 0.0, -0.2], [-0.11, 0.0, -0.08], [-0.07, 0.0, 0.06]], thickness=0.006))
    mark.save("spiderMarkMesh")
    # A leg's two parts, for its right side; the left side's are mirrored.
    femur = tube(arc([0, 0, 0], FEMUR, [0.02, 0.08, 0]), [0.04, 0.045, 0.045, 0.042, 0.04, 0.036, 0.032], 8)
    tibia = tube(arc([0, 0, 0], TIBIA, [0.06, 0.04, 0]), [0.032, 0.03, 0.027, 0.023, 0.018, 0.013, 0.006], 8)
    femur.save("spiderFemurRMesh")
    tibia.save("spiderTibiaRMesh")
    Mesh().merge(femur, mirror_x=True).save("spiderFemurLMesh")
    Mesh().merge(tibia, mirror_x=True).save("spiderTibiaLMesh")
    knee = blob(0.036, 0.036, 0.036, rings=6, segs=8)
    knee.save("spiderKneeMesh")
    fang = tube(arc([0, 0, 0], [0, -0.12, 0.05], [0, 0, 0.04], n=5), [0.025, 0.022, 0.018, 0.012, 0.007, 0.002], 6)
    fang.save("spiderFangMesh")
    eyes = Mesh()
    for x, y, z, r in [(-0.04, 0.06, 0.1, 0.018), (0.04, 0.06, 0.1, 0.018), (-0.075, 0.05, 0.07, 0.013),
                       (0.075, 0.05, 0.07, 0.013), (-0.025, 0.085, 0.085, 0.011), (0.025, 0.085, 0.085, 0.011),
                       (-0.06, 0.075, 0.04, 0.009), (0.06, 0.075, 0.04, 0.009)]:
        eyes.merge(blob(r, r, r, rings=5, segs=8), move=(x, y, z))
    eyes.save("spiderEyesMesh")


def part(name, material, mesh=None, pos=(0, 0, 0), rot=None, scl=None, children=None, shape=None):
    o = {"name": name, "position": [r4(v) for v in pos]}
    if rot:
        o["rotation"] = [r4(v) for v in rot]
    if scl:
        o["scale"] = [r4(v) for v in scl]
    if mesh:
        o["components"] = [{"type": "MeshFilter", "mesh": mesh},
                           {"type": "MeshRenderer", "shape": "mesh", "materials": [material]}]
    elif shape:
        o["components"] = [{"type": "MeshRenderer", "shape": shape, "materials": [material]}]
    if children:
        o["children"] = children
    return o


def joint(name, pos, rot, children):
    o = {"name": name, "position": [r4(v) for v in pos], "children": children}
    if any(rot):
        o["rotation"] = [r4(v) for v in rot]
    return o


# The joints of each figure: path from the figure's root -> (rest position, rest rotation).
SPIDER_JOINTS = {}


def spider_leg_paths():
    out = []
    for side in "LR":
        for k in range(1, 5):
            leg = f"Body/Leg{side}{k}"
            out.append((leg, f"{leg}/Knee{side}{k}"))
    return out


def spider_figure():
    SPIDER_JOINTS.clear()
    SPIDER_JOINTS["Body"] = ([0, BODY_Y, 0], [0, 0, 0])
    SPIDER_JOINTS["Body/Abdomen"] = ([0, 0.07, -0.36], [-8, 0, 0])
    SPIDER_JOINTS["Body/Head"] = ([0, 0.0, 0.27], [6, 0, 0])
    SPIDER_JOINTS["Body/Head/FangL"] = ([-0.04, -0.05, 0.08], [0, 0, 0])
    SPIDER_JOINTS["Body/Head/FangR"] = ([0.04, -0.05, 0.08], [0, 0, 0])
    legs = []
    for side in "LR":
        s = -1 if side == "L" else 1
        for k in range(4):
            name = f"Leg{side}{k + 1}"
            pos = [s * 0.15, -0.02, LEG_Z[k]]
            # The right legs stand out along +X, turned about Y; a positive yaw turns +X towards -Z.
            yaw = LEG_YAW[k] if side == "R" else -LEG_YAW[k]
            SPIDER_JOINTS[f"Body/{name}"] = (pos, [0, yaw, 0])
            SPIDER_JOINTS[f"Body/{name}/Knee{side}{k + 1}"] = ([s * FEMUR[0], FEMUR[1], 0], [0, 0, 0])
            legs.append(joint(name, pos, [0, yaw, 0], [
                part("Femur", "spiderLeg", f"spiderFemur{side}Mesh"),
                joint(f"Knee{side}{k + 1}", [s * FEMUR[0], FEMUR[1], 0], [0, 0, 0], [
                    part("KneeCap", "spiderBand", "spiderKneeMesh"),
                    part("Tibia", "spiderLeg", f"spiderTibia{side}Mesh")])]))
    head = joint("Head", *SPIDER_JOINTS["Body/Head"], [
        part("HeadShape", "spiderBody", "spiderHeadMesh"),
        part("Eyes", "spiderEyes", "spiderEyesMesh"),
        joint("FangL", *SPIDER_JOINTS["Body/Head/FangL"], [part("Fang", "spiderFang", "spiderFangMesh")]),
        joint("FangR", *SPIDER_JOINTS["Body/Head/FangR"], [part("Fang", "spiderFang", "spiderFangMesh")])])
    abdomen = joint("Abdomen", *SPIDER_JOINTS["Body/Abdomen"], [
        part("AbdomenShape", "spiderBody", "spiderAbdomenMesh", pos=[0, 0, -0.08]),
        part("Mark", "spiderMark", "spiderMarkMesh", pos=[0, 0.235, -0.09], rot=[-4, 0, 0])])
    body = joint("Body", *SPIDER_JOINTS["Body"], [part("Thorax", "spiderBody", "spiderThoraxMesh"), head, abdomen] + legs)
    return {"name": "SpiderFigure", "children": [body]}


def clip(name, length, wrap, joints, poses, events=(), position_paths=()):
    """poses: [(time, {path: (position or None, rotation or None, scale or None)})]: the joints
    that differ from rest. Every joint of the figure is keyed at every pose time."""
    tracks = []
    for path, (rest_pos, rest_rot) in joints.items():
        rk, pk, sk = [], [], []
        for t, pose in poses:
            p, r, s = (list(pose.get(path, ())) + [None, None, None])[:3]
            r = r if r is not None else rest_rot
            p = p if p is not None else rest_pos
            s = s if s is not None else [1, 1, 1]
            rk.append([r4(t)] + [round(v, 3) for v in r])
            pk.append([r4(t)] + [r4(v) for v in p])
            sk.append([r4(t)] + [r4(v) for v in s])
        track = {"path": path, "rotation": rk}
        if path in position_paths:
            track["position"] = pk
        if any(k[1:] != [1, 1, 1] for k in sk):
            track["scale"] = sk
        tracks.append(track)
    c = {"name": name, "length": length, "wrap": wrap, "tracks": tracks}
    if events:
        c["events"] = [{"time": t, "method": m} for t, m in events]
    return c


def turned(joints, path, dx=0, dy=0, dz=0):
    r = joints[path][1]
    return (None, [r[0] + dx, r[1] + dy, r[2] + dz])


def moved(joints, path, dx=0, dy=0, dz=0, rot=None):
    p = joints[path][0]
    return ([p[0] + dx, p[1] + dy, p[2] + dz], rot)


def spider_leg_pose(phase_of, swing, lift):
    """A pose of the eight legs: each leg swings (yaw) and lifts (knee) by its phase."""
    pose = {}
    for (leg, knee) in spider_leg_paths():
        side = leg[-2]
        ph = phase_of(leg)
        s = 1 if side == "R" else -1
        # A knee lifts the foot by turning about the leg's own Z: up for the right side by +Z.
        pose[leg] = turned(SPIDER_JOINTS, leg, dy=s * swing * math.cos(ph), dz=s * lift * max(0.0, math.sin(ph)))
        pose[knee] = turned(SPIDER_JOINTS, knee, dz=-s * lift * 0.6 * max(0.0, math.sin(ph)))
    return pose


def spider_clips():
    J = SPIDER_JOINTS
    body = ("Body",)

    def gait(leg):
        # Alternating tetrapods: L1, R2, L3, R4 together, the others half a stride later.
        k = int(leg[-1])
        first = (leg[-2] == "L") == (k % 2 == 1)
        return 0.0 if first else math.pi

    walk, n = [], 12
    for i in range(n + 1):
        t = i / n
        ph = 2 * math.pi * t
        pose = spider_leg_pose(lambda leg: ph + gait(leg), 14, 18)
        pose["Body"] = moved(J, "Body", dy=0.02 * math.sin(2 * ph))
        pose["Body/Abdomen"] = turned(J, "Body/Abdomen", dx=3 * math.sin(2 * ph), dy=4 * math.sin(ph))
        walk.append((t * 0.6, pose))

    idle = []
    for i in range(9):
        t = i * 0.25
        b = math.sin(2 * math.pi * t / 2.0)
        pose = spider_leg_pose(lambda leg: math.pi / 2 + (0.6 if leg[-1] in "13" else -0.4), 2 * b, 1.5)
        pose["Body"] = moved(J, "Body", dy=-0.015 + 0.01 * b)
        pose["Body/Abdomen"] = (None, J["Body/Abdomen"][1], [1 + 0.03 * b, 1 + 0.04 * b, 1 + 0.03 * b])
        twitch = 10 * max(0.0, math.sin(2 * math.pi * t * 1.5)) ** 4
        pose["Body/Head/FangL"] = turned(J, "Body/Head/FangL", dz=-twitch)
        pose["Body/Head/FangR"] = turned(J, "Body/Head/FangR", dz=twitch)
        idle.append((t, pose))

    def reared(up, strike):
        pose = spider_leg_pose(lambda leg: 0.0, 0, 0)
        pose["Body"] = moved(J, "Body", dy=0.14 * up, dz=0.12 * strike, rot=[-30 * up + 14 * strike, 0, 0])
        for k in (1, 2):
            for side, s in (("L", -1), ("R", 1)):
                leg = f"Body/Leg{side}{k}"
                pose[leg] = turned(J, leg, dy=-s * 20 * up, dz=s * (55 if k == 1 else 30) * up)
                pose[f"{leg}/Knee{side}{k}"] = turned(J, f"{leg}/Knee{side}{k}", dz=s * 25 * up)
        spread = 28 * up * (1 - strike)
        pose["Body/Head/FangL"] = turned(J, "Body/Head/FangL", dx=-20 * strike, dz=-spread)
        pose["Body/Head/FangR"] = turned(J, "Body/Head/FangR", dx=-20 * strike, dz=spread)
        return pose
    attack = [(0, reared(0, 0)), (0.3, reared(1, 0)), (0.45, reared(1, 0)), (0.6, reared(0.6, 1)),
              (0.9, reared(0.6, 1)), (1.3, reared(0, 0))]

    def dead(f):
        # It drops and its legs curl in under it, the way a dead spider's do.
        pose = {}
        for (leg, knee) in spider_leg_paths():
            s = 1 if leg[-2] == "R" else -1
            pose[leg] = turned(J, leg, dz=-s * 40 * f)
            pose[knee] = turned(J, knee, dz=-s * 95 * f)
        pose["Body"] = moved(J, "Body", dy=-0.3 * f, rot=[0, 0, 8 * f])
        pose["Body/Abdomen"] = turned(J, "Body/Abdomen", dx=10 * f)
        pose["Body/Head/FangL"] = turned(J, "Body/Head/FangL", dz=-10 * f)
        pose["Body/Head/FangR"] = turned(J, "Body/Head/FangR", dz=10 * f)
        return pose
    die = [(0, dead(0)), (0.15, dict(reared(0.7, 0))), (0.6, dead(0.6)), (1.2, dead(1.0))]

    return [clip("SpiderWalk", 0.6, "loop", J, walk, position_paths=body),
            clip("SpiderIdle", 2.0, "loop", J, idle, position_paths=body),
            clip("SpiderAttack", 1.3, "once", J, attack, position_paths=body),
            clip("SpiderDie", 1.2, "once", J, die, position_paths=body)]


# ---------------------------------------------------------------- the crow
# About 0.45 m from beak to tail, standing 0.3 m; it faces +Z, its feet at the root.
CROW_JOINTS = {}


def crow_meshes():
    def body_shape(th, ph, p):
        # A full breast, narrowing to the tail.
        if p[2] < 0:
            p[0] *= 1 + 0.25 * (p[2] / 0.17)
            p[1] *= 1 + 0.2 * (p[2] / 0.17)
        return p
    blob(0.075, 0.08, 0.16, shape=body_shape).save("crowBodyMesh")
    blob(0.055, 0.055, 0.062).save("crowHeadMesh")
    beak = lathe([(0.0, 0.003, 0.003), (0.02, 0.012, 0.009), (0.055, 0.017, 0.013), (0.06, 0.001, 0.001)], 8)
    # The lathe stands along Y: lay it along +Z, its tip forward.
    beak.v = [[x, -z, y] for x, y, z in beak.v]
    beak.v = [[r4(x), r4(y), r4(z)] for x, y, z in beak.v]
    beak.t = [beak.t[i + k] for i in range(0, len(beak.t), 3) for k in (0, 2, 1)]
    beak.save("crowBeakMesh")
    eye = blob(0.009, 0.009, 0.006, rings=5, segs=8)
    Mesh().merge(eye, move=(-0.042, 0.015, 0.03)).merge(eye, move=(0.042, 0.015, 0.03)).save("crowEyesMesh")
    # A folded wing lies along the body's side, its tips past the tail; the spread one reaches out
    # along +X (the right wing; the left is mirrored), its primaries fingered at the tip.
    folded = sheet([[0, 0.03, 0.08], [0.02, 0.0, 0.06], [0.025, -0.04, -0.06], [0.015, -0.03, -0.22],
                    [0.0, 0.02, -0.2], [0.0, 0.05, -0.02]], thickness=0.006)
    folded.save("crowWingFoldedRMesh")
    Mesh().merge(folded, mirror_x=True).save("crowWingFoldedLMesh")
    spread = [[0, 0, 0.05], [0.12, 0.01, 0.06], [0.24, 0.02, 0.03], [0.33, 0.02, -0.01]]
    for k in range(5):  # the fingers of the primaries
        x = 0.34 - 0.035 * k
        spread += [[x + 0.03, 0.02, -0.04 - 0.015 * k], [x, 0.02, -0.07 - 0.012 * k]]
    spread += [[0.16, 0.01, -0.12], [0.06, 0.0, -0.1], [0, 0, -0.06]]
    wing = sheet(spread, thickness=0.005)
    wing.save("crowWingSpreadRMesh")
    Mesh().merge(wing, mirror_x=True).save("crowWingSpreadLMesh")
    sheet([[0, 0, 0], [0.05, -0.01, -0.13], [0.02, -0.012, -0.15], [-0.02, -0.012, -0.15], [-0.05, -0.01, -0.13]],
          thickness=0.004).save("crowTailMesh")
    leg = Mesh()
    for x in (-0.03, 0.03):
        leg.merge(tube([[x, 0.1, -0.01], [x, 0.05, 0.0], [x, 0.0, 0.01]], [0.007, 0.006, 0.005], 5))
        for dx, dz in ((0, 0.04), (-0.015, 0.03), (0.015, 0.03), (0, -0.025)):
            leg.merge(tube([[x, 0.0, 0.01], [x + dx, 0.0, 0.01 + dz]], [0.004, 0.002], 4))
    leg.save("crowLegsMesh")


def crow_figure(flying):
    CROW_JOINTS.clear()
    CROW_JOINTS["Body"] = ([0, 0.14 if not flying else 0.0, 0], [-22 if not flying else 0, 0, 0])
    CROW_JOINTS["Body/Head"] = ([0, 0.08, 0.12], [18 if not flying else 5, 0, 0])
    CROW_JOINTS["Body/WingL"] = ([-0.06, 0.04, 0.04], [0, 0, 0])
    CROW_JOINTS["Body/WingR"] = ([0.06, 0.04, 0.04], [0, 0, 0])
    CROW_JOINTS["Body/Tail"] = ([0, 0.0, -0.15], [10 if not flying else -5, 0, 0])
    wing = "Spread" if flying else "Folded"
    head = joint("Head", *CROW_JOINTS["Body/Head"], [
        part("HeadShape", "crowFeather", "crowHeadMesh"),
        part("Beak", "crowBeak", "crowBeakMesh", pos=[0, -0.005, 0.045]),
        part("Eyes", "crowEye", "crowEyesMesh")])
    children = [part("BodyShape", "crowFeather", "crowBodyMesh"), head,
                joint("WingL", *CROW_JOINTS["Body/WingL"], [part("Wing", "crowWing", f"crowWing{wing}LMesh")]),
                joint("WingR", *CROW_JOINTS["Body/WingR"], [part("Wing", "crowWing", f"crowWing{wing}RMesh")]),
                joint("Tail", *CROW_JOINTS["Body/Tail"], [part("TailShape", "crowWing", "crowTailMesh")])]
    body = joint("Body", *CROW_JOINTS["Body"], children)
    kids = [body]
    if not flying:
        kids.append(part("Legs", "crowBeak", "crowLegsMesh", pos=[0, 0, 0]))
    return {"name": "CrowFlyingFigure" if flying else "CrowFigure", "children": kids}


def crow_clips():
    crow_figure(False)
    J = dict(CROW_JOINTS)
    idle = []
    for t, turn, tilt in [(0, 0, 0), (0.5, 35, 8), (1.1, 35, -6), (1.5, -25, 0), (2.1, -25, 10), (2.4, 0, 0)]:
        idle.append((t, {"Body/Head": turned(J, "Body/Head", dy=turn, dz=tilt),
                         "Body/Tail": turned(J, "Body/Tail", dx=3 * math.sin(t * 4))}))
    attack = []
    for i in range(13):
        t = i * 0.125
        up = i % 2 == 1
        attack.append((t, {"Body": moved(J, "Body", dy=0.03, dz=0.03, rot=[-5, 0, 0]),
                           "Body/Head": turned(J, "Body/Head", dx=30 if up else -10),
                           "Body/WingL": turned(J, "Body/WingL", dz=(70 if up else 20), dy=-30),
                           "Body/WingR": turned(J, "Body/WingR", dz=-(70 if up else 20), dy=30),
                           "Body/Tail": turned(J, "Body/Tail", dx=-25)}))
    peck = []
    for t, down in [(0, 0), (0.15, 1), (0.3, 0), (0.5, 0), (0.62, 1), (0.75, 0), (1.2, 0)]:
        peck.append((t, {"Body": moved(J, "Body", rot=[-22 + 55 * down, 0, 0]),
                         "Body/Head": turned(J, "Body/Head", dx=30 * down),
                         "Body/Tail": turned(J, "Body/Tail", dx=-30 * down)}))
    crow_figure(True)
    F = dict(CROW_JOINTS)
    flap = []
    for i in range(9):
        t = i / 8 * 0.32
        a = math.cos(2 * math.pi * i / 8)
        flap.append((t, {"Body/WingL": turned(F, "Body/WingL", dz=-50 * a), "Body/WingR": turned(F, "Body/WingR", dz=50 * a),
                         "Body": moved(F, "Body", dy=-0.02 * a)}))
    return [clip("CrowIdleClip", 2.4, "loop", J, idle),
            clip("CrowAttackClip", 1.5, "loop", J, attack, position_paths=("Body",)),
            clip("CrowPeck", 1.2, "loop", J, peck),
            clip("CrowFlap", 0.32, "loop", F, flap, position_paths=("Body",))]


# ---------------------------------------------------------------- the rat
# About 0.25 m of body and a 0.22 m tail; it faces +Z, its feet at the root.
RAT_JOINTS = {
    "Body": ([0, 0.06, 0], [0, 0, 0]),
    "Body/Head": ([0, 0.015, 0.1], [8, 0, 0]),
    "Body/Tail": ([0, -0.005, -0.12], [-10, 0, 0]),
    "Body/LegFL": ([-0.035, -0.03, 0.07], [0, 0, 0]),
    "Body/LegFR": ([0.035, -0.03, 0.07], [0, 0, 0]),
    "Body/LegBL": ([-0.04, -0.025, -0.06], [0, 0, 0]),
    "Body/LegBR": ([0.04, -0.025, -0.06], [0, 0, 0]),
}


def rat_meshes():
    def body_shape(th, ph, p):
        if p[2] < 0:  # a fat rump
            p[0] *= 1.15
            p[1] *= 1.1
        if p[1] < 0:
            p[1] *= 0.75
        return p
    blob(0.055, 0.05, 0.12, shape=body_shape).save("ratBodyMesh")

    def head_shape(th, ph, p):
        # Long and pointed to the nose.
        if p[2] > 0:
            f = 1 - 0.65 * (p[2] / 0.07)
            p[0] *= f
            p[1] *= 0.6 + 0.4 * f
        return p
    blob(0.035, 0.032, 0.07, shape=head_shape).save("ratHeadMesh")
    blob(0.007, 0.006, 0.006, rings=5, segs=8).save("ratNoseMesh")
    ear = sheet([[0, 0, 0], [0.018, 0.01, 0.0], [0.024, 0.03, -0.004], [0.012, 0.04, -0.006], [-0.004, 0.03, -0.004]],
                thickness=0.002)
    Mesh().merge(ear, move=(0.018, 0.02, 0.0)).merge(ear, move=(-0.018, 0.02, 0.0), mirror_x=True).save("ratEarsMesh")
    eye = blob(0.005, 0.005, 0.005, rings=4, segs=6)
    Mesh().merge(eye, move=(-0.021, 0.012, 0.03)).merge(eye, move=(0.021, 0.012, 0.03)).save("ratEyesMesh")
    pts = [[0, 0, 0]]
    for i in range(1, 9):
        t = i / 8
        pts.append([0.03 * math.sin(t * 3), -0.035 * t, -0.22 * t])
    tube(pts, [0.012 * (1 - 0.85 * i / 8) for i in range(9)], 6).save("ratTailMesh")
    tube([[0, 0, 0], [0, -0.02, 0.005], [0, -0.035, 0.015]], [0.01, 0.008, 0.006], 5).save("ratLegMesh")


def rat_figure():
    def leg(name):
        return joint(name, *RAT_JOINTS[f"Body/{name}"], [part("Paw", "ratSkin", "ratLegMesh")])
    head = joint("Head", *RAT_JOINTS["Body/Head"], [
        part("HeadShape", "ratBody", "ratHeadMesh"), part("Nose", "ratSkin", "ratNoseMesh", pos=[0, -0.004, 0.07]),
        part("Ears", "ratSkin", "ratEarsMesh"), part("Eyes", "ratEye", "ratEyesMesh")])
    body = joint("Body", *RAT_JOINTS["Body"], [
        part("BodyShape", "ratBody", "ratBodyMesh"), head,
        joint("Tail", *RAT_JOINTS["Body/Tail"], [part("TailShape", "ratSkin", "ratTailMesh")]),
        leg("LegFL"), leg("LegFR"), leg("LegBL"), leg("LegBR")])
    return {"name": "RatFigure", "children": [body]}


def rat_clips():
    J = RAT_JOINTS
    idle = []
    for t, sniff in [(0, 0), (0.15, 1), (0.3, 0), (0.45, 1), (0.6, 0), (1.2, 0)]:
        idle.append((t, {"Body/Head": turned(J, "Body/Head", dx=-10 * sniff, dy=8 * math.sin(t * 5)),
                         "Body/Tail": turned(J, "Body/Tail", dy=12 * math.sin(t * 5.2))}))
    run = []
    for i in range(9):
        t = i / 8 * 0.28
        a = math.cos(2 * math.pi * i / 8)
        run.append((t, {"Body": moved(J, "Body", dy=0.012 * abs(a), rot=[6 * a, 0, 0]),
                        "Body/Head": turned(J, "Body/Head", dx=-4 * a),
                        "Body/Tail": turned(J, "Body/Tail", dy=15 * a, dx=5),
                        "Body/LegFL": turned(J, "Body/LegFL", dx=40 * a), "Body/LegFR": turned(J, "Body/LegFR", dx=40 * a),
                        "Body/LegBL": turned(J, "Body/LegBL", dx=-40 * a), "Body/LegBR": turned(J, "Body/LegBR", dx=-40 * a)}))
    return [clip("RatIdle", 1.2, "loop", J, idle), clip("RatRun", 0.28, "loop", J, run, position_paths=("Body",))]


# ---------------------------------------------------------------- the ghost
# A girl in a long nightgown, 1.35 m, her dark hair hanging over her face; she floats a little
# above the floor. Her body (gown, arms, head) is one shape and her hair another, each with one
# material, which her apparition fades.
def ghost_meshes():
    prof = [(1.16, 0.04, 0.035), (1.13, 0.08, 0.05), (1.08, 0.15, 0.08), (0.98, 0.16, 0.09), (0.85, 0.13, 0.085),
            (0.7, 0.14, 0.1), (0.5, 0.19, 0.15), (0.3, 0.24, 0.2), (0.12, 0.28, 0.24), (0.02, 0.3, 0.26)]

    def ragged(a, k):
        return 1.0 + (0.05 * math.sin(a * 7) + 0.03 * math.sin(a * 11 + 2) if k == len(prof) - 1 else 0.0)
    body = lathe(prof, 24, ragged, bottom=False)  # the hem hangs open over her mist
    # The hem frays: every other vertex of the last row hangs lower.
    last = len(body.v) - 1 - 24
    for i in range(24):
        body.v[last + i][1] = r4(body.v[last + i][1] - (0.06 if i % 2 else 0.0))
    for s in (-1, 1):
        body.merge(tube(arc([s * 0.15, 1.06, 0.0], [s * 0.2, 0.58, 0.06], [s * 0.03, 0, 0.02]),
                        [0.04, 0.038, 0.034, 0.03, 0.027, 0.025, 0.022], 8))
        body.merge(blob(0.025, 0.05, 0.02, rings=6, segs=8), move=(s * 0.2, 0.53, 0.07))
    body.merge(tube([[0, 1.12, 0], [0, 1.2, 0.005]], [0.035, 0.035], 8))
    body.merge(blob(0.085, 0.11, 0.095), move=(0, 1.3, 0.01))
    body.save("ghostBodyMesh")
    hair = Mesh()
    cols = []
    segs = 30
    for j in range(segs + 1):
        ph = -math.pi + 2 * math.pi * j / segs  # 0 at the face
        front = math.cos(ph)
        col = []
        for i in range(6):  # over the crown
            th = 0.1 + 1.2 * i / 5
            col.append([0.095 * math.sin(th) * math.sin(ph), 1.3 + 0.118 * math.cos(th),
                        0.01 + 0.105 * math.sin(th) * math.cos(ph)])
        x0, y0, z0 = col[-1]
        length = (0.45 if front > 0.3 else 0.6) * (1 + 0.12 * math.sin(j * 2.7))
        for i in range(1, 9):  # hanging straight down, over her face too
            t = i / 8
            col.append([x0 * (1 + 0.3 * t), y0 - length * t, z0 * (1 + 0.2 * t) + (0.02 * t if front > 0 else 0)])
        cols.append(col)
    idx = [[hair.vert(p) for p in col] for col in cols]
    for a, b in zip(idx, idx[1:]):
        for i in range(len(a) - 1):
            hair.quad(a[i], b[i], b[i + 1], a[i + 1])
            hair.quad(a[i], a[i + 1], b[i + 1], b[i])  # seen from inside as well
    hair.save("ghostHairMesh")


def ghost_figure():
    return {"name": "GhostFigure", "children": [joint("Float", [0, 0.15, 0], [0, 0, 0], [
        part("GhostBody", "ghostBody", "ghostBodyMesh"), part("GhostHair", "ghostHair", "ghostHairMesh")])]}


def ghost_clips():
    J = {"Float": ([0, 0.15, 0], [0, 0, 0])}
    poses = [(t, {"Float": ([0, 0.15 + 0.05 * math.sin(2 * math.pi * t / 3.0), 0], [0, 6 * math.sin(math.pi * t / 3.0), 0])})
             for t in [i * 0.375 for i in range(17)]]
    return [clip("GhostFloat", 6.0, "loop", J, poses, position_paths=("Float",))]


# ---------------------------------------------------------------- their things
def things_meshes():
    # The crow's bowl and the spider's plate: low bodies of revolution with a hollow.
    # Their profiles run from the outer rim down and back up the inside; the hollow stays open.
    lathe([(0.07, 0.14, 0.14), (0.075, 0.15, 0.15), (0.0, 0.11, 0.11), (0.005, 0.06, 0.06), (0.005, 0.0, 0.0),
           (0.005, 0.06, 0.06), (0.05, 0.12, 0.12)], 24, bottom=False).save("seedBowlMesh")
    lathe([(0.02, 0.17, 0.17), (0.025, 0.18, 0.18), (0.0, 0.12, 0.12), (0.004, 0.1, 0.1), (0.004, 0.0, 0.0),
           (0.004, 0.1, 0.1), (0.012, 0.15, 0.15)], 24, bottom=False).save("plateMesh")
    # A pile of seed, a lump of meat.
    blob(0.09, 0.025, 0.09, rings=6, segs=12, shape=lambda th, ph, p: scale(p, 1 + 0.15 * math.sin(ph * 5) * math.sin(th))
         ).save("seedPileMesh")
    blob(0.1, 0.035, 0.07, rings=8, segs=12, shape=lambda th, ph, p: scale(p, 1 + 0.12 * math.sin(ph * 3 + 1))
         ).save("meatMesh")
    # A web in a corner: threads from the corner out along two walls and the ceiling, and the
    # spiral across them, each a thin strip. In the corner's frame: the threads fan over -X..+Z.
    web = Mesh()
    spokes = [(math.cos(a), math.sin(a)) for a in [i * math.pi / 2 / 6 for i in range(7)]]
    w = 0.006

    def strip(p0, p1):
        d = norm(sub(p1, p0))
        side = norm(cross(d, [0, 1, 0])) if abs(d[1]) < 0.9 else [1, 0, 0]
        a, b = add(p0, scale(side, w)), add(p0, scale(side, -w))
        c, e = add(p1, scale(side, -w)), add(p1, scale(side, w))
        ids = [web.vert(p) for p in (a, b, c, e)]
        web.quad(*ids)
        web.quad(ids[0], ids[3], ids[2], ids[1])
    for sx, sz in spokes:
        strip([0, 0, 0], [-0.7 * sx, -0.15 * sx * sz, 0.7 * sz])
    for k in range(1, 6):
        r = 0.12 * k
        ring = [[-r * sx, -0.15 * r * sx * sz / 0.7, r * sz] for sx, sz in spokes]
        for p0, p1 in zip(ring, ring[1:]):
            strip(p0, p1)
    web.save("spiderWebMesh")
    # A cradle's rocker: a flat bow of wood, its ends turned up.
    rocker = Mesh()
    rows = []
    for i in range(13):
        t = -1 + 2 * i / 12
        x = 0.55 * t
        y = 0.06 * t * t
        rows.append([rocker.vert([x, y, -0.02]), rocker.vert([x, y + 0.06, -0.02]),
                     rocker.vert([x, y + 0.06, 0.02]), rocker.vert([x, y, 0.02])])
    rocker.rings(rows)
    rocker.fan(rows[0], [-0.55, 0.09, 0], flip=True)
    rocker.fan(rows[-1], [0.55, 0.09, 0])
    rocker.save("cradleRockerMesh")


MATERIALS.update({
    "spiderWeb": {"color": [0.85, 0.85, 0.8, 0.35], "shader": "Unlit/Transparent"},
    "seed": {"color": [0.72, 0.6, 0.34, 1]},
    "meat": {"color": [0.55, 0.12, 0.1, 1]},
    "plateChina": {"color": [0.8, 0.78, 0.72, 1]},
    "bowlTin": {"color": [0.45, 0.46, 0.48, 1]},
})


# ---------------------------------------------------------------- writing
def write_json(path, obj, comment=None):
    with open(path, "w") as f:
        if comment:
            obj = dict({"comment": comment}, **obj)
        json.dump(obj, f)
        f.write("\n")


def main():
    spider_meshes()
    crow_meshes()
    rat_meshes()
    ghost_meshes()
    things_meshes()
    os.makedirs(os.path.join(ROOT, "meshes"), exist_ok=True)
    for name, mesh in MESHES.items():
        write_json(os.path.join(ROOT, "meshes", name + ".json"), mesh)
    for name, m in MATERIALS.items():
        write_json(os.path.join(ROOT, "materials", name + ".json"), m, "Written by scripts/art/gen_creatures.py.")
    templates = [spider_figure(), crow_figure(False), crow_figure(True), rat_figure(), ghost_figure()]
    with open(os.path.join(ROOT, "templates", "creature_figures.json"), "w") as f:
        f.write('{"comment": "Generated by scripts/art/gen_creatures.py: the figures of the spider, the crow, the rat '
                'and the ghost.",\n "templates": [\n')
        f.write(",\n".join("  " + json.dumps(t) for t in templates) + "\n ]}\n")
    spider_figure()
    clips = spider_clips() + crow_clips() + rat_clips() + ghost_clips()
    with open(os.path.join(ROOT, "clips", "creature_figures.json"), "w") as f:
        f.write('{"comment": "Generated by scripts/art/gen_creatures.py: the clips that move the creatures\' figures.",\n'
                ' "clips": [\n')
        f.write(",\n".join("  " + json.dumps(c) for c in clips) + "\n ]}\n")
    print("%d meshes, %d materials, %d figures, %d clips" % (len(MESHES), len(MATERIALS), len(templates), len(clips)))


if __name__ == "__main__":
    main()

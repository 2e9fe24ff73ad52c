#!/usr/bin/env python3
"""Hexla's figure and her clips, from one description of her joints and parts.

Writes:
  assets/templates/hexla_figure.json   the template "HexlaFigure": her body of parts under a
                                        root "Body" (hips with the skirt and the legs, spine with
                                        the bodice, neck, head with its face and hair, arms with
                                        the club and the lantern)
  assets/meshes/hexla*.json            her smooth parts: the lathed bodice and skirt, tapered
                                        sleeves, arms, legs and shoes, hands with long fingers,
                                        the head with its sockets, nose and brow, hanging hair,
                                        the eyes and the teeth
  assets/clips/hexla.json               "Walk", "idle", "Look", "lookBed", "Hit", "Hit_d1",
                                        "arrowHit", "freezeTrap", "pepperHit"
  assets/scenes/Scene/figure.json       puts a copy of the figure under HexlaParent/animationHolder

Her clips move the joints of the figure (paths from the animated object, "Body/Hips/..."), and
each clip keys every joint so that a cross-fade from any clip leaves no joint where the last one
put it. The walk calls "step" as each heel strikes. The skirt hangs from the hips, not from the
spine, so that it stays round the legs as she bends; it is wide enough that no pose of the walk
brings a leg through it. The knocked-out bodies and the statue can be built from the same PARTS
and JOINTS (their parts carry the same names: Dress, Skirt, Hair, Eyes, Tand, Bat, LegL, LegR,
Head, ArmL, ArmR).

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
    ("Body/Hips/Spine/ArmL", [-0.25, 0.62, 0], [0, 0, -5]),
    ("Body/Hips/Spine/ArmL/ElbowL", [0, -0.36, 0], [-10, 0, 0]),
    ("Body/Hips/Spine/ArmR", [0.25, 0.62, 0], [0, 0, 5]),
    ("Body/Hips/Spine/ArmR/ElbowR", [0, -0.36, 0], [-10, 0, 0]),
    # The skirt is no joint, but her clips move it too: it tilts and gathers as she kneels.
    ("Body/Hips/Skirt", [0, 0, 0], [0, 0, 0]),
    ("Body/Hips/LegL", [-0.1, 0, 0], [0, 0, 0]),
    ("Body/Hips/LegL/KneeL", [0, -0.56, 0], [4, 0, 0]),
    ("Body/Hips/LegR", [0.1, 0, 0], [0, 0, 0]),
    ("Body/Hips/LegR/KneeR", [0, -0.56, 0], [4, 0, 0]),
]
REST = {p: (pos, rot) for p, pos, rot in JOINTS}

# ---------------------------------------------------------------- meshes
MESHES = {}  # name -> {"vertices", "triangles"}


def r4(v):
    return round(v, 4)


class Mesh:
    def __init__(self):
        self.v, self.t = [], []

    def vert(self, p):
        self.v.append([r4(p[0]), r4(p[1]), r4(p[2])])
        return len(self.v) - 1

    def tri(self, a, b, c):
        self.t += [a, b, c]

    def quad(self, a, b, c, d):
        self.tri(a, b, c)
        self.tri(a, c, d)

    def grid(self, rows, closed=True):
        """Joins rows of vertex indices (each row a ring or a strip) into quads."""
        for r0, r1 in zip(rows, rows[1:]):
            n = len(r0)
            for i in range(n if closed else n - 1):
                j = (i + 1) % n
                self.quad(r0[i], r0[j], r1[j], r1[i])

    def cap(self, ring, centre):
        c = self.vert(centre)
        for i in range(len(ring)):
            self.tri(c, ring[i], ring[(i + 1) % len(ring)])

    def add(self, other, move=(0, 0, 0), mirror_x=False):
        base = len(self.v)
        for x, y, z in other.v:
            self.vert([(-x if mirror_x else x) + move[0], y + move[1], z + move[2]])
        self.t += [i + base for i in other.t]

    def save(self, name):
        MESHES[name] = {"vertices": self.v, "triangles": self.t}


def lathe(profile, sides=20, wobble=None, centre=(0, 0)):
    """A body of revolution about Y: profile rows (y, radius across, radius front to back[, z
    shift]), top first; closed at both ends. `wobble(angle, row)` scales a row's radius."""
    m = Mesh()
    rows = []
    for k, row in enumerate(profile):
        y, rx, rz = row[0], row[1], row[2]
        dz = row[3] if len(row) > 3 else 0.0
        ring = []
        for i in range(sides):
            a = 2 * math.pi * i / sides
            f = wobble(a, k) if wobble else 1.0
            ring.append(m.vert([centre[0] + rx * f * math.sin(a), y, centre[1] + dz + rz * f * math.cos(a)]))
        rows.append(ring)
    m.grid(rows)
    m.cap(rows[0], [centre[0], profile[0][0], centre[1]])
    m.cap(rows[-1], [centre[0], profile[-1][0], centre[1]])
    return m


def limb(length, r_top, r_bottom, sides=14, bulge=0.0):
    """A tapered limb hanging down -Y from its joint, rounded at both ends."""
    prof = [(0.02, r_top * 0.55, r_top * 0.55), (0.0, r_top * 0.92, r_top * 0.92)]
    for i in range(1, 8):
        t = i / 8
        r = r_top + (r_bottom - r_top) * t + bulge * math.sin(math.pi * t)
        prof.append((-length * t, r, r))
    prof += [(-length, r_bottom, r_bottom), (-length - 0.02, r_bottom * 0.6, r_bottom * 0.6)]
    return lathe(prof, sides)


def bodice():
    # From the neckline down to just past the hip joint, where the skirt takes over; she is thin
    # and stooped, her shoulders narrow and sloping.
    prof = [(0.79, 0.045, 0.04, 0.01), (0.77, 0.07, 0.06, 0.01), (0.72, 0.16, 0.1, 0.0), (0.67, 0.235, 0.125),
            (0.6, 0.245, 0.135), (0.54, 0.225, 0.14), (0.48, 0.2, 0.14, 0.01), (0.38, 0.175, 0.125, 0.01), (0.27, 0.15, 0.105),
            (0.17, 0.14, 0.1), (0.07, 0.165, 0.115), (-0.02, 0.195, 0.135), (-0.07, 0.2, 0.14)]
    return lathe(prof, 24)


def skirt():
    # A long bell to a ragged hem 0.17 m above the floor: wide enough at every height that a
    # striding leg stays inside it.
    prof = [(0.1, 0.17, 0.12), (0.0, 0.215, 0.16), (-0.2, 0.275, 0.22), (-0.45, 0.35, 0.3),
            (-0.7, 0.42, 0.37), (-0.9, 0.47, 0.42), (-0.98, 0.49, 0.44)]
    def ragged(a, k):
        if k < len(prof) - 1:
            return 1.0
        return 1.0 + 0.03 * math.sin(a * 7) + 0.02 * math.sin(a * 13 + 1)
    m = lathe(prof, 32, ragged)
    # The hem's rim hangs unevenly: lower every other vertex of the last ring a little.
    ring0 = len(m.v) - 2 - 32
    for i in range(32):
        m.v[ring0 + i][1] = r4(m.v[ring0 + i][1] - (0.035 if i % 2 else 0.0) - 0.02 * math.sin(i * 1.7))
    return m


def head():
    """Her head as a deformed ellipsoid facing +Z: a long narrow skull, a pointed chin, deep eye
    sockets under a heavy brow, sunken cheeks and a long nose."""
    rx, ry, rz = 0.105, 0.14, 0.12
    m = Mesh()
    rings, segs = 22, 32
    rows = []

    def g(x, s):
        return math.exp(-x * x / (2 * s * s))

    for i in range(1, rings):
        th = math.pi * i / rings  # from the top
        row = []
        for j in range(segs):
            ph = 2 * math.pi * j / segs  # 0 at the face (+Z)
            dx, dy, dz = math.sin(th) * math.sin(ph), math.cos(th), math.sin(th) * math.cos(ph)
            x, y, z = rx * dx, ry * dy, rz * dz
            front = max(0.0, dz)
            # The jaw narrows to the chin; the chin juts a little.
            if dy < 0:
                x *= 1 - 0.32 * (-dy) ** 1.5
                z += 0.02 * front * g(dy + 0.85, 0.12)
            # Eye sockets: two hollows either side of the nose, under the brow.
            for ex in (-0.42, 0.42):
                z -= 0.026 * front * g(dx - ex, 0.17) * g(dy - 0.12, 0.13)
            # The brow ridge over them, and sunken cheeks below.
            z += 0.012 * front * g(dy - 0.32, 0.08) * g(dx, 0.55)
            z -= 0.012 * front * g(dy + 0.3, 0.15) * (g(dx - 0.55, 0.15) + g(dx + 0.55, 0.15))
            # A long, thin nose down the middle of the face.
            z += 0.035 * front * g(dx, 0.07) * g(dy + 0.05, 0.17) * (1 - 0.5 * max(0.0, dy))
            row.append(m.vert([x, y, z]))
        rows.append(row)
    m.grid(rows)
    m.cap(rows[0], [0, ry, 0])
    m.cap(rows[-1], [0, -ry * 0.96, 0.02])
    return m


TILT = 14  # degrees her head leans forward at rest: the spine's 6 and the neck's 8


def hair():
    """Long lank hair over the crown, parted over the brow and hanging to below the shoulders at
    the back and to the jaw at the sides, in uneven locks. Head space, +Z the face."""
    m = Mesh()
    segs, cap_rows, hang_rows = 40, 9, 10
    rx, ry, rz = 0.118, 0.152, 0.132
    columns = []
    for j in range(segs + 1):
        ph = -math.pi + 2 * math.pi * j / segs  # 0 at the face
        front = math.cos(ph)
        # The hairline: low on the brow, the face left open; the locks hang longest at the back.
        top_th = 0.0
        end_th = 0.62 if front > 0.55 else (1.35 if front > 0.2 else 1.6)
        length = 0.05 if front > 0.55 else (0.16 + 0.3 * (1 - front) / 0.8)
        length *= 1.0 + 0.15 * math.sin(j * 2.3) + 0.08 * math.sin(j * 5.1)
        lock = 1.0 + 0.06 * math.sin(j * 3.0)  # locks stand a little proud of each other
        col = []
        for i in range(cap_rows + 1):
            th = top_th + (end_th - top_th) * i / cap_rows
            dx, dy, dz = math.sin(th) * math.sin(ph), math.cos(th), math.sin(th) * math.cos(ph)
            col.append([rx * dx * lock, ry * dy + 0.008, rz * dz * lock - 0.005])
        # Hanging down from where the cap ends, drifting a little outwards over the shoulders.
        # The head is tilted forward on her stooped neck (TILT): the locks lean the other way
        # in its space, so that they hang straight down in the room.
        x0, y0, z0 = col[-1]
        lean = math.tan(math.radians(TILT))
        for i in range(1, hang_rows + 1):
            t = i / hang_rows
            spread = 1.0 + 0.35 * t * t * (1 - max(0.0, front))
            drop = length * t
            col.append([x0 * spread, y0 - drop, z0 * spread + lean * drop])
        columns.append(col)
    idx = [[m.vert(p) for p in col] for col in columns]
    for a, b in zip(idx, idx[1:]):
        for i in range(len(a) - 1):
            m.quad(a[i], b[i], b[i + 1], a[i + 1])
    return m


def eyes():
    """Two glowing almond eyes, slanted, each with a dark slit of a pupil drawn by the socket
    behind showing through its middle. At the eyes' own origin: x across, +Z out of the face."""
    m = Mesh()
    for cx in (-0.045, 0.045):
        slant = 0.18 if cx > 0 else -0.18
        ring = []
        centre = m.vert([cx, 0.0, 0.012])
        for i in range(16):
            a = 2 * math.pi * i / 16
            x, y = 0.024 * math.cos(a), 0.011 * math.sin(a) * (1.0 if math.sin(a) > 0 else 0.8)
            y += slant * x
            ring.append(m.vert([cx + x, y, 0.004 * (1 - abs(math.cos(a)))]))
        for i in range(16):
            m.tri(centre, ring[i], ring[(i + 1) % 16])
    return m


def teeth():
    """A crooked row of long teeth along the mouth's curve."""
    m = Mesh()
    n = 9
    for k in range(n):
        x = -0.04 + 0.08 * k / (n - 1)
        w = 0.0045
        z = 0.006 - 0.5 * x * x * 6
        drop = 0.016 + 0.008 * math.sin(k * 2.1) ** 2
        tip = m.vert([x + 0.002 * math.sin(k * 3), -drop, z + 0.002])
        a, b = m.vert([x - w, 0.0, z]), m.vert([x + w, 0.0, z])
        c = m.vert([x, 0.0, z + 0.004])
        m.tri(a, b, tip)
        m.tri(a, c, tip)
        m.tri(c, b, tip)
    return m


def hand():
    """Her right hand hanging down -Y, palm to the body (-X): a narrow palm and five long, bony
    fingers, a little curled."""
    m = Mesh()
    palm = [(0.01, 0.018, 0.03), (-0.02, 0.02, 0.04), (-0.05, 0.018, 0.042), (-0.08, 0.015, 0.038),
            (-0.09, 0.012, 0.032)]
    m.add(lathe(palm, 14))
    for k, (z, ln) in enumerate([(-0.027, 0.085), (-0.009, 0.1), (0.009, 0.105), (0.026, 0.092)]):
        f = Mesh()
        rows = []
        segs = 6
        for i in range(segs + 1):
            t = i / segs
            curl = 0.35 * t * t  # radians, towards the palm
            y = -0.085 - ln * math.sin(0.5 * math.pi * t) * (1 - 0.15 * t)
            x = -0.045 * curl
            r = 0.0075 * (1 - 0.45 * t) + (0.002 if i in (2, 4) else 0)  # knuckles
            ring = []
            for q in range(6):
                a = 2 * math.pi * q / 6
                ring.append(f.vert([x + r * math.sin(a), y, z + r * math.cos(a)]))
            rows.append(ring)
        f.grid(rows)
        f.cap(rows[-1], [x, y - 0.004, z])
        m.add(f)
    thumb = Mesh()
    rows = []
    for i in range(6):
        t = i / 5
        ring = []
        cx, cy, cz = -0.012 - 0.02 * t, -0.02 - 0.055 * t, 0.04 + 0.012 * t
        r = 0.008 * (1 - 0.4 * t)
        for q in range(6):
            a = 2 * math.pi * q / 6
            ring.append(thumb.vert([cx + r * math.sin(a), cy, cz + r * math.cos(a)]))
        rows.append(ring)
    thumb.grid(rows)
    m.add(thumb)
    return m


def shoe():
    """A pointed old shoe, its heel under the ankle."""
    prof = [(0.06, 0.05, 0.05), (0.03, 0.055, 0.1, 0.04), (0.0, 0.05, 0.13, 0.06), (-0.03, 0.045, 0.13, 0.06)]
    return lathe(prof, 16)


def build_meshes():
    bodice().save("hexlaDressMesh")
    skirt().save("hexlaSkirtMesh")
    head().save("hexlaHeadMesh")
    hair().save("hexlaHairMesh")
    eyes().save("hexlaEyes")
    teeth().save("hexlaTeethMesh")
    limb(0.36, 0.068, 0.058, bulge=0.008).save("hexlaSleeveMesh")
    limb(0.34, 0.048, 0.03, bulge=0.004).save("hexlaForeArmMesh")
    limb(0.56, 0.08, 0.058, bulge=0.01).save("hexlaThighMesh")
    limb(0.54, 0.058, 0.03, bulge=0.012).save("hexlaShinMesh")
    hand().save("hexlaHandMesh")
    left = Mesh()
    left.add(hand(), mirror_x=True)
    left.save("hexlaHandLMesh")
    shoe().save("hexlaShoeMesh")
    limb(0.12, 0.045, 0.05).save("hexlaNeckMesh")


# ---------------------------------------------------------------- the figure
def part(name, shape, material, pos, scale=None, rot=None, children=None, components=None, mesh=None):
    comps = []
    if mesh:
        comps.append({"type": "MeshFilter", "mesh": mesh})
        comps.append({"type": "MeshRenderer", "shape": "mesh", "materials": [material]})
    elif shape:
        comps.append({"type": "MeshRenderer", "shape": shape, "materials": [material]})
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
    hand = [part("Hand" + side, None, "hexlaSkin", [0, -0.34, 0.0], mesh="hexlaHand" + ("L" if side == "L" else "") + "Mesh")]
    if side == "R":
        # The club she strikes with, held in the fingers along the forearm's line.
        hand.append(part("Bat", "capsule", "furniture", [0, -0.6, 0.04], [0.065, 0.3, 0.065], rot=[-8, 0, 0]))
    else:
        # A lantern: its glass glows and its light shows her coming down a dark corridor.
        hand.append({"name": "Lantern", "position": [0, -0.5, 0.04], "children": [
            part("LanternCage", "box", "lanternIron", [0, 0, 0], [0.13, 0.2, 0.13]),
            part("LanternGlass", "box", "lanternGlass", [0, 0, 0], [0.1, 0.14, 0.14]),
            {"name": "LanternLight", "position": [0, 0, 0.1],
             "components": [{"type": "Light", "lightType": "point", "color": [1.0, 0.66, 0.35, 1],
                             "intensity": 0.9, "range": 4.5}]}]})
    return joint("Body/Hips/Spine/Arm" + side, [
        part("UpperArm" + side, None, "hexlaDress", [0, 0, 0], mesh="hexlaSleeveMesh"),
        joint("Body/Hips/Spine/Arm" + side + "/Elbow" + side, [
            part("ForeArm" + side, None, "hexlaSkin", [0, 0, 0], mesh="hexlaForeArmMesh")] + hand)])


def leg(side):
    return joint("Body/Hips/Leg" + side, [
        part("Thigh" + side, None, "hexlaSkin", [0, 0, 0], mesh="hexlaThighMesh"),
        joint("Body/Hips/Leg" + side + "/Knee" + side, [
            part("Shin" + side, None, "hexlaSkin", [0, 0, 0], mesh="hexlaShinMesh"),
            part("Foot" + side, None, "lanternIron", [0, -0.59, 0], mesh="hexlaShoeMesh")])])


def figure():
    # The head and its features are in metres about the head's centre; the face looks along +Z.
    face = [
        part("Hair", None, "hexlaHair", [0, 0, 0], mesh="hexlaHairMesh"),
        part("SocketL", "sphere", "hexlaMouth", [-0.044, 0.018, 0.094], [0.052, 0.036, 0.03], rot=[0, 0, -8]),
        part("SocketR", "sphere", "hexlaMouth", [0.044, 0.018, 0.094], [0.052, 0.036, 0.03], rot=[0, 0, 8]),
        part("Eyes", None, "hexlaEyes", [0, 0.018, 0.104], mesh="hexlaEyes"),
        part("PupilL", "sphere", "hexlaMouth", [-0.045, 0.013, 0.116], [0.006, 0.016, 0.004]),
        part("PupilR", "sphere", "hexlaMouth", [0.045, 0.023, 0.116], [0.006, 0.016, 0.004]),
        part("Mouth", "sphere", "hexlaMouth", [0, -0.082, 0.1], [0.075, 0.028, 0.03]),
        part("Tand", None, "hexlaTeeth", [0, -0.072, 0.108], mesh="hexlaTeethMesh"),
    ]
    head = part("Head", None, "hexlaSkin", [0, 0.19, 0.02], mesh="hexlaHeadMesh", children=face)
    spine = joint("Body/Hips/Spine", [
        part("Dress", None, "hexlaDress", [0, 0, 0], mesh="hexlaDressMesh"),
        joint("Body/Hips/Spine/Neck", [
            part("NeckPart", None, "hexlaSkin", [0, 0.09, 0], mesh="hexlaNeckMesh"), head]),
        arm("L"), arm("R")])
    hips = joint("Body/Hips", [spine, part("Skirt", None, "hexlaDress", [0, 0, 0], mesh="hexlaSkirtMesh"),
                               leg("L"), leg("R")])
    # The template is the body itself: a copy named "Body" under the animated object gives the
    # joints their paths "Body/Hips/...".
    return {"name": "HexlaFigure", "layer": "Hexla", "children": [hips]}


# ---------------------------------------------------------------- clips
SCALED = {"Body/Hips/Skirt"}  # the paths whose scale the clips key


def clip(name, length, wrap, poses, events=()):
    """poses: list of (time, {path: (position or None, rotation[, scale])}) giving the joints
    that differ from the rest pose; every joint is keyed at every pose time."""
    tracks = []
    for path, pos, rot in JOINTS:
        rk, pk, sk = [], [], []
        for t, pose in poses:
            entry = pose.get(path, (None, None))
            p, r = entry[0], entry[1]
            sc = entry[2] if len(entry) > 2 else [1, 1, 1]
            r = r if r is not None else rot
            p = p if p is not None else pos
            rk.append([round(t, 4)] + [round(v, 3) for v in r])
            pk.append([round(t, 4)] + [round(v, 4) for v in p])
            sk.append([round(t, 4)] + [round(v, 4) for v in sc])
        track = {"path": path, "rotation": rk}
        if path == "Body/Hips":
            track["position"] = pk
        if path in SCALED:
            track["scale"] = sk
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
SK = "Body/Hips/Skirt"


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
        swing = 16 * math.cos(ph)               # the left leg forward (negative) at the strike
        # A knee folds while its leg swings forward under the skirt, most as it passes the other.
        lift_l = max(0.0, -math.sin(ph)) ** 1.5
        lift_r = max(0.0, math.sin(ph)) ** 1.5
        bob = -0.035 * abs(math.cos(ph)) + 0.015
        poses.append((t, {
            H: hips(dy=bob, ry=4 * math.cos(ph)),
            LL: rot(LL, dx=-swing), LR: rot(LR, dx=swing),
            KL: rot(KL, dx=32 * lift_l), KR: rot(KR, dx=32 * lift_r),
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
    # She kneels and bows to look under a bed: the skirt tips forward over her thighs and
    # gathers up, so that it neither sinks into the floor nor lets a knee through.
    down = {H: hips(dy=-0.55, dz=-0.1), S: rot(S, dx=72), N: rot(N, dx=-48, dz=28),
            SK: (None, [-50, 0, 0], [1.08, 0.52, 1.12]),
            LL: rot(LL, dx=-68), LR: rot(LR, dx=-58), KL: rot(KL, dx=105), KR: rot(KR, dx=95),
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
    build_meshes()
    for name, mesh in sorted(MESHES.items()):
        with open(os.path.join(ROOT, "meshes", name + ".json"), "w") as f:
            json.dump(mesh, f, separators=(",", ":"))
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
    print("figure, %d meshes, clips" % len(MESHES))

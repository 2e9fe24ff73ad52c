#!/usr/bin/env python3
"""Writes the HUD's pictures to assets/textures/: the button icons (white symbols with a dark
edge on a see-through disc, so that they read over a dark room and a lit one alike), the stick
and its ring, the look pad, the crosshair, the menu's bear trap and play button, and the
full-screen overlays (blood for the stuck,
hit and bitten hurts, the old blood of the late mornings and the cut-scenes, the frost of the
freeze). Overlays are clear in the middle, so the view shows through them.

    python3 scripts/art/gen_hud.py [OUT_DIR]
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixels import Fractal, clamp01, new_image, write_png  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                                         "assets", "textures")


# ---------------------------------------------------------------- signed distances (units: 0..1)
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, w):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - w / 2


def seg(ax, ay, bx, by, w):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - w / 2
    return d


def box(cx, cy, hw, hh, r=0.0):
    def d(x, y):
        qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d


def poly(points):
    def d(x, y):
        best = 9.0
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(px - vx * t, py - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -best if inside else best
    return d


def union(*fs):
    return lambda x, y: min(f(x, y) for f in fs)


def minus(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def arrow(x0, y0, x1, y1, w=0.07, head=0.12):
    ang = math.atan2(y1 - y0, x1 - x0)
    lx, ly = x1 - math.cos(ang) * head * 0.8, y1 - math.sin(ang) * head * 0.8
    hx, hy = -math.sin(ang) * head, math.cos(ang) * head
    return union(seg(x0, y0, lx, ly, w),
                 poly([(x1, y1), (lx + hx, ly + hy), (lx - hx, ly - hy)]))


def figure_standing(cx):
    return union(circle(cx, 0.74, 0.07), seg(cx, 0.62, cx, 0.4, 0.1), seg(cx, 0.4, cx - 0.07, 0.2, 0.07),
                 seg(cx, 0.4, cx + 0.07, 0.2, 0.07), seg(cx, 0.58, cx - 0.1, 0.42, 0.06), seg(cx, 0.58, cx + 0.1, 0.42, 0.06))


def figure_crouching(cx):
    return union(circle(cx + 0.06, 0.56, 0.07), seg(cx + 0.03, 0.46, cx - 0.06, 0.34, 0.1),
                 seg(cx - 0.06, 0.34, cx + 0.08, 0.28, 0.07), seg(cx + 0.08, 0.28, cx + 0.02, 0.2, 0.07),
                 seg(cx + 0.0, 0.42, cx + 0.12, 0.34, 0.06))


def bed(y):
    return union(box(0.5, y, 0.26, 0.05, 0.01), seg(0.26, y - 0.06, 0.26, y + 0.14, 0.05), seg(0.74, y - 0.06, 0.74, y + 0.06, 0.05),
                 box(0.33, y + 0.08, 0.06, 0.03, 0.02))


def coffin(y):
    return poly([(0.5, y + 0.2), (0.62, y + 0.12), (0.58, y - 0.2), (0.42, y - 0.2), (0.38, y + 0.12)])


def car():
    return union(minus(poly([(0.22, 0.38), (0.78, 0.38), (0.78, 0.48), (0.66, 0.5), (0.58, 0.62), (0.36, 0.62), (0.3, 0.5), (0.22, 0.48)]),
                       box(0.47, 0.55, 0.09, 0.04)), circle(0.34, 0.36, 0.065), circle(0.66, 0.36, 0.065))


def door_icon():
    return union(minus(box(0.42, 0.5, 0.16, 0.26), box(0.42, 0.5, 0.11, 0.21)), poly([(0.53, 0.26), (0.7, 0.3), (0.7, 0.7), (0.53, 0.76)]),
                 circle(0.56, 0.5, 0.025))


def hand():
    return union(box(0.5, 0.36, 0.13, 0.11, 0.05), *[seg(0.41 + i * 0.06, 0.44, 0.41 + i * 0.06, 0.62 - abs(i - 1.5) * 0.04, 0.05) for i in range(4)],
                 seg(0.37, 0.36, 0.29, 0.5, 0.05))


def gear():
    teeth = [seg(0.5 + 0.2 * math.cos(a), 0.5 + 0.2 * math.sin(a), 0.5 + 0.29 * math.cos(a), 0.5 + 0.29 * math.sin(a), 0.09)
             for a in [i * math.pi / 4 for i in range(8)]]
    return minus(union(circle(0.5, 0.5, 0.2), *teeth), circle(0.5, 0.5, 0.08))


def jaws():
    zig = [(0.2 + i * 0.075, 0.52 if i % 2 else 0.62) for i in range(9)]
    zag = [(0.2 + i * 0.075, 0.48 if i % 2 else 0.38) for i in range(9)]
    return union(*[seg(*zig[i], *zig[i + 1], 0.04) for i in range(8)], *[seg(*zag[i], *zag[i + 1], 0.04) for i in range(8)],
                 ring(0.5, 0.5, 0.3, 0.04))


def key():
    return union(ring(0.32, 0.5, 0.09, 0.06), seg(0.41, 0.5, 0.76, 0.5, 0.06), seg(0.66, 0.5, 0.66, 0.4, 0.05), seg(0.74, 0.5, 0.74, 0.42, 0.05))


def spray():
    return union(box(0.42, 0.38, 0.1, 0.18, 0.03), box(0.42, 0.6, 0.05, 0.04), *[circle(0.62 + 0.06 * i, 0.64 + 0.04 * (i % 2), 0.025) for i in range(3)])


def plank_over_gap():
    # A plank laid across a gap in the floor, and the arrow that lays it.
    return union(box(0.5, 0.44, 0.3, 0.05, 0.01), box(0.16, 0.3, 0.1, 0.08), box(0.84, 0.3, 0.1, 0.08),
                 arrow(0.5, 0.8, 0.5, 0.54, w=0.05, head=0.08))


def remote():
    return union(minus(box(0.5, 0.5, 0.14, 0.26, 0.04), circle(0.5, 0.64, 0.05)),
                 ring(0.5, 0.64, 0.075, 0.035), *[seg(0.5 - 0.13 + 0.06 * i, 0.84 - 0.05 * i, 0.5 + 0.13 - 0.06 * i,
                                                      0.84 - 0.05 * i, 0.03) for i in range(2)])


ICONS = {
    # the crouch button: press to crouch while standing, press to stand while crouched
    "crouchStand": union(figure_crouching(0.44), arrow(0.72, 0.62, 0.72, 0.3)),
    "crouchDown": union(figure_standing(0.42), arrow(0.7, 0.3, 0.7, 0.64)),
    "pauseButton": union(box(0.41, 0.5, 0.05, 0.17, 0.02), box(0.59, 0.5, 0.05, 0.17, 0.02)),
    "openDoor": door_icon(),
    "pickUp": union(hand(), arrow(0.5, 0.7, 0.5, 0.86, w=0.05, head=0.08)),
    "drop": union(arrow(0.5, 0.72, 0.5, 0.4), box(0.5, 0.3, 0.2, 0.03), seg(0.3, 0.3, 0.3, 0.38, 0.05), seg(0.7, 0.3, 0.7, 0.38, 0.05)),
    "use": gear(),
    "hideBed": union(bed(0.32), arrow(0.5, 0.8, 0.5, 0.5)),
    "leaveBed": union(bed(0.32), arrow(0.5, 0.5, 0.5, 0.82)),
    "hideCoffin": union(coffin(0.42), arrow(0.76, 0.78, 0.76, 0.46, w=0.06, head=0.1)),
    "leaveCoffin": union(coffin(0.42), arrow(0.76, 0.46, 0.76, 0.8, w=0.06, head=0.1)),
    "carIn": union(car(), arrow(0.5, 0.86, 0.5, 0.66, w=0.05, head=0.08)),
    "carOut": union(car(), arrow(0.5, 0.66, 0.5, 0.88, w=0.05, head=0.08)),
    "trapRelease": jaws(),
    "shoot": union(ring(0.5, 0.5, 0.2, 0.05), seg(0.5, 0.2, 0.5, 0.36, 0.05), seg(0.5, 0.64, 0.5, 0.8, 0.05),
                   seg(0.2, 0.5, 0.36, 0.5, 0.05), seg(0.64, 0.5, 0.8, 0.5, 0.05)),
    "spray": spray(),
    "carKey": key(),
    "forward": arrow(0.5, 0.26, 0.5, 0.76, w=0.1, head=0.18),
    # the items: the plank bridge's button and the remote's
    "placePlank": plank_over_gap(),
    "remote": remote(),
    "reverse": arrow(0.5, 0.76, 0.5, 0.26, w=0.1, head=0.18),
}


def bear_trap(shut):
    """The menu's bear trap, seen from the front: two toothed jaws on their hinge, open in a wide
    U, or shut with the teeth meshed; the plate and the chain below."""
    parts = [seg(0.2, 0.3, 0.8, 0.3, 0.05), box(0.5, 0.3, 0.09, 0.04, 0.01), seg(0.5, 0.26, 0.5, 0.12, 0.03),
             ring(0.5, 0.1, 0.03, 0.02)]
    if shut:
        top, bottom = 0.56, 0.46
        parts += [seg(0.22, 0.3, 0.22, 0.58, 0.05), seg(0.78, 0.3, 0.78, 0.58, 0.05),
                  seg(0.22, 0.58, 0.78, 0.58, 0.05)]
        for i in range(7):
            x = 0.27 + i * 0.077
            parts.append(poly([(x - 0.03, top), (x + 0.03, top), (x + (0.038 if i % 2 else 0.0), bottom)]))
    else:
        for side in (-1, 1):
            # Each jaw swings out on the hinge at the base: an arc up and out, teeth pointing in.
            pts = [(0.5 + side * (0.3 + 0.12 * math.sin(t * math.pi / 2)), 0.3 + 0.45 * math.sin(t * math.pi / 2.2))
                   for t in [k / 8 for k in range(9)]]
            parts += [seg(*pts[k], *pts[k + 1], 0.045) for k in range(8)]
            for k in range(1, 8, 2):
                x, y = pts[k]
                parts.append(poly([(x, y + 0.035), (x, y - 0.035), (x - side * 0.09, y)]))
    return union(*parts)


def play_face(lit, w=256, h=64):
    """The face of the menu's play button, to be tinted: a rounded bar with a light edge and a
    play arrow at its left end; its label sits to the right of the arrow."""
    img = new_image(w, h)
    for py in range(h):
        y = (py + 0.5) / h
        for px in range(w):
            x = (px + 0.5) / w * (w / h)  # square units: the height is 1
            d = box(w / h / 2, 0.5, w / h / 2 - 0.04, 0.46, 0.16)(x, y)
            fill = clamp01(-d * h + 0.5)
            rim = clamp01((0.05 - abs(d + 0.03)) * h) * (0.9 if lit else 0.55)
            tri = poly([(0.45, 0.27), (0.45, 0.73), (0.85, 0.5)])(x, y)
            arrow_fill = clamp01(-tri * h + 0.5)
            c = [0.62, 0.62, 0.62, fill * 0.95]
            if lit:
                c = [0.85, 0.85, 0.85, fill]
            c = blend(c, [1.0, 1.0, 1.0, rim * fill])
            c = blend(c, [1.0, 0.96, 0.9, arrow_fill])
            img[py][px] = c
    return img


def render_icon(sdf, size=128, disc=True, outline=0.03):
    img = new_image(size, size)
    aa = 1.0 / size
    for py in range(size):
        y = 1 - (py + 0.5) / size
        for px in range(size):
            x = (px + 0.5) / size
            r = math.hypot(x - 0.5, y - 0.5)
            # the disc: dark and see-through, with a faint light rim
            a_bg = clamp01((0.47 - r) / aa) * 0.38 if disc else 0.0
            rim = clamp01((0.02 - abs(r - 0.455)) / aa) * 0.45 if disc else 0.0
            c = [0.05, 0.05, 0.06, a_bg]
            c = blend(c, [0.9, 0.9, 0.88, rim])
            d = sdf(x, y)
            edge = clamp01((outline - d) / aa + 0.5)
            fill = clamp01(-d / aa + 0.5)
            c = blend(c, [0.02, 0.02, 0.02, edge * 0.75])
            c = blend(c, [0.95, 0.94, 0.9, fill])
            img[py][px] = c
    return img


def blend(dst, src):
    sa = src[3]
    a = sa + dst[3] * (1 - sa)
    if a <= 0:
        return [0, 0, 0, 0]
    return [(src[i] * sa + dst[i] * dst[3] * (1 - sa)) / a for i in range(3)] + [a]


def stick_base(size=128):
    """The move stick: a ring with four arrow heads and a knob in the middle."""
    sdf = union(ring(0.5, 0.5, 0.42, 0.035), circle(0.5, 0.5, 0.13),
                *[poly([(0.5 + 0.34 * math.cos(a), 0.5 + 0.34 * math.sin(a)),
                        (0.5 + 0.27 * math.cos(a) - 0.06 * math.sin(a), 0.5 + 0.27 * math.sin(a) + 0.06 * math.cos(a)),
                        (0.5 + 0.27 * math.cos(a) + 0.06 * math.sin(a), 0.5 + 0.27 * math.sin(a) - 0.06 * math.cos(a))])
                  for a in [i * math.pi / 2 for i in range(4)]])
    img = render_icon(sdf, size, disc=False, outline=0.02)
    # fainter than a button: the stick stays in view the whole game
    for row in img:
        for px in row:
            px[3] *= 0.55
    return img


def pad_ring(size=128):
    return render_icon(ring(0.5, 0.5, 0.44, 0.05), size, disc=False, outline=0.015)


def look_pad(size=128):
    # an eye between two curved arrows
    eye = union(minus(poly([(0.26, 0.5), (0.38, 0.6), (0.5, 0.63), (0.62, 0.6), (0.74, 0.5), (0.62, 0.4), (0.5, 0.37), (0.38, 0.4)]),
                      circle(0.5, 0.5, 0.075)), circle(0.5, 0.5, 0.04))
    arcs = union(*[seg(0.5 + 0.36 * math.cos(a0), 0.5 + 0.36 * math.sin(a0), 0.5 + 0.36 * math.cos(a0 + 0.2), 0.5 + 0.36 * math.sin(a0 + 0.2), 0.035)
                   for a0 in [math.pi * (0.15 + 0.07 * i) for i in range(10)] + [math.pi * (1.15 + 0.07 * i) for i in range(10)]])
    img = render_icon(union(eye, arcs), size, disc=False, outline=0.02)
    for row in img:
        for px in row:
            px[3] *= 0.5
    return img


def crosshair(size=32):
    return render_icon(union(circle(0.5, 0.5, 0.11), ring(0.5, 0.5, 0.3, 0.06)), size, disc=False, outline=0.06)


# ---------------------------------------------------------------- overlays
W, H = 256, 144


def overlay(seed, colour, edge_strength, splats, drips, centre_clear=0.42, from_bottom=0.0, bite=False):
    rnd = random.Random(seed)
    noise = Fractal(seed, 4, 5)
    img = new_image(W, H)
    marks = []
    for _ in range(splats):
        # splats hug the edges: pick a point on the border and pull it in a little
        side = rnd.random()
        if from_bottom and rnd.random() < from_bottom:
            x, y = rnd.random() * W, rnd.random() * H * 0.25
        elif side < 0.25:
            x, y = rnd.random() * W * 0.22, rnd.random() * H
        elif side < 0.5:
            x, y = W - rnd.random() * W * 0.22, rnd.random() * H
        elif side < 0.75:
            x, y = rnd.random() * W, H - rnd.random() * H * 0.25
        else:
            x, y = rnd.random() * W, rnd.random() * H * 0.25
        r = rnd.uniform(2, 8)
        marks.append((x, y, r))
        for _ in range(rnd.randint(3, 9)):  # droplets thrown off the splat
            a, d = rnd.uniform(0, 2 * math.pi), rnd.uniform(r, r * 3.0)
            marks.append((x + math.cos(a) * d, y + math.sin(a) * d, rnd.uniform(0.6, max(0.8, r * 0.25))))
    runs = []
    for _ in range(drips):
        x = rnd.uniform(0.05, 0.95) * W
        top = H - rnd.uniform(0, 8)
        runs.append((x, top, top - rnd.uniform(8, 34), rnd.uniform(0.8, 1.8)))
    if bite:
        for cx, cy in ((W * 0.2, H * 0.55), (W * 0.8, H * 0.45)):
            for i in range(4):
                a = i * math.pi / 2 + 0.4
                marks.append((cx + math.cos(a) * 14, cy + math.sin(a) * 9, 4.5))
    for py in range(H):
        y = H - 1 - py + 0.5
        for px in range(W):
            x = px + 0.5
            u, v = x / W, y / H
            # the soaked edge: strongest at the border, none in the middle
            dx, dy = (u - 0.5) * 2, (v - 0.5) * 2
            r = math.sqrt(dx * dx * 0.8 + dy * dy)
            n = noise.fbm(u, v)
            a = clamp01((r - centre_clear) / (1.15 - centre_clear)) ** 1.6 * edge_strength * (0.6 + 0.8 * n)
            if from_bottom:
                a = max(a, clamp01((0.35 - v) / 0.35) ** 1.5 * from_bottom * (0.5 + 0.9 * n))
            for mx, my, mr in marks:
                ddx, ddy = x - mx, y - my
                if abs(ddx) < mr + 1.5 and abs(ddy) < mr + 1.5:
                    d = math.hypot(ddx, ddy)
                    a = max(a, clamp01(mr - d + 0.5) * 0.9)
            for rx, top, bottom, w in runs:
                if bottom - w < y < top and abs(x - rx) < w + 1.5:
                    wid = w * (0.6 + 0.4 * (y - bottom) / (top - bottom))
                    cov = clamp01(wid - abs(x - rx) + 0.5)
                    if y < bottom + wid:  # the rounded drop at the end
                        cov = clamp01(wid * 1.3 - math.hypot(x - rx, y - bottom - wid) + 0.5)
                    a = max(a, cov * 0.85)
            dark = 0.65 + 0.35 * n
            img[py][px] = [colour[0] * dark, colour[1] * dark, colour[2] * dark, clamp01(a)]
    return img


def frost(seed=301):
    noise = Fractal(seed, 8, 4)
    img = new_image(W, H)
    for py in range(H):
        v = 1 - (py + 0.5) / H
        for px in range(W):
            u = (px + 0.5) / W
            dx, dy = (u - 0.5) * 2, (v - 0.5) * 2
            r = math.sqrt(dx * dx * 0.8 + dy * dy)
            n = noise.fbm(u, v)
            crystals = abs(noise.fbm(u * 2, v * 2) - 0.5) < 0.03
            a = clamp01((r - 0.35) / 0.7) * (0.55 + 0.6 * n) + (0.35 if crystals and r > 0.45 else 0)
            img[py][px] = [0.82 + 0.15 * n, 0.9 + 0.08 * n, 1.0, clamp01(a * 0.9)]
    return img


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, sdf in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), render_icon(sdf))
        print(name)
    write_png(os.path.join(OUT, "moveStick.png"), stick_base())
    write_png(os.path.join(OUT, "joystickRing.png"), pad_ring())
    write_png(os.path.join(OUT, "lookPad.png"), look_pad())
    write_png(os.path.join(OUT, "crosshair.png"), crosshair())
    # The menu's pictures: the bear trap, open and shut, and the play button's face and its flash.
    write_png(os.path.join(OUT, "menuTrapOpen.png"), render_icon(bear_trap(False), disc=False))
    write_png(os.path.join(OUT, "menuTrapShut.png"), render_icon(bear_trap(True), disc=False))
    write_png(os.path.join(OUT, "menuPlay.png"), play_face(False))
    write_png(os.path.join(OUT, "menuPlayLit.png"), play_face(True))
    # The ring around the crosshair while the interaction ray rests on an item or a place to use one.
    write_png(os.path.join(OUT, "itemRing.png"), render_icon(ring(0.5, 0.5, 0.4, 0.06), disc=False))
    RED = [0.55, 0.02, 0.02]
    write_png(os.path.join(OUT, "bloodHit.png"), overlay(201, RED, 0.9, 22, 7, centre_clear=0.5))
    write_png(os.path.join(OUT, "bloodStuck.png"), overlay(202, RED, 0.55, 12, 2, centre_clear=0.5, from_bottom=0.8))
    write_png(os.path.join(OUT, "bloodBiten.png"), overlay(203, [0.45, 0.04, 0.02], 0.7, 10, 4, centre_clear=0.5, bite=True))
    write_png(os.path.join(OUT, "bloodOld.png"), overlay(204, [0.30, 0.06, 0.03], 0.5, 12, 5, centre_clear=0.6))
    write_png(os.path.join(OUT, "bloodEnd.png"), overlay(205, RED, 1.0, 30, 10, centre_clear=0.35))
    write_png(os.path.join(OUT, "iceScreen.png"), frost())
    print("overlays")

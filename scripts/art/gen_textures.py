#!/usr/bin/env python3
"""Writes the house's surface textures to assets/textures/: wood floors, carpet, plaster and
papered walls, concrete, attic planks, gravel, water, doors, furniture, cloth, Hexla's dress,
skin and hair, and the few the set pieces swap (a trap's lamp, the cracked brick wall behind the garage port, the
portrait of the ending).

Every texture is drawn from a fixed seed, so running this again writes the same files. They
tile: the front end repeats a surface texture every 2 m of the object it covers (see
app/desktop/gl_renderer.cpp), so 128 pixels span 2 m.

    python3 scripts/art/gen_textures.py [OUT_DIR] [--only NAME ...]
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixels import Fractal, clamp01, mix, new_image, shade, write_png  # noqa: E402

SIZE = 128
ARGS = sys.argv[1:sys.argv.index("--only")] if "--only" in sys.argv else sys.argv[1:]
OUT = ARGS[0] if ARGS else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                                         "assets", "textures")


def paint(name, fn, size=SIZE, alpha=False):
    img = new_image(size, size)
    for y in range(size):
        v = (y + 0.5) / size
        for x in range(size):
            c = fn((x + 0.5) / size, v)
            img[y][x] = [c[0], c[1], c[2], c[3] if len(c) > 3 else 1.0]
    write_png(os.path.join(OUT, name + ".png"), img, alpha=alpha)
    return name


def boards(u, v, count, seed, stagger=True):
    """Which board a point lies on (boards run along u), the position across it (0..1) and
    along its piece, and a per-piece random value. Boards are `count` per tile across v."""
    row = int(v * count) % count
    across = v * count - math.floor(v * count)
    rnd = random.Random(seed * 1000 + row)
    offset = rnd.random() if stagger else 0.0
    pieces = 2
    along = (u + offset) * pieces
    piece = int(math.floor(along)) % pieces
    r = random.Random(seed * 7919 + row * 13 + piece).random()
    return row, across, along - math.floor(along), r


def wood(u, v, base, count, seed, gap=0.06, grain_scale=1.0, knots=True):
    f = Fractal(seed, 4, 4) if seed not in WOOD else WOOD[seed]
    WOOD[seed] = f
    row, across, along, r = boards(u, v, count, seed)
    # Grain: noise stretched along the board, bent into rings.
    g = f.fbm(u * 1.0, v * 4.0 * grain_scale)
    ring = 0.5 + 0.5 * math.sin((v * count * 3.0 + g * 6.0 + r * 10) * math.pi * 2)
    c = shade(base, 0.78 + 0.3 * r + 0.12 * ring - 0.1 * g)
    # Knots: a darker ring here and there.
    if knots:
        kx, ky = (r * 7.3) % 1.0, 0.5
        d = math.hypot((along - kx) * 3.0, (across - ky) * 1.0)
        if d < 0.18:
            c = shade(c, 0.6 + 0.4 * d / 0.18)
    # Dark gaps between boards and at the butt joints.
    edge = min(across, 1 - across)
    if edge < gap:
        c = shade(c, 0.35 + 0.65 * edge / gap)
    butt = min(along, 1 - along)
    if butt < 0.01:
        c = shade(c, 0.45)
    return c


WOOD = {}
NOISE = {}


def fractal(seed, base=4, octaves=4):
    key = (seed, base, octaves)
    if key not in NOISE:
        NOISE[key] = Fractal(seed, base, octaves)
    return NOISE[key]


def stains(u, v, seed, strength):
    n = fractal(seed, 2, 4).fbm(u, v)
    return 1.0 - strength * clamp01((n - 0.5) * 3.0)


def speckle(u, v, seed, amount):
    n = fractal(seed, 32, 2).fbm(u, v)
    return 1.0 + amount * (n - 0.5) * 2


def floor_wood(u, v):
    return wood(u, v, [0.52, 0.34, 0.19], 10, 11)


def stair_wood(u, v):
    c = wood(u, v, [0.40, 0.26, 0.15], 8, 12)
    return shade(c, stains(u, v, 13, 0.25))


def floor_plank(u, v):
    c = wood(u, v, [0.42, 0.36, 0.29], 8, 14, gap=0.08, grain_scale=1.5)
    return shade(c, stains(u, v, 15, 0.35) * speckle(u, v, 16, 0.08))


def wall_plank(u, v):
    # Boards stand upright in the attic walls: swap the axes.
    c = wood(v, u, [0.38, 0.32, 0.26], 8, 17, gap=0.07, grain_scale=1.5)
    return shade(c, stains(u, v, 18, 0.35))


def fence_wood(u, v):
    c = wood(v, u, [0.42, 0.41, 0.38], 6, 19, gap=0.1, grain_scale=2.0)
    return shade(c, stains(u, v, 20, 0.3))


def rail_wood(u, v):
    c = wood(u, v, [0.30, 0.18, 0.10], 4, 21, gap=0.02, knots=False)
    return shade(c, speckle(u, v, 22, 0.05))


def furniture(u, v):
    c = wood(u, v, [0.34, 0.22, 0.14], 6, 23, gap=0.015)
    return shade(c, stains(u, v, 24, 0.2))


def roof(u, v):
    # Tarred boards under the roof, nearly black.
    c = wood(u, v, [0.20, 0.18, 0.17], 6, 25, gap=0.05)
    return shade(c, speckle(u, v, 26, 0.1))


def door(u, v):
    # A panelled door: frame boards and two sunken panels; 128 px span 2 m, so a 1 m leaf shows
    # the left half of the tile and a tall panel in each of its quarters.
    base = [0.36, 0.23, 0.14]
    g = fractal(27, 4, 4).fbm(u, v * 3)
    c = shade(base, 0.85 + 0.3 * g)
    lu = (u * 4) % 1.0
    lv = (v * 2) % 1.0
    inset = 0.16 < lu < 0.84 and 0.08 < lv < 0.92
    if inset:
        c = shade(c, 0.82)
        e = min(lu - 0.16, 0.84 - lu, (lv - 0.08) * 0.5, (0.92 - lv) * 0.5)
        if e < 0.03:
            c = shade(c, 0.7 + 10 * e)
    return shade(c, stains(u, v, 28, 0.2))


def wall_plaster(u, v):
    base = [0.66, 0.63, 0.55]
    c = shade(base, stains(u, v, 31, 0.35) * speckle(u, v, 32, 0.05))
    # Damp patches, darker and greener.
    damp = clamp01((fractal(33, 2, 4).fbm(u, v) - 0.55) * 4)
    c = mix(c, [0.40, 0.41, 0.33], damp * 0.6)
    # A few hairline cracks: narrow valleys of a ridged noise.
    r = abs(fractal(34, 4, 3).fbm(u, v) - 0.5)
    if r < 0.006:
        c = shade(c, 0.84)
    return c


def wall_paper(u, v):
    # Faded stripes with a small repeating motif, stained and peeling.
    stripe = (u * 16) % 1.0
    a, b = [0.38, 0.42, 0.33], [0.47, 0.47, 0.38]
    c = a if stripe < 0.5 else b
    mu, mv = (u * 16) % 1.0, (v * 16) % 1.0
    if stripe >= 0.5 and math.hypot(mu - 0.75, mv - 0.5) < 0.12:
        c = [0.56, 0.50, 0.36]
    c = shade(c, stains(u, v, 41, 0.45) * speckle(u, v, 42, 0.04))
    peel = fractal(43, 4, 4).fbm(u, v)
    if peel > 0.7:
        c = mix(c, [0.55, 0.53, 0.46], clamp01((peel - 0.7) * 8) * 0.45)  # the plaster under it
    return c


def concrete(u, v, base, seed, lines):
    c = shade(base, stains(u, v, seed, 0.35) * speckle(u, v, seed + 1, 0.12))
    pit = fractal(seed + 2, 32, 1).fbm(u, v)
    if pit > 0.78:
        c = shade(c, 0.7)
    if lines and (v * 4) % 1.0 < 0.015:  # the form-work joints every 0.5 m
        c = shade(c, 0.75)
    r = abs(fractal(seed + 3, 4, 3).fbm(u, v) - 0.5)
    if r < 0.006:
        c = shade(c, 0.6)
    return c


def wall_concrete(u, v):
    return concrete(u, v, [0.47, 0.47, 0.45], 51, True)


def floor_concrete(u, v):
    return concrete(u, v, [0.36, 0.36, 0.34], 55, False)


def wall_brick(u, v):
    # Red bricks in running bond, 8 courses a tile (25 cm each), in grey mortar.
    courses, per_course = 8, 4
    row = int(v * courses)
    across = v * courses - row
    along = u * per_course + (0.5 if row % 2 else 0.0)
    brick = int(math.floor(along))
    along -= brick
    if across < 0.09 or along < 0.045:
        return shade([0.52, 0.50, 0.46], speckle(u, v, 71, 0.15))
    r = random.Random(7100 + row * 31 + brick % per_course).random()
    base = mix([0.50, 0.20, 0.13], [0.62, 0.30, 0.18], r)
    c = shade(base, stains(u, v, 72, 0.3) * speckle(u, v, 73, 0.1))
    return shade(c, 0.9 + 0.1 * math.sin(across * math.pi))  # each brick's face a little rounded


def cracked(level):
    def fn(u, v):
        c = wall_brick(u, v)
        # Cracks radiating from the middle of the tile, where the car strikes.
        du, dv = u - 0.5, v - 0.45
        ang = math.atan2(dv, du)
        dist = math.hypot(du, dv)
        arms = 5 if level == 1 else 9
        wob = fractal(61, 4, 3).fbm(u, v) - 0.5
        phase = (ang / (2 * math.pi) * arms + wob * 1.5) % 1.0
        reach = 0.3 if level == 1 else 0.48
        if dist < reach and min(phase, 1 - phase) < 0.035 * (1.0 - dist / reach) + 0.004:
            c = shade(c, 0.25)
        if level == 2 and dist < 0.12 + wob * 0.08:
            c = shade(c, 0.35 + dist * 3)  # the crushed middle
        return c
    return fn


def gravel(u, v):
    # Pebbles: cells of a jittered grid, each a rounded stone of its own shade.
    n = 24
    gx, gy = u * n, v * n
    best, second, shade_of = 9.0, 9.0, 0.5
    for oy in (-1, 0, 1):
        for ox in (-1, 0, 1):
            cx, cy = int(math.floor(gx)) + ox, int(math.floor(gy)) + oy
            r = random.Random(((cx % n) * 131 + (cy % n)) * 7 + 3)
            px, py = cx + r.random(), cy + r.random()
            d = math.hypot(gx - px, gy - py)
            if d < best:
                second, best, shade_of = best, d, r.random()
            elif d < second:
                second = d
    edge = second - best
    base = mix([0.34, 0.31, 0.27], [0.55, 0.52, 0.46], shade_of)
    k = 0.55 + 0.45 * clamp01(edge * 3)
    return shade(base, k * speckle(u, v, 71, 0.1))


def water(u, v):
    n = fractal(81, 4, 4)
    a = n.fbm(u, v)
    b = n.fbm(u + 0.37, v * 1.0 + 0.21)
    ripple = 0.5 + 0.5 * math.sin((a * 3 + b * 2) * math.pi * 4)
    return mix([0.05, 0.10, 0.12], [0.16, 0.25, 0.28], ripple * 0.7 + a * 0.3)


def cloth(u, v, base, seed, dirt):
    wu = 0.5 + 0.5 * math.sin(u * SIZE * math.pi)
    wv = 0.5 + 0.5 * math.sin(v * SIZE * math.pi)
    weave = 0.92 + 0.08 * (wu if (int(u * SIZE) + int(v * SIZE)) % 2 else wv)
    c = shade(base, weave * stains(u, v, seed, dirt))
    return c


def bed_cloth(u, v):
    return cloth(u, v, [0.62, 0.60, 0.54], 91, 0.4)


def carpet(u, v):
    # A worn runner pattern: diamonds in dull red and ochre, fuzzy and trodden.
    du = abs(((u * 8) % 1.0) - 0.5)
    dv = abs(((v * 8) % 1.0) - 0.5)
    d = du + dv
    base = [0.36, 0.10, 0.09]
    if 0.28 < d < 0.36:
        base = [0.52, 0.36, 0.16]
    elif d < 0.12:
        base = [0.20, 0.12, 0.10]
    fuzz = speckle(u, v, 101, 0.15)
    worn = fractal(102, 2, 3).fbm(u, v)
    c = shade(base, fuzz * (0.8 + 0.3 * worn))
    return c


def stone(u, v):
    # Rough stone blocks in courses of 0.33 m, each a little different.
    rows = 6
    row = int(v * rows)
    off = 0.5 if row % 2 else 0.0
    bu = u * 4 + off
    col = int(math.floor(bu))
    r = random.Random(row * 17 + col % 4).random()
    eu = min(bu % 1.0, 1 - bu % 1.0) * 4 / rows * 1.5
    ev = min((v * rows) % 1.0, 1 - (v * rows) % 1.0)
    base = mix([0.30, 0.30, 0.29], [0.48, 0.47, 0.44], r)
    c = shade(base, speckle(u, v, 111, 0.2) * stains(u, v, 112, 0.3))
    if min(eu, ev) < 0.06:
        c = shade(c, 0.45)
    return c


def car_paint(u, v):
    c = shade([0.30, 0.07, 0.06], 0.9 + 0.2 * fractal(121, 2, 3).fbm(u, v))
    rust = fractal(122, 8, 3).fbm(u, v)
    if rust > 0.66:
        c = mix(c, [0.35, 0.19, 0.08], clamp01((rust - 0.66) * 6))
    return c


def fur(base, seed):
    def fn(u, v):
        n = fractal(seed, 8, 2).fbm(u * 4, v)
        return shade(base, 0.7 + 0.6 * n)
    return fn


def blade(u, v):
    n = fractal(131, 2, 4).fbm(u * 4, v)
    return shade([0.55, 0.56, 0.58], 0.8 + 0.35 * n)


def blood(u, v):
    n = fractal(141, 4, 4).fbm(u, v)
    return mix([0.18, 0.0, 0.0], [0.42, 0.02, 0.02], n)


def hexla_dress(u, v):
    # Her nightgown: grey-white cloth, yellowed and stained dark towards the hem (v runs up).
    c = cloth(u, v, [0.80, 0.78, 0.70], 151, 0.5)
    dirt = clamp01((fractal(152, 2, 4).fbm(u, v) - 0.45) * 2.5)
    c = mix(c, [0.32, 0.28, 0.22], dirt * 0.8)
    if fractal(153, 8, 3).fbm(u, v) > 0.74:
        c = mix(c, [0.30, 0.03, 0.02], 0.75)  # old blood
    return c


def hexla_skin(u, v):
    n = fractal(161, 8, 3).fbm(u, v)
    veins = abs(fractal(162, 4, 3).fbm(u, v) - 0.5) < 0.01
    c = shade([0.70, 0.72, 0.64], 0.88 + 0.2 * n)
    if veins:
        c = mix(c, [0.35, 0.40, 0.45], 0.5)
    return c


def hexla_hair(u, v):
    # Long, lank, nearly black strands running down (along v).
    n = fractal(171, 2, 3).fbm(u * 16, v)
    return shade([0.10, 0.09, 0.08], 0.6 + 0.9 * n)


def window_night(u, v):
    """The night outside a window, as the glass shows it: a deep blue sky lighter at the top,
    the moon's haze in one corner, a few stars, and the black line of the trees along the
    bottom. Drawn about the texture's corner, where a window's middle falls."""
    x, y = (u + 0.5) % 1.0 - 0.5, (v + 0.5) % 1.0 - 0.5  # the window's own middle at 0
    sky = mix([0.03, 0.04, 0.1], [0.1, 0.13, 0.27], clamp01((y + 0.3) / 0.6))
    haze = math.exp(-((x - 0.2) ** 2 + (y - 0.2) ** 2) / 0.012)
    sky = mix(sky, [0.55, 0.6, 0.75], 0.55 * haze)
    if math.hypot(x - 0.2, y - 0.2) < 0.035:
        sky = [0.85, 0.88, 0.95]  # the moon
    rnd = random.Random(int((x + 1) * 97) * 7919 + int((y + 1) * 97))
    if y > -0.05 and rnd.random() < 0.007:
        sky = mix(sky, [0.9, 0.92, 1.0], 0.8)
    n = fractal(211, 6, 3).fbm(u, 0.5)
    tree_line = -0.2 + 0.1 * n + 0.05 * abs(math.sin(x * 31))
    if y < tree_line:
        sky = [0.01, 0.012, 0.02]
    return sky


def lamp(colour):
    def fn(u, v):
        d = math.hypot(u - 0.5, v - 0.5)
        return shade(colour, 1.2 - d)
    return fn


def portrait(nightmare):
    def fn(u, v):
        # A family portrait in an oval: a dim figure; in the nightmare its face is a skull grin.
        bg = shade([0.22, 0.17, 0.12], 0.8 + 0.3 * fractal(181, 4, 3).fbm(u, v))
        dx, dy = (u - 0.5) / 0.36, (v - 0.5) / 0.46
        if dx * dx + dy * dy > 1:
            return shade([0.30, 0.21, 0.10], 0.9 + 0.2 * fractal(182, 8, 2).fbm(u, v))  # the frame
        head = math.hypot((u - 0.5) / 0.11, (v - 0.62) / 0.14)
        body = v < 0.45 and abs(u - 0.5) < 0.22 - (0.45 - v) * -0.3
        c = bg
        if body:
            c = [0.12, 0.10, 0.10]
        if head < 1:
            c = [0.78, 0.70, 0.58] if not nightmare else [0.85, 0.83, 0.76]
            for ex in (0.46, 0.54):
                if math.hypot(u - ex, v - 0.64) < (0.018 if not nightmare else 0.03):
                    c = [0.05, 0.03, 0.03] if not nightmare else [0.5, 0.0, 0.0]
            if nightmare and abs(u - 0.5) < 0.06 and abs(v - 0.55) < 0.012:
                c = [0.1, 0.05, 0.05]
        return c
    return fn


TEXTURES = [
    ("floorWood", floor_wood), ("stairWood", stair_wood), ("floorPlank", floor_plank),
    ("wallPlank", wall_plank), ("fenceWood", fence_wood), ("railWood", rail_wood),
    ("furniture", furniture), ("roof", roof), ("doorWood", door),
    ("wallPlaster", wall_plaster), ("wallPaper", wall_paper),
    ("wallConcrete", wall_concrete), ("floorConcrete", floor_concrete),
    ("wallBrick", wall_brick), ("wallCrackedMin", cracked(1)), ("wallCrackedMax", cracked(2)),
    ("gravel", gravel), ("water", water), ("bedCloth", bed_cloth), ("floorCarpet", carpet),
    ("stone", stone), ("carPaint", car_paint), ("teddyFur", fur([0.45, 0.30, 0.18], 191)),
    ("ratFur", fur([0.25, 0.22, 0.20], 192)), ("blade", blade), ("bloodRed", blood),
    ("hexlaDress", hexla_dress), ("hexlaSkin", hexla_skin), ("hexlaHair", hexla_hair),
    ("windowNight", window_night),
]
SMALL = [
    ("lampRed", lamp([0.9, 0.08, 0.05])), ("lampGrey", lamp([0.35, 0.35, 0.35])),
    ("trapRed", lamp([0.7, 0.1, 0.08])), ("trapGreen", lamp([0.15, 0.7, 0.2])),
    ("portraitNormal", portrait(False)), ("portraitNightmare", portrait(True)),
]

# The materials that draw with them: texture, tint (the texture carries the colour, so most tints
# are white) and shader. Materials without a texture of their own name it here too.
MATERIALS = {
    "floorWood": ("floorWood", [1, 1, 1, 1]), "stairWood": ("stairWood", [1, 1, 1, 1]),
    "floorPlank": ("floorPlank", [1, 1, 1, 1]), "wallPlank": ("wallPlank", [1, 1, 1, 1]),
    "fenceWood": ("fenceWood", [1, 1, 1, 1]), "railWood": ("railWood", [1, 1, 1, 1]),
    "furniture": ("furniture", [1, 1, 1, 1]), "roof": ("roof", [1, 1, 1, 1]),
    "doorWood": ("doorWood", [1, 1, 1, 1]),
    "wallPlaster": ("wallPlaster", [1, 1, 1, 1]), "wallPaper": ("wallPaper", [1, 1, 1, 1]),
    "ceilingPlaster": ("wallPlaster", [0.95, 0.95, 0.92, 1]),
    "wallConcrete": ("wallConcrete", [1, 1, 1, 1]), "floorConcrete": ("floorConcrete", [1, 1, 1, 1]),
    "wallBrick": ("wallBrick", [1, 1, 1, 1]),
    "gravel": ("gravel", [1, 1, 1, 1]), "water": ("water", [1, 1, 1, 1]),
    "bedCloth": ("bedCloth", [1, 1, 1, 1]), "floorCarpet": ("floorCarpet", [1, 1, 1, 1]),
    "stone": ("stone", [1, 1, 1, 1]), "carPaint": ("carPaint", [1, 1, 1, 1]),
    "teddyFur": ("teddyFur", [1, 1, 1, 1]), "ratFur": ("ratFur", [1, 1, 1, 1]),
    "blade": ("blade", [1, 1, 1, 1]), "bloodRed": ("bloodRed", [1, 1, 1, 1]),
    "hexlaSkin": ("hexlaSkin", [1, 1, 1, 1]), "hexlaDress": ("hexlaDress", [1, 1, 1, 1]),
    "hexlaHair": ("hexlaHair", [1, 1, 1, 1]),
    # Her eyes glow in the dark: unlit, in the calm colour her anger component writes back.
    "hexlaEyes": (None, [0.5882353, 0.5882353, 0.5882353, 1], "Unlit/Color"),
    "hexlaTeeth": (None, [0.78, 0.74, 0.60, 1]),
    "hexlaMouth": (None, [0.08, 0.02, 0.02, 1]),
    # The lantern she carries: its glass glows.
    "lanternGlass": (None, [1.0, 0.72, 0.38, 1], "Unlit/Color"),
    "lanternIron": (None, [0.12, 0.11, 0.10, 1]),
    # The lamps: a cloth shade lit by its own bulb from inside, the bulb bright, and a glow round
    # it in the light's colour, added to what lies behind.
    "lampShade": (None, [0.86, 0.7, 0.5, 1]),
    "lampBulb": (None, [1.0, 0.96, 0.86, 1], "Unlit/Color"),
    "lampCord": (None, [0.05, 0.05, 0.05, 1]),
    "lampGlowWarm": (None, [1.0, 0.74, 0.42, 0.55], "Particles/Additive"),
    "lampGlowDim": (None, [0.9, 0.68, 0.45, 0.45], "Particles/Additive"),
    "lampGlowCold": (None, [0.62, 0.72, 1.0, 0.45], "Particles/Additive"),
    "lampGlowRed": (None, [1.0, 0.25, 0.15, 0.5], "Particles/Additive"),
    # Glass with the night behind it: it shows the dark outside whatever the lights inside.
    "windowNight": ("windowNight", [1, 1, 1, 1], "Unlit/Texture"),
    "windowFrame": ("doorWood", [0.55, 0.5, 0.45, 1]),
    # The ending's lit window: the warm room behind it shows through.
    "windowLitGlass": (None, [1.0, 0.8, 0.5, 0.22], "Unlit/Transparent"),
    # Brick dust thrown up where the car hits the wall.
    "brickDust": (None, [0.62, 0.52, 0.44, 0.45], "Legacy Shaders/Transparent/VertexLit"),
}


def write_materials(folder):
    import json
    os.makedirs(folder, exist_ok=True)
    for name, m in MATERIALS.items():
        doc = {"color": m[1]}
        if m[0]:
            doc["mainTexture"] = m[0]
        if len(m) > 2:
            doc["shader"] = m[2]
        with open(os.path.join(folder, name + ".json"), "w") as f:
            f.write(json.dumps(doc) + "\n")


if __name__ == "__main__":
    # With --only, only the textures named are painted; the materials are written in every run.
    only = set(sys.argv[sys.argv.index("--only") + 1:]) if "--only" in sys.argv else set()
    os.makedirs(OUT, exist_ok=True)
    for name, fn in TEXTURES:
        if not only or name in only:
            paint(name, fn)
            print(name)
    for name, fn in SMALL:
        if not only or name in only:
            paint(name, fn, size=32 if name.startswith(("lamp", "trap")) else 64)
            print(name)
    write_materials(os.path.join(OUT, "..", "materials"))

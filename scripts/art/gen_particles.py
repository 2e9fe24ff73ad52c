#!/usr/bin/env python3
"""Writes the particle sprites to assets/textures/ and the materials that draw them to
assets/materials/: a muzzle flash (a hot star of rays, drawn adding light), a drop of blood and
a puff of steam (soft-edged, drawn blending by alpha; the pepper cloud is the same puff in its
own colour).

A sprite faces the camera and is drawn whole, so each picture is clear at its border and holds
its shape within the circle. Every picture is drawn from a fixed seed: running this again writes
the same files.

    python3 scripts/art/gen_particles.py [TEXTURE_DIR MATERIAL_DIR]
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixels import Fractal, clamp01, new_image, write_png  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
SIZE = 64


def smooth(e0, e1, x):
    t = clamp01((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def muzzle_flash(u, v):
    """A white-hot core fading to orange, with seven uneven rays; the colour is light, the alpha
    how much of it there is (the additive shader multiplies the two)."""
    x, y = u * 2 - 1, v * 2 - 1
    r = math.hypot(x, y)
    a = math.atan2(y, x)
    rays = 0.0
    for angle, length in [(0.2, 0.95), (1.1, 0.7), (2.0, 0.9), (2.9, 0.65), (3.8, 0.85), (4.7, 0.75), (5.5, 0.92)]:
        if r >= length:
            continue
        d = abs(math.atan2(math.sin(a - angle), math.cos(a - angle)))
        width = 0.38 * (1 - r / length)  # each ray narrows to a point at its tip
        rays = max(rays, (1 - smooth(0, width, d)) * (1 - smooth(0.2, length, r)))
    core = 1 - smooth(0.08, 0.55, r)
    halo = 0.35 * (1 - smooth(0.3, 0.9, r))
    glow = max(core, rays * 0.9, halo)
    hot = 1 - smooth(0.0, 0.35, r)
    colour = [1.0, 0.6 + 0.4 * hot, 0.2 + 0.65 * hot]
    return colour + [clamp01(glow)]


_BLOOD = Fractal(71, base=4, octaves=3)


def blood_drop(u, v):
    """A dark red drop with a lighter rim of wet shine and a ragged edge."""
    x, y = u * 2 - 1, v * 2 - 1
    r = math.hypot(x, y)
    edge = 0.62 + 0.22 * (_BLOOD.fbm(u, v) - 0.5) * 2
    inside = 1 - smooth(edge - 0.12, edge, r)
    shine = max(0.0, 1 - math.hypot(x + 0.22, y + 0.25) / 0.22)
    colour = [0.36 + 0.25 * shine, 0.02 + 0.06 * shine, 0.03 + 0.05 * shine]
    return colour + [clamp01(inside * 0.95)]


_STEAM = Fractal(113, base=4, octaves=4)


def steam_puff(u, v):
    """A soft white cloud: dense in the middle, wisps at the edge, clear at the border."""
    x, y = u * 2 - 1, v * 2 - 1
    r = math.hypot(x, y)
    n = _STEAM.fbm(u, v)
    body = (1 - smooth(0.15, 0.95, r)) * (0.55 + 0.9 * (n - 0.5) + 0.45)
    shade = 0.86 + 0.14 * n
    return [shade, shade, shade, clamp01(body * 0.8)]


def bat(u, v):
    """A bat seen from below, black on clear: a small body and two scalloped wings (v runs down
    the picture)."""
    x, y = u * 2 - 1, 1 - v * 2
    body = (x / 0.13) ** 2 + (y / 0.3) ** 2 < 1
    ears = abs(abs(x) - 0.07) < 0.03 and 0.22 < y < 0.4
    ax = abs(x)
    # The wing's top edge rises to the tip; its trailing edge is cut in three scallops.
    top = 0.25 * ax
    bottom = -0.35 + 0.25 * ax + 0.12 * abs(math.sin(ax * math.pi * 3 / 0.9))
    wing = 0.08 < ax < 0.92 and bottom < y < top
    inside = body or ears or wing
    return [0.05, 0.04, 0.05, 1.0 if inside else 0.0]


TEXTURES = [("muzzleFlash", muzzle_flash), ("bloodDrop", blood_drop), ("steamPuff", steam_puff), ("batSprite", bat)]

# The materials the particle systems name: texture, colour (times the colour over a particle's
# life) and shader.
MATERIALS = {
    "particleMuzzleFlash": ("muzzleFlash", [1, 0.92, 0.8, 1], "Particles/Additive"),
    "particleBlood": ("bloodDrop", [1, 1, 1, 1], "Unlit/Transparent"),
    "particleSteam": ("steamPuff", [1, 1, 1, 0.7], "Unlit/Transparent"),
    "particlePepper": ("steamPuff", [0.95, 0.42, 0.16, 0.75], "Unlit/Transparent"),
    # The gas can's blast: a ball of fire (the steam puff drawn as light) and its smoke; the bats.
    "particleFire": ("steamPuff", [1, 0.62, 0.25, 1], "Particles/Additive"),
    "particleSmoke": ("steamPuff", [0.35, 0.33, 0.31, 0.85], "Unlit/Transparent"),
    "particleBats": ("batSprite", [1, 1, 1, 1], "Unlit/Transparent"),
}


def paint(path, fn):
    img = new_image(SIZE, SIZE)
    for y in range(SIZE):
        for x in range(SIZE):
            c = fn((x + 0.5) / SIZE, (y + 0.5) / SIZE)
            # Clear at the border whatever the picture: a sprite's square never shows.
            border = min(x, y, SIZE - 1 - x, SIZE - 1 - y)
            if border < 1:
                c = c[:3] + [0.0]
            img[y][x] = c
    write_png(path, img, alpha=True)


def main():
    textures = sys.argv[1] if len(sys.argv) > 2 else os.path.join(ASSETS, "textures")
    materials = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ASSETS, "materials")
    os.makedirs(textures, exist_ok=True)
    os.makedirs(materials, exist_ok=True)
    for name, fn in TEXTURES:
        paint(os.path.join(textures, name + ".png"), fn)
        print(name)
    for name, (texture, colour, shader) in MATERIALS.items():
        with open(os.path.join(materials, name + ".json"), "w") as f:
            f.write(json.dumps({"color": colour, "mainTexture": texture, "shader": shader}) + "\n")
        print(name)


if __name__ == "__main__":
    main()

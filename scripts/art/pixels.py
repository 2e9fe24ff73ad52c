"""Small pixel tools for the art generators: seeded tileable noise, shapes with soft edges and a
PNG writer. Plain Python (zlib and struct only), so the generators run on any machine with
python3 and need nothing installed.

Images are lists of rows of [r, g, b, a] floats in 0..1; writing rounds them to 8 bits.
"""

import math
import random
import struct
import zlib


def new_image(w, h, colour=(0, 0, 0, 0)):
    return [[list(colour) for _ in range(w)] for _ in range(h)]


def clamp01(v):
    return 0.0 if v < 0 else (1.0 if v > 1 else v)


def write_png(path, img, alpha=True):
    """Writes an 8-bit RGBA (or RGB) PNG. Each row uses the filter that compresses it best of
    none, sub and up, which keeps noisy textures small."""
    h = len(img)
    w = len(img[0])
    n = 4 if alpha else 3
    rows = []
    prev = bytes(w * n)
    for row in img:
        raw = bytearray()
        for px in row:
            for c in range(n):
                raw.append(int(round(clamp01(px[c]) * 255)))
        raw = bytes(raw)
        sub = bytes((raw[i] - (raw[i - n] if i >= n else 0)) & 255 for i in range(len(raw)))
        up = bytes((raw[i] - prev[i]) & 255 for i in range(len(raw)))
        best = min(((0, raw), (1, sub), (2, up)), key=lambda c: sum(b if b < 128 else 256 - b for b in c[1]))
        rows.append(bytes([best[0]]) + best[1])
        prev = raw

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    head = struct.pack(">IIBBBBB", w, h, 8, 6 if alpha else 2, 0, 0, 0)
    data = zlib.compress(b"".join(rows), 9)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", data) + chunk(b"IEND", b""))


class Noise:
    """Value noise on a lattice that wraps, so that a texture tiles without a seam."""

    def __init__(self, seed, period):
        rnd = random.Random(seed)
        self.period = period
        self.v = [[rnd.random() for _ in range(period)] for _ in range(period)]

    def at(self, x, y):
        """x, y in lattice units; smooth between lattice points."""
        p = self.period
        x0, y0 = math.floor(x), math.floor(y)
        fx, fy = x - x0, y - y0
        fx = fx * fx * (3 - 2 * fx)
        fy = fy * fy * (3 - 2 * fy)
        x0 %= p
        y0 %= p
        x1, y1 = (x0 + 1) % p, (y0 + 1) % p
        a = self.v[y0][x0] + (self.v[y0][x1] - self.v[y0][x0]) * fx
        b = self.v[y1][x0] + (self.v[y1][x1] - self.v[y1][x0]) * fx
        return a + (b - a) * fy


class Fractal:
    """Octaves of wrapping value noise over an image of `size` pixels: fbm(u, v) with u, v in
    0..1 tiles at 1."""

    def __init__(self, seed, base=4, octaves=4):
        self.layers = [Noise(seed * 31 + i, base << i) for i in range(octaves)]

    def fbm(self, u, v, sx=1.0, sy=1.0):
        total, amp, norm = 0.0, 1.0, 0.0
        for n in self.layers:
            total += n.at(u * n.period * sx, v * n.period * sy) * amp
            norm += amp
            amp *= 0.5
        return total / norm


def mix(a, b, t):
    return [a[i] + (b[i] - a[i]) * t for i in range(len(a))]


def shade(c, k):
    return [c[0] * k, c[1] * k, c[2] * k] + list(c[3:])


def over(dst, src, a):
    """Lays colour `src` over pixel `dst` with coverage a (premultiplied by the source alpha)."""
    sa = src[3] * a if len(src) > 3 else a
    da = dst[3]
    out_a = sa + da * (1 - sa)
    if out_a <= 0:
        dst[0] = dst[1] = dst[2] = dst[3] = 0
        return
    for i in range(3):
        dst[i] = (src[i] * sa + dst[i] * da * (1 - sa)) / out_a
    dst[3] = out_a


def coverage(d, aa=1.0):
    """Coverage of a pixel whose centre is d pixels inside (positive) or outside a shape's edge."""
    return clamp01(d / aa + 0.5)

#!/usr/bin/env python3
"""Writes the splash scene's pictures: the maker's logo, plain and smeared.

    assets/textures/veltrumVanlig.png     the logo
    assets/textures/veltrumUtsmetad.png   the same, smeared sideways (shown for a moment)

Run it again after changing it; the files are made from this script alone. The logo's sound is
one of scripts/sound/gen_sounds.py ("splashLogo").
"""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
W, H = 512, 256

# A 5x7 face for the letters of the name.
FONT = {
    "V": ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
}


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def logo():
    """White letters under a red ring with a bar through it, on a clear ground."""
    img = [[(0, 0, 0, 0) for _ in range(W)] for _ in range(H)]
    cx, cy, r = W // 2, 82, 56
    for y in range(H):
        for x in range(W):
            d = math.hypot(x - cx, y - cy)
            ring = max(0.0, 1.0 - abs(d - r) / 7.0)
            bar = 1.0 if abs(y - cy) < 6 and abs(x - cx) < r - 12 else 0.0
            a = max(ring, bar)
            if a > 0:
                img[y][x] = (200, 24, 30, int(255 * min(1.0, a * 1.6)))
    name, scale, gap = "VELTRUM", 9, 12
    width = len(name) * 5 * scale + (len(name) - 1) * gap
    x0, y0 = (W - width) // 2, 160
    for i, ch in enumerate(name):
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    for yy in range(scale):
                        for xx in range(scale):
                            img[y0 + row * scale + yy][x0 + i * (5 * scale + gap) + col * scale + xx] = (235, 235, 235, 255)
    return img


def smear(img, length=48):
    """The logo pulled to the right, fading along the pull, with a red cast."""
    out = [[(0, 0, 0, 0) for _ in range(W)] for _ in range(H)]
    for y in range(H):
        row = img[y]
        for x in range(W):
            acc = [0.0, 0.0, 0.0, 0.0]
            wsum = 0.0
            for k in range(length):
                sx = x - k
                if sx < 0:
                    break
                w = 1.0 - k / length
                r, g, b, a = row[sx]
                acc[0] += r * a * w
                acc[1] += g * a * w
                acc[2] += b * a * w
                acc[3] += a * w
                wsum += w
            if acc[3] > 0:
                alpha = acc[3] / wsum
                out[y][x] = (min(255, int(acc[0] / acc[3] * 1.1)), int(acc[1] / acc[3] * 0.6), int(acc[2] / acc[3] * 0.6),
                             min(255, int(alpha * 1.8)))
    return out


def main():
    plain = logo()
    png(os.path.join(ROOT, "textures", "veltrumVanlig.png"), plain)
    png(os.path.join(ROOT, "textures", "veltrumUtsmetad.png"), smear(plain))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the icons and banners of the studio's other games as PNG files under assets/crosspromo/.

    python3 tools/crosspromo/make_icons.py

The pictures are what a catalogue server hands out (serve.py here, and the tests' local server):
the app downloads them as bitmaps, so they are PNG, drawn with a few round shapes in the game's
style (thick dark outlines, saturated colours). Plain Python, no imaging library.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SITE = os.path.join(HERE, "..", "..", "assets", "crosspromo")
OUT = (0x3a, 0x2a, 0x4a)
WHITE = (255, 255, 255)
LINE = 7  # outline width in pixels of a 256 icon


def hexrgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


# Shapes are signed distance functions: negative inside.
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def box(x0, y0, x1, y1, r=0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d


def capsule(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0, min(1, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * w for _ in range(h)]

    def _blend(self, x, y, colour, a):
        if a <= 0:
            return
        r, g, b, da = self.px[y][x]
        da /= 255
        out = a + da * (1 - a)
        mix = [(c * a + o * da * (1 - a)) / out for c, o in zip(colour, (r, g, b))]
        self.px[y][x] = (*[int(round(m)) for m in mix], int(round(out * 255)))

    def fill(self, shape, colour, outline=LINE, bounds=None):
        x0, y0, x1, y1 = bounds or (0, 0, self.w, self.h)
        for y in range(max(0, int(y0)), min(self.h, int(y1) + 1)):
            for x in range(max(0, int(x0)), min(self.w, int(x1) + 1)):
                d = shape(x + 0.5, y + 0.5)
                if outline:
                    self._blend(x, y, OUT, max(0, min(1, 0.5 - (d - outline))))
                self._blend(x, y, colour, max(0, min(1, 0.5 - d)))

    def png(self, path):
        raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in self.px)
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(
                ">I", zlib.crc32(kind + data) & 0xffffffff)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h,
                                                                       8, 6, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def card(c, colour):
    c.fill(box(8, 8, c.w - 8, c.h - 8, 44), colour)
    light = tuple(min(255, v + 60) for v in colour)
    c.fill(capsule(50, 40, 110, 30, 9), light, 0)


def face(c, cx, cy, s):
    for ex in (-1, 1):
        c.fill(circle(cx + ex * 18 * s, cy - 6 * s, 6 * s), OUT, 0)
    c.fill(capsule(cx - 12 * s, cy + 12 * s, cx + 12 * s, cy + 12 * s, 3 * s), OUT, 0)


# ---- the games ------------------------------------------------------------------------

def paw(c, cx, cy, s):
    brown = (0x8a, 0x5a, 0x3c)
    c.fill(union(circle(cx, cy + 30 * s, 42 * s), box(cx - 40 * s, cy + 20 * s, cx + 40 * s,
                                                      cy + 70 * s, 30 * s)), brown)
    for dx, dy in ((-58, -18), (-22, -52), (22, -52), (58, -18)):
        c.fill(circle(cx + dx * s, cy + dy * s, 20 * s), brown)


def chef_hat(c, cx, cy, s):
    c.fill(union(circle(cx - 40 * s, cy - 20 * s, 32 * s), circle(cx, cy - 45 * s, 38 * s),
                 circle(cx + 40 * s, cy - 20 * s, 32 * s),
                 box(cx - 50 * s, cy - 20 * s, cx + 50 * s, cy + 40 * s, 6 * s)), WHITE)
    c.fill(box(cx - 55 * s, cy + 40 * s, cx + 55 * s, cy + 70 * s, 10 * s), (0xff, 0x5a, 0x6a))


def train(c, cx, cy, s):
    red, yellow = (0xff, 0x5a, 0x6a), (0xff, 0xd8, 0x4a)
    c.fill(box(cx - 80 * s, cy - 10 * s, cx + 70 * s, cy + 45 * s, 12 * s), red)
    c.fill(box(cx + 10 * s, cy - 60 * s, cx + 70 * s, cy - 5 * s, 10 * s), red)
    c.fill(box(cx + 22 * s, cy - 48 * s, cx + 58 * s, cy - 18 * s, 6 * s), (0xa8, 0xdc, 0xff))
    c.fill(box(cx - 70 * s, cy - 45 * s, cx - 40 * s, cy - 10 * s, 4 * s), yellow)
    for wx in (-50, 0, 45):
        c.fill(circle(cx + wx * s, cy + 55 * s, 20 * s), (0x55, 0x55, 0x66))
        c.fill(circle(cx + wx * s, cy + 55 * s, 6 * s), yellow, 0)


def bubbles(c, cx, cy, s, shift=0):
    for dx, dy, r in ((-35, 20, 45), (40, -30, 32), (45 + shift, 45, 22), (-45, -55, 18)):
        x, y = cx + (dx + shift) * s, cy + dy * s
        c.fill(circle(x, y, r * s), (0xd8, 0xf0, 0xff))
        c.fill(circle(x - r * 0.35 * s, y - r * 0.35 * s, r * 0.22 * s), WHITE, 0)


def scissors_comb(c, cx, cy, s):
    c.fill(box(cx - 75 * s, cy + 20 * s, cx + 75 * s, cy + 50 * s, 10 * s), (0xff, 0xd8, 0x4a))
    for i in range(7):
        x = cx - 62 * s + i * 20.5 * s
        c.fill(capsule(x, cy + 50 * s, x, cy + 78 * s, 5 * s), (0xff, 0xd8, 0x4a), 4)
    c.fill(circle(cx, cy - 35 * s, 48 * s), (0xff, 0xe0, 0xc0))
    c.fill(union(circle(cx - 30 * s, cy - 62 * s, 26 * s), circle(cx, cy - 75 * s, 28 * s),
                 circle(cx + 30 * s, cy - 62 * s, 26 * s)), (0x8a, 0x4a, 0x2c))
    face(c, cx, cy - 30 * s, s)


def planet(c, cx, cy, s):
    c.fill(capsule(cx - 90 * s, cy + 20 * s, cx + 90 * s, cy - 20 * s, 10 * s), (0xff, 0xd8, 0x4a))
    c.fill(circle(cx, cy, 55 * s), (0xa6, 0x6c, 0xf2))
    face(c, cx, cy, s)
    for x, y in ((-80, -70), (75, -75), (70, 70)):
        c.fill(circle(cx + x * s, cy + y * s, 7 * s), WHITE, 0)


GAMES = {
    "petvet": ("#7FD6A5", [paw]),
    "hairsalon": ("#FF9BC8", [scissors_comb]),
    "littlechef": ("#FFB020", [chef_hat]),
    "toytrain": ("#4FB0FF", [train]),
    "bubblebath": ("#A66CF2", [bubbles, lambda c, x, y, s: bubbles(c, x, y, s, 14)]),
    "spacepals": ("#2A3A6A", [planet]),
}
FEATURED = ("petvet", "littlechef")


def main():
    os.makedirs(os.path.join(SITE, "icons"), exist_ok=True)
    os.makedirs(os.path.join(SITE, "featured"), exist_ok=True)
    for name, (colour, frames) in GAMES.items():
        for i, draw in enumerate(frames):
            c = Canvas(256, 256)
            card(c, hexrgb(colour))
            draw(c, 128, 138, 1.0)
            c.png(os.path.join(SITE, "icons", f"{name}{'' if i == 0 else i + 1}.png"))
    for name in FEATURED:
        colour, frames = GAMES[name]
        c = Canvas(512, 250)
        card(c, hexrgb(colour))
        for x, r in ((380, 60), (450, 30), (300, 24)):
            c.fill(circle(x, 70 + r, r), tuple(min(255, v + 40) for v in hexrgb(colour)), 0)
        frames[0](c, 150, 130, 0.95)
        c.png(os.path.join(SITE, "featured", f"{name}.png"))
    print("pictures written under", SITE)


if __name__ == "__main__":
    main()

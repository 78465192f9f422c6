"""Teeth, their state overlays, cavities and the candies stuck on them.

Every state of one tooth shape is cut from the same sampled outline in the same viewBox, so the
overlays stack exactly and the broken tooth plus its piece make the whole tooth.
"""
import math

from svg import (OUT, blob, bbox, centroid, circle, cut_side, doc, ellipse, flip_y, inside, line,
                 offset, poly, sample, smooth, sparkle_pts, split, transform)

SW = 4  # outline width of a tooth, in pixels as drawn

HEALTHY = dict(base="#f8f3e8", shade="#ddd5e8", light="#ffffff")
DEAD = dict(base="#b2a795", shade="#978b79", light="#c9c0b2")

# Outline control points of the upper teeth (biting edge at the bottom); the lower ones are these
# upside down. Each body keeps 9 px free around it for the highlight ring.
KINDS = {
    "incisor": dict(size=(70, 90), ctrl=[
        (35, 9), (50, 10), (56, 16), (58, 34), (60, 56), (58, 73), (50, 81), (35, 82), (20, 81),
        (12, 73), (10, 56), (12, 34), (14, 16), (20, 10)]),
    "canine": dict(size=(70, 90), ctrl=[
        (35, 9), (50, 10), (56, 16), (59, 34), (58, 52), (51, 66), (41, 77), (35, 82), (29, 77),
        (19, 66), (12, 52), (11, 34), (14, 16), (20, 10)]),
    "molar": dict(size=(90, 85), ctrl=[
        (45, 9), (68, 10), (77, 15), (80, 36), (80, 58), (76, 71), (66, 77), (57, 68), (45, 74),
        (33, 68), (24, 77), (14, 71), (10, 58), (10, 36), (13, 15), (22, 10)]),
}

# Cuts and marks in fractions of the body's box, for an upper tooth (v = 0 at the gum).
SHADE_CUT = [(0.70, -0.2), (0.77, 0.25), (0.76, 0.65), (0.68, 1.2)]
CHUNK_CUT = [(1.2, 0.5), (0.84, 0.54), (0.76, 0.64), (0.62, 0.66), (0.56, 0.8), (0.44, 0.85),
             (0.4, 1.2)]
TARTAR_DEPTH = 0.3
CRACK = [[(0.42, 1.0), (0.5, 0.86), (0.4, 0.74), (0.47, 0.6), (0.42, 0.5)],
         [(0.4, 0.74), (0.3, 0.68)]]
DIRT = [(0.38, 0.62, 0.26, 0.17, 1), (0.66, 0.3, 0.2, 0.13, 2), (0.66, 0.8, 0.16, 0.09, 3),
        (0.22, 0.3, 0.1, 0.08, 4)]
SPECKS = [(0.8, 0.55, 0.05), (0.2, 0.84, 0.045), (0.46, 0.16, 0.04), (0.5, 0.4, 0.035)]
# The highlight stays on the upper left as the screen sees it, clear of the broken corner.
HIGHLIGHT = {"upper": (0.24, 0.3, 0.07, 0.15, 0.25, 0.52),
             "lower": (0.24, 0.42, 0.07, 0.15, 0.25, 0.64)}


class Tooth:
    def __init__(self, kind, jaw):
        spec = KINDS[kind]
        self.w, self.h = spec["size"]
        self.jaw = jaw
        outline = sample(spec["ctrl"], per=6)
        self.outline = flip_y(outline, self.h) if jaw == "lower" else outline
        self.box = bbox(self.outline)

    def at(self, points, keep_v=False):
        """Fractions of the body's box to pixels; lower teeth are mirrored top to bottom."""
        x0, y0, x1, y1 = self.box
        out = []
        for u, v in points:
            if self.jaw == "lower" and not keep_v:
                v = 1 - v
            out.append((x0 + u * (x1 - x0), y0 + v * (y1 - y0)))
        return out

    def size(self, ru, rv):
        x0, y0, x1, y1 = self.box
        return ru * (x1 - x0), rv * (y1 - y0)

    def shade_cut(self):
        return self.at(sample(SHADE_CUT, closed=False))

    def shade_region(self):
        return cut_side(self.outline, self.shade_cut(), self.at([(0.98, 0.5)])[0])[0]

    def chunk(self):
        """(broken tooth, missing piece) polygons."""
        cut = self.at(CHUNK_CUT)
        a, b, _, _, _ = split(self.outline, cut)
        corner = self.at([(0.95, 0.95)])[0]
        return (b, a) if inside(a, corner) else (a, b)

    def tartar_region(self):
        return cut_side(self.outline, self.at(crust_edge()), self.at([(0.5, 0.02)])[0])


def crust_edge():
    """Lumps of uneven size hanging from the crust, left to right, in box fractions."""
    out = []
    x = -0.2
    for width, depth in [(0.3, 0.06), (0.22, 0.1), (0.26, 0.05), (0.2, 0.11), (0.28, 0.07),
                         (0.3, 0.05)]:
        for i in range(8):
            f = i / 8
            out.append((x + width * f, TARTAR_DEPTH + depth * math.sin(math.pi * f)))
        x += width
    out.append((x, TARTAR_DEPTH))
    return out


def body(t, points, palette, with_highlight=True):
    """A tooth-coloured region: fill, shade on the right, highlight, outline."""
    out = [poly(points, palette["base"])]
    shade = t.shade_region()
    part = split(points, t.shade_cut())
    if part:
        a, b, _, _, _ = part
        out.append(poly(a if inside(shade, centroid(a)) else b, palette["shade"]))
    elif inside(shade, centroid(points)):
        out.append(poly(points, palette["shade"]))
    if with_highlight:
        u, v, ru, rv, du, dv = HIGHLIGHT[t.jaw]
        (cx, cy), = t.at([(u, v)], keep_v=True)
        rx, ry = t.size(ru, rv)
        (dx, dy), = t.at([(du, dv)], keep_v=True)
        out.append(ellipse(cx, cy, rx, ry, palette["light"], rot=8))
        out.append(circle(dx, dy, rx * 0.7, palette["light"]))
    out.append(poly(points, "none", OUT, SW))
    return out


def healthy(t):
    return doc(t.w, t.h, body(t, t.outline, HEALTHY))


def outline_ring(t):
    ring = offset(t.outline, 4.5)
    return doc(t.w, t.h, [poly(ring, "none", "#ffd22e", 7), poly(ring, "none", "#fffbe6", 2.5)])


def dirt(t):
    out = []
    for u, v, ru, rv, seed in DIRT:
        (cx, cy), = t.at([(u, v)])
        rx, ry = t.size(ru, rv)
        out.append(smooth(blob(cx, cy, rx, ry, seed * 7 + len(t.outline)), "#9a6a34",
                          fill_opacity=0.8))
        out.append(smooth(blob(cx - rx * 0.1, cy + ry * 0.1, rx * 0.55, ry * 0.55, seed),
                          "#6b4220", fill_opacity=0.9))
    for u, v, r in SPECKS:
        (cx, cy), = t.at([(u, v)])
        out.append(circle(cx, cy, t.size(r, 0)[0], "#5a361a"))
    return doc(t.w, t.h, out)


def tartar(t):
    region, arc, edge = t.tartar_region()
    out = [poly(region, "#dcb04a")]
    # Grains in the crust, a shade lighter and darker.
    for i, u in enumerate((0.18, 0.4, 0.62, 0.82)):
        (cx, cy), = t.at([(u, TARTAR_DEPTH * (0.5 if i % 2 else 0.75))])
        if inside(region, (cx, cy)):
            out.append(circle(cx, cy, 3.2 if i % 2 else 2.6, "#b98a2c" if i % 2 else "#f0cf6e"))
    out.append(poly(edge, "none", "#8f6a1e", 2.5, closed=False))
    out.append(poly(arc, "none", OUT, SW, closed=False))
    return doc(t.w, t.h, out)


def dead(t):
    out = body(t, t.outline, DEAD)
    for i, crack in enumerate(CRACK):
        out.append(poly(t.at(crack), "none", "#4d3b36", 2.6 if i == 0 else 2, closed=False))
    return doc(t.w, t.h, out)


def broken(t):
    return doc(t.w, t.h, body(t, t.chunk()[0], HEALTHY))


def piece(t):
    return doc(t.w, t.h, body(t, t.chunk()[1], HEALTHY, with_highlight=False))


def tooth_files():
    files = {}
    for kind in KINDS:
        for jaw in ("upper", "lower"):
            t = Tooth(kind, jaw)
            name = f"game/tooth_{kind}_{jaw}"
            files[name] = healthy(t)
            for state, make in (("outline", outline_ring), ("dirt", dirt), ("tartar", tartar),
                                ("dead", dead), ("broken", broken), ("piece", piece)):
                files[f"{name}_{state}"] = make(t)
    return files


# ---- cavities (40x40, centred on a tooth) --------------------------------------------------

C = 20  # centre


def cavity_shape(i):
    """The decay spot's outline; the hole of the same index is drilled along it."""
    if i == 0:
        pts = sample(blob(C, C, 9.5, 8.5, 11, count=6, jitter=0.12), per=6)
    elif i == 1:
        pts = sample([(10, 17), (14, 12), (20, 15), (26, 11), (30, 15), (30, 22), (26, 27),
                      (20, 25), (14, 28), (10, 24)], per=5)
    else:
        pts = sample([(11, 13), (18, 9), (26, 12), (30, 19), (28, 27), (21, 31), (14, 29),
                      (13, 22)], per=5)
    return transform(pts, 1.25, 1.25, dx=C - 1.25 * C, dy=C - 1.25 * C)


def decay(i):
    shape = cavity_shape(i)
    core = transform(offset(shape, -4), dx=0.8, dy=0.8)
    return doc(40, 40, [poly(offset(shape, 1.5), "#8a5a34", fill_opacity=0.6),
                        poly(shape, "#5c3620", "#4a2a18", 1.5),
                        poly(core, "#2a1816")])


def hole(i):
    shape = cavity_shape(i)
    rim = offset(shape, 2.5)
    depth = transform(offset(shape, -2.5), dy=-1.5)
    return doc(40, 40, [poly(rim, "#efe2da", OUT, 2.2),
                        poly(shape, "#b8385a"),
                        poly(depth, "#7a1a38"),
                        poly(shape, "none", "#5a1028", 1.6)])


def filling():
    shape = sample(blob(C, C, 18, 17.6, 5, count=7, jitter=0.02), per=6)
    shade = cut_side(shape, sample([(2, 38), (22, 31), (31, 22), (38, 2)], closed=False),
                     (38, 38))[0]
    # Bright and shiny, so a repaired tooth reads at a glance.
    return doc(40, 40, [poly(shape, "#4fc8ff"), poly(shade, "#2a96e8"),
                        ellipse(13, 12, 6, 3.8, "#ffffff", rot=-35),
                        circle(23, 8, 2.2, "#ffffff"),
                        poly(shape, "none", OUT, 2.5),
                        smooth(sparkle_pts(29, 29, 7), "#fff38a", OUT, 1.2)])


def cavity_files():
    files = {f"game/decay_{i}": decay(i) for i in range(3)}
    files.update({f"game/hole_{i}": hole(i) for i in range(3)})
    files["game/filling"] = filling()
    return files


# ---- candies (80x80) ------------------------------------------------------------------------

def gummy_bear():
    red, light, dark = "#ff4d61", "#ff9aa4", "#d12c45"
    parts = [ellipse(40, 52, 19, 21, red, OUT, 4),   # belly
             circle(23, 63, 7, red, OUT, 4), circle(57, 63, 7, red, OUT, 4),   # feet
             circle(22, 44, 6.5, red, OUT, 4), circle(58, 44, 6.5, red, OUT, 4),  # arms
             ellipse(40, 52, 19, 21, red),
             circle(27, 15, 7, red, OUT, 4), circle(53, 15, 7, red, OUT, 4),   # ears
             circle(40, 27, 16, red, OUT, 4),
             ellipse(40, 33, 7, 5, light),
             circle(34, 24, 2.2, dark), circle(46, 24, 2.2, dark),
             ellipse(33, 50, 4, 8, light, rot=15), ellipse(31, 20, 3, 4.5, "#ffffff", rot=25,
                                                         fill_opacity=0.8)]
    return doc(80, 80, parts)


def wrapped_sweet():
    pink, pink_dark = "#ff6fb0", "#e2468e"
    left = [(26, 40), (8, 24), (5, 40), (8, 56)]
    right = [(54, 40), (72, 24), (75, 40), (72, 56)]
    parts = [poly(left, pink, OUT, 4), poly(right, pink, OUT, 4),
             line(10, 32, 22, 38, pink_dark, 2.5), line(10, 48, 22, 42, pink_dark, 2.5),
             line(70, 32, 58, 38, pink_dark, 2.5), line(70, 48, 58, 42, pink_dark, 2.5),
             circle(40, 40, 17, "#ffc02e", OUT, 4)]
    parts += [circle(x, y, r, "#ff7a2a") for x, y, r in ((46, 34, 4), (36, 47, 4.5), (48, 48, 2.8))]
    parts += [ellipse(33, 33, 5, 3.2, "#fff6d8", rot=-35)]
    return doc(80, 80, parts)


def lollipop_piece():
    cx, cy, r = 42, 36, 26
    # A disc with a bite out of its lower left, on a snapped stick.
    rim = [(cx + r * c, cy + r * s) for c, s in
           [(-0.2, -0.98), (0.55, -0.83), (0.95, -0.3), (0.92, 0.38), (0.45, 0.85), (0.05, 0.6),
            (-0.3, 0.95), (-0.75, 0.62), (-0.62, 0.25), (-0.98, -0.05), (-0.72, -0.68)]]
    swirl = [(cx + (2 + k * 0.42) * math.cos(k * 0.26), cy + (2 + k * 0.42) * math.sin(k * 0.26))
             for k in range(60)]
    swirl = [p for p in swirl if inside(offset(rim, -3), p)]
    parts = [line(10, 74, 26, 54, OUT, 11), line(10, 74, 26, 54, "#fff4e0", 5),
             poly(rim, "#ff5fa8"), poly(swirl, "none", "#ffffff", 5, closed=False),
             poly(rim, "none", OUT, 4), ellipse(32, 22, 5, 3, "#ffffff", rot=-30)]
    return doc(80, 80, parts)


def jelly_bean():
    bean = transform([(-28, 4), (-24, -10), (-12, -16), (2, -16), (16, -14), (26, -8), (29, 2),
                      (24, 12), (12, 15), (2, 10), (-8, 13), (-18, 15), (-26, 12)],
                     rot=-35, dx=40, dy=40)
    shine = transform([(-20, -6), (-10, -11), (4, -12), (16, -10)], rot=-35, dx=40, dy=40)
    parts = [smooth(bean, "#8a5cf0", OUT, 4), smooth(shine, "none", "#c4a8ff", 5, closed=False)]
    for x, y, r in ((-14, 4, 2.2), (4, -1, 2), (17, 2, 1.8)):
        (px, py), = transform([(x, y)], rot=-35, dx=40, dy=40)
        parts.append(circle(px, py, r, "#6a3fd0"))
    (hx, hy), = transform([(-22, -4)], rot=-35, dx=40, dy=40)
    parts.append(circle(hx, hy, 2.6, "#ffffff"))
    return doc(80, 80, parts)


def candy_files():
    return {"game/candy_0": gummy_bear(), "game/candy_1": wrapped_sweet(),
            "game/candy_2": lollipop_piece(), "game/candy_3": jelly_bean()}


def files():
    out = tooth_files()
    out.update(cavity_files())
    out.update(candy_files())
    return out

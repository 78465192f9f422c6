"""Small SVG writer and 2D geometry for the sprite generator.

Everything here produces only what the game's loader (nanosvg inside SDL2_image) draws: paths,
rects, circles, ellipses, polygons and lines with plain fills and strokes. Shapes that must stay
inside another one (a shade on a tooth, a crust along the gum) are cut out of sampled polygons
here, because the loader has no clip paths.
"""
import math
import random

OUT = "#3a2a4a"  # the outline colour of every sprite


# ---- writing -------------------------------------------------------------------------------

def num(v):
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def _attrs(kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        out.append(f'{name}="{num(value) if isinstance(value, (int, float)) else value}"')
    return " ".join(out)


def el(tag, **kw):
    return f"<{tag} {_attrs(kw)}/>"


def g(children, **kw):
    inner = "\n".join(c for c in children if c)
    return f"<g {_attrs(kw)}>\n{inner}\n</g>" if kw else inner


def doc(w, h, children, notes=None):
    """A whole file: `notes` go in a comment at the top (tip points, anchors)."""
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w)}" height="{num(h)}" ' \
           f'viewBox="0 0 {num(w)} {num(h)}">'
    lines = [head]
    if notes:
        lines.append(f"<!-- {notes} -->")
    lines.append(g(children, stroke_linejoin="round", stroke_linecap="round"))
    lines.append("</svg>\n")
    return "\n".join(lines)


def poly_d(points, closed=True):
    d = "M" + " ".join(f"{num(x)},{num(y)}" for x, y in points)
    return d + ("Z" if closed else "")


def path(d, fill="none", stroke=None, sw=None, **kw):
    return el("path", d=d, fill=fill, stroke=stroke, stroke_width=sw, **kw)


def poly(points, fill="none", stroke=None, sw=None, closed=True, **kw):
    return path(poly_d(points, closed), fill, stroke, sw, **kw)


def smooth(points, fill="none", stroke=None, sw=None, closed=True, **kw):
    return path(smooth_d(points, closed), fill, stroke, sw, **kw)


def circle(cx, cy, r, fill="none", stroke=None, sw=None, **kw):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, **kw)


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, sw=None, rot=0, **kw):
    t = f"rotate({num(rot)} {num(cx)} {num(cy)})" if rot else None
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw,
              transform=t, **kw)


def rect(x, y, w, h, r=0, fill="none", stroke=None, sw=None, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=r or None, fill=fill, stroke=stroke,
              stroke_width=sw, **kw)


def line(x1, y1, x2, y2, stroke=OUT, sw=4, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, **kw)


# ---- curves -------------------------------------------------------------------------------

def _beziers(points, closed):
    """Catmull-Rom through the points, as cubic Bezier segments (p1, c1, c2, p2)."""
    n = len(points)
    segs = []
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        segs.append((p1, c1, c2, p2))
    return segs


def smooth_d(points, closed=True):
    segs = _beziers(points, closed)
    d = f"M{num(segs[0][0][0])},{num(segs[0][0][1])}"
    for _, c1, c2, p2 in segs:
        d += f"C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(p2[0])},{num(p2[1])}"
    return d + ("Z" if closed else "")


def sample(points, closed=True, per=8):
    """The smooth curve through the points as a dense polygon or polyline."""
    out = []
    for p1, c1, c2, p2 in _beziers(points, closed):
        for k in range(per):
            t = k / per
            a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
            out.append((a * p1[0] + b * c1[0] + c * c2[0] + d * p2[0],
                        a * p1[1] + b * c1[1] + c * c2[1] + d * p2[1]))
    if not closed:
        out.append(points[-1])
    return out


def ellipse_pts(cx, cy, rx, ry, count=48, rot=0):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    pts = []
    for i in range(count):
        a = 2 * math.pi * i / count
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return pts


def superellipse(cx, cy, a, b, n=2.6, count=96):
    """A rounded rectangle-like oval: |x/a|^n + |y/b|^n = 1."""
    pts = []
    for i in range(count):
        t = 2 * math.pi * i / count
        c, s = math.cos(t), math.sin(t)
        pts.append((cx + a * math.copysign(abs(c) ** (2 / n), c),
                    cy + b * math.copysign(abs(s) ** (2 / n), s)))
    return pts


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkle_pts(cx, cy, r, waist=0.28, rot=0):
    """A four-point star with curved sides (for smooth())."""
    pts = []
    for i in range(8):
        rr = r if i % 2 == 0 else r * waist
        a = math.radians(rot - 90 + 45 * i)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def blob(cx, cy, rx, ry, seed, count=7, jitter=0.22, rot=0):
    """An irregular round shape, the same for the same seed (for smooth())."""
    rnd = random.Random(seed)
    pts = []
    for i in range(count):
        a = 2 * math.pi * i / count + rnd.uniform(-0.2, 0.2)
        k = 1 + rnd.uniform(-jitter, jitter)
        pts.append((rx * k * math.cos(a), ry * k * math.sin(a)))
    return transform(pts, rot=rot, dx=cx, dy=cy)


# ---- point sets ---------------------------------------------------------------------------

def transform(points, sx=1, sy=1, rot=0, dx=0, dy=0):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for x, y in points:
        x, y = x * sx, y * sy
        out.append((x * c - y * s + dx, x * s + y * c + dy))
    return out


def flip_y(points, h):
    return [(x, h - y) for x, y in points]


def area(points):
    return sum(points[i - 1][0] * p[1] - p[0] * points[i - 1][1] for i, p in enumerate(points)) / 2


def centroid(points):
    n = len(points)
    return sum(p[0] for p in points) / n, sum(p[1] for p in points) / n


def bbox(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def inside(points, pt):
    x, y = pt
    hit = False
    for i, (x2, y2) in enumerate(points):
        x1, y1 = points[i - 1]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def offset(points, d):
    """The closed polygon moved outward by d (inward when d < 0); fine for smooth shapes."""
    sign = 1 if area(points) > 0 else -1
    n = len(points)
    out = []
    for i in range(n):
        (x0, y0), (x1, y1), (x2, y2) = points[i - 1], points[i], points[(i + 1) % n]
        tx, ty = x2 - x0, y2 - y0
        length = math.hypot(tx, ty) or 1
        # (ty, -tx) points outward for a positive area; the sign makes d > 0 grow either way.
        nx, ny = ty / length * sign, -tx / length * sign
        out.append((x1 + nx * d, y1 + ny * d))
    return out


def _hit(a, b, c, d):
    """Where segment ab crosses segment cd: (t along ab, u along cd, point) or None."""
    rx, ry = b[0] - a[0], b[1] - a[1]
    sx, sy = d[0] - c[0], d[1] - c[1]
    den = rx * sy - ry * sx
    if abs(den) < 1e-12:
        return None
    t = ((c[0] - a[0]) * sy - (c[1] - a[1]) * sx) / den
    u = ((c[0] - a[0]) * ry - (c[1] - a[1]) * rx) / den
    if 0 <= t <= 1 and 0 <= u < 1:
        return t, u, (a[0] + rx * t, a[1] + ry * t)
    return None


def split(points, cut):
    """Cuts a closed polygon in two along a polyline that enters it once and leaves it once.

    Returns (piece_a, piece_b, arc_a, arc_b, inner): the two polygons, the parts of the original
    outline each one keeps, and the cut line inside the polygon. None when the line misses.
    """
    hits = []
    for j in range(len(cut) - 1):
        for i in range(len(points)):
            h = _hit(cut[j], cut[j + 1], points[i], points[(i + 1) % len(points)])
            if h:
                hits.append((j + h[0], i, h[1], h[2]))
    if len(hits) < 2:
        return None
    hits.sort()
    (ta, ia, ua, pa), (tb, ib, ub, pb) = hits[0], hits[-1]
    inner = [pa] + cut[int(ta) + 1:int(tb) + 1] + [pb]

    def arc(start_edge, start_u, start_pt, end_edge, end_u, end_pt):
        out = [start_pt]
        i = start_edge
        if not (start_edge == end_edge and end_u > start_u):
            i = (start_edge + 1) % len(points)
            out.append(points[i])
            while i != end_edge:
                i = (i + 1) % len(points)
                out.append(points[i])
        out.append(end_pt)
        return out

    arc_a = arc(ib, ub, pb, ia, ua, pa)   # from the exit back round to the entry
    arc_b = arc(ia, ua, pa, ib, ub, pb)   # from the entry round to the exit
    piece_a = inner[:-1] + arc_a[:-1]
    piece_b = arc_b[:-1] + inner[::-1][:-1]
    return piece_a, piece_b, arc_a, arc_b, inner


def cut_side(points, cut, pt):
    """The piece of the polygon (and its outline arc) on the side of the cut holding pt."""
    parts = split(points, cut)
    if parts is None:
        return None
    a, b, arc_a, arc_b, inner = parts
    return (a, arc_a, inner) if inside(a, pt) else (b, arc_b, inner)

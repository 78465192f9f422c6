"""The inside of the open mouth and the rinse water that fills it.

The mouth is drawn over the dark hole of a patient's body, centred on it; its oval matches the
body's lips, so the teeth, the gums and the water all sit inside the same shape.
"""
import math

from svg import OUT, circle, cut_side, doc, ellipse, poly, sample, superellipse

W, H = 460, 290
CX, CY = W / 2, H / 2
OVAL = superellipse(CX, CY, 225, 140)


def scallops(y, depth, count, down):
    """A gum edge: round bumps between the teeth, from the left of the mouth to the right."""
    pts = []
    x0, x1 = -20, W + 20
    for i in range(count * 8 + 1):
        f = i / 8
        x = x0 + (x1 - x0) * f / count
        bump = abs(math.sin(math.pi * f)) * depth
        pts.append((x, y + bump if down else y - bump))
    return pts


def mouth_inside():
    out = [poly(OVAL, "#8e2446"),
           ellipse(CX, CY - 8, 150, 62, "#4f1029")]
    tongue_top = sample([(-10, 300), (60, 200), (150, 160), (230, 150), (310, 160), (400, 200),
                         (470, 300)], closed=False)
    tongue, _, _ = cut_side(OVAL, tongue_top, (CX, H - 10))
    out += [poly(tongue, "#ff7b9c"),
            ellipse(170, 188, 40, 13, "#ffa6bc", rot=-12)]
    upper, _, upper_edge = cut_side(OVAL, scallops(70, 14, 6, down=False), (CX, 14))
    lower, _, lower_edge = cut_side(OVAL, scallops(222, 14, 6, down=True), (CX, H - 14))
    for gum, edge in ((upper, upper_edge), (lower, lower_edge)):
        out += [poly(gum, "#ff9db6"), poly(edge, "none", "#e46d90", 5, closed=False)]
    out += [ellipse(120, 26, 46, 9, "#ffc4d3", rot=-6), ellipse(340, 26, 46, 9, "#ffc4d3", rot=6),
            poly(OVAL, "none", OUT, 10)]
    return doc(W, H, out)


def water():
    w, h = 440, 260
    oval = superellipse(w / 2, h / 2, 214, 124)
    top = sample([(-20, 52), (40, 36), (110, 54), (180, 36), (250, 54), (320, 36), (390, 54),
                  (460, 36)], closed=False)
    body, _, surface = cut_side(oval, top, (w / 2, h - 30))
    out = [poly(body, "#4fb8f5", fill_opacity=0.6),
           poly(surface, "none", "#d8f4ff", 7, closed=False, stroke_opacity=0.9)]
    for x, y, rx in ((110, 110, 40), (300, 150, 55), (200, 200, 30)):
        out.append(ellipse(x, y, rx, 5, "#ffffff", fill_opacity=0.45))
    for x, y, r in ((70, 150, 10), (360, 100, 8), (250, 120, 6), (160, 180, 7)):
        out.append(circle(x, y, r, "#ffffff", "#ffffff", 3, fill_opacity=0.3, stroke_opacity=0.8))
    return doc(w, h, out)


def files():
    return {"game/mouth_inside": mouth_inside(), "game/water": water()}

"""Celebration and effect sprites: balloons, sparkles, stars, foam bubbles, confetti."""
from svg import (OUT, circle, cut_side, doc, ellipse, path, poly, rect, sample, smooth,
                 sparkle_pts, star_pts, transform)

BALLOONS = [("#ff4d5e", "#d9324a"), ("#ffd23a", "#e9ad12"), ("#4aa8ff", "#2a84e0"),
            ("#5fd35a", "#3aae3c"), ("#a66cf2", "#8247d8")]


def balloon(colour, shade):
    outline = sample([(80, 12), (124, 28), (146, 80), (138, 135), (112, 168), (80, 180),
                      (48, 168), (22, 135), (14, 80), (36, 28)], per=8)
    dark = cut_side(outline, sample([(150, 60), (120, 120), (80, 160), (20, 175)], closed=False),
                    (130, 150))[0]
    knot = [(80, 178), (92, 194), (68, 194)]
    string = [(80, 194), (90, 212), (72, 232), (86, 256)]
    return doc(160, 260, [
        smooth(string, "none", OUT, 3.5, closed=False),
        poly(knot, shade, OUT, 5),
        poly(outline, colour), poly(dark, shade),
        ellipse(50, 66, 13, 26, "#ffffff", rot=22, fill_opacity=0.75),
        circle(60, 106, 6, "#ffffff", fill_opacity=0.75),
        poly(outline, "none", OUT, 6)])


def sparkle():
    return doc(64, 64, [smooth(sparkle_pts(32, 32, 29, 0.36), "#ffe45c", OUT, 3),
                        smooth(sparkle_pts(32, 32, 14, 0.4), "#ffffff")])


def star():
    outer = star_pts(32, 34, 29, 14)
    # The upper left arm a shade lighter.
    return doc(64, 64, [poly(outer, "#ffd23a", OUT, 4),
                        poly(outer[8:] + outer[:1] + [(32, 34)], "#ffe98a"),
                        ellipse(26, 24, 4, 6, "#ffffff", rot=35),
                        poly(outer, "none", OUT, 4)])


def bubble():
    return doc(48, 48, [circle(24, 24, 20, "#e6f7ff", "#8fd3ff", 3, fill_opacity=0.5),
                        path("M11,20 C12,15 16,11 21,10", stroke="#ffffff", sw=4),
                        circle(33, 33, 2.5, "#ffffff")])


def confetti():
    # White, so the particles' colour tints it.
    piece = transform([(-9.5, -5.5), (9.5, -5.5), (9.5, 5.5), (-9.5, 5.5)], rot=-25, dx=12, dy=12)
    shade = transform([(-9.5, 1.5), (9.5, 1.5), (9.5, 5.5), (-9.5, 5.5)], rot=-25, dx=12, dy=12)
    return doc(24, 24, [poly(piece, "#ffffff"), poly(shade, "#d8d8e4"),
                        poly(piece, "none", OUT, 2)])


def hand():
    """The hint's pointing hand; its fingertip is the top left corner's point."""
    palm = [(30, 40), (30, 8), (36, 2), (44, 8), (44, 36), (52, 32), (60, 36), (62, 42),
            (70, 40), (78, 46), (86, 46), (92, 54), (92, 84), (80, 110), (44, 110), (24, 84),
            (12, 66), (14, 58), (22, 58)]
    return doc(104, 116, [smooth(palm, "#ffe0c8", OUT, 5),
                          ellipse(37, 12, 5, 4, "#ffffff", fill_opacity=0.8),
                          rect(40, 100, 44, 14, 5, "#4fb0ff", OUT, 4)],
               notes="tip: 37,4")


def water_high():
    """A pulsing mark beside the mouth while its water is too high: a wave and a down arrow."""
    arrow = [(30, 8), (58, 8), (58, 46), (76, 46), (44, 80), (12, 46), (30, 46)]
    return doc(88, 120, [poly(arrow, "#ff8a3a", OUT, 6),
                         path("M6,100 Q20,88 34,100 T62,100 T90,100", stroke=OUT, sw=12),
                         path("M6,100 Q20,88 34,100 T62,100 T90,100", stroke="#4fb0ff", sw=6)])


def backdrop():
    """The clinic wall behind the patient: soft stripes and a few floating bubbles, wide and
    tall enough to fill any screen shape around the play."""
    w, h = 2400, 1600
    out = [poly([(0, 0), (w, 0), (w, h), (0, h)], "#bfe8ff")]
    for x in range(0, w, 120):
        out.append(poly([(x, 0), (x + 60, 0), (x + 60, h), (x, h)], "#b3e1fa"))
    for x, y, r in ((180, 260, 34), (420, 1180, 22), (2120, 380, 28), (1960, 1240, 36),
                    (300, 760, 16), (2200, 860, 18)):
        out += [circle(x, y, r, "#e4f6ff"), circle(x - r * 0.35, y - r * 0.35, r * 0.25, "#ffffff")]
    return doc(w, h, out)


def files():
    out = {f"game/balloon_{i}": balloon(*c) for i, c in enumerate(BALLOONS)}
    out.update({"game/sparkle": sparkle(), "game/star": star(), "game/bubble": bubble(),
                "game/confetti": confetti(), "game/hand": hand(),
                "game/water_high": water_high(), "game/backdrop": backdrop()})
    return out

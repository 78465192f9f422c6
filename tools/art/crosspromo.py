"""Cross-promotion art: the default icon and banner, the store's logo and buttons, the bar."""
import math

from svg import OUT, circle, doc, ellipse, g, path, poly, rect, star_pts
from ui import BLUE, ORANGE, PURPLE, round_button, tooth_outline

SKY = "#bfe8ff"


def default_icon():
    """A game box with a question of a star: shown while an icon loads or when it cannot."""
    s = 256
    return doc(s, s, [
        rect(8, 18, 240, 230, 48, PURPLE[1], OUT, 10),
        rect(8, 8, 240, 230, 48, PURPLE[0], OUT, 10),
        ellipse(70, 46, 40, 14, PURPLE[2], rot=-20),
        poly(star_pts(128, 124, 72, 32), "#ffd84a", OUT, 9),
        circle(108, 118, 7, OUT), circle(148, 118, 7, OUT),
        path("M110,142 Q128,156 146,142", "none", OUT, 7),
    ])


def default_featured():
    """A wide banner of hills and sky (1024 by 500, the banners' proportions)."""
    w, h = 1024, 500
    hills = [path(f"M0,{h} L0,330 Q200,230 420,320 Q640,400 820,300 Q930,250 {w},280 L{w},{h} Z",
                  "#7fd6a5", OUT, 10),
             path(f"M0,{h} L0,410 Q260,340 520,420 Q760,480 {w},390 L{w},{h} Z",
                  "#5fbf86", OUT, 10)]
    clouds = [g([ellipse(cx, cy, 70, 34, "#ffffff", OUT, 8),
                 ellipse(cx + 50, cy - 20, 50, 30, "#ffffff", OUT, 8)])
              for cx, cy in ((180, 120), (760, 90))]
    return doc(w, h, [rect(5, 5, w - 10, h - 10, 40, SKY, OUT, 10), *clouds, *hills,
                      poly(star_pts(512, 220, 90, 40), "#ffd84a", OUT, 10)])


def logo():
    """The studio's mark: the tooth mascot in a sun."""
    s = 120
    return doc(s, s, [circle(60, 60, 54, "#ffd84a", OUT, 6),
                      poly(tooth_outline(60, 62, 0.8), "#ffffff", OUT, 5),
                      circle(50, 56, 4, OUT), circle(70, 56, 4, OUT),
                      path("M50,70 Q60,78 70,70", "none", OUT, 4)])


def grid_icon():
    """Four little game boxes, in the 100 box of a button icon."""
    colours = ("#ff5a6a", "#5fd35a", "#4fb0ff", "#ffd84a")
    return [rect(x, y, 38, 38, 10, c, OUT, 7)
            for (x, y), c in zip(((8, 8), (54, 8), (8, 54), (54, 54)), colours)]


def spinner():
    s = 64
    dots = []
    for i in range(8):
        a = i * math.pi / 4
        dots.append(circle(32 + 22 * math.cos(a), 32 + 22 * math.sin(a), 3 + i * 0.6,
                           "#ffffff", OUT, 3))
    return doc(s, s, dots)


def clouds():
    """The store button's sky, behind its picture."""
    s = 130
    return doc(s, s, [circle(65, 65, 60, SKY, OUT, 6),
                      ellipse(40, 84, 26, 14, "#ffffff"), ellipse(90, 44, 22, 12, "#ffffff")])


def tile():
    """A white rounded card: tinted with a game's colour behind its icon, or a plain cover."""
    return doc(300, 390, [rect(6, 6, 288, 378, 40, "#ffffff", OUT, 8)])


def tile_cover():
    """A tile still waiting for its icon: the white card with a soft star."""
    return doc(300, 390, [rect(6, 6, 288, 378, 40, "#ffffff", OUT, 8),
                          poly(star_pts(150, 150, 70, 32), "#e8e2f4", "#c9bfe0", 8),
                          rect(60, 290, 180, 26, 13, "#e8e2f4")])


def shelf():
    """The strip the bar's icons stand on."""
    return doc(470, 120, [rect(5, 12, 460, 100, 40, BLUE[1], OUT, 7),
                          rect(5, 5, 460, 100, 40, "#e8f6ff", OUT, 7)])


def files():
    return {
        "crosspromo/QLM_DefaultIcon": default_icon(),
        "crosspromo/QLM_DefaultFeatured": default_featured(),
        "crosspromo/logo": logo(),
        "crosspromo/more_games": round_button(130, ORANGE, grid_icon()),
        "crosspromo/spinner": spinner(),
        "crosspromo/clouds": clouds(),
        "crosspromo/tile": tile(),
        "crosspromo/tile_cover": tile_cover(),
        "crosspromo/shelf": shelf(),
    }

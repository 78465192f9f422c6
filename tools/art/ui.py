"""Framework and menu art: buttons, panels, bars, the menu wall, the loading pattern, the logo."""
import math
import random

from svg import (OUT, circle, doc, ellipse, g, line, num, path, poly, rect, smooth, sparkle_pts,
                 star_pts, transform)

SOFT = "#6d5f80"   # the calmer outline of the background art

GREEN = ("#5fd35a", "#3aa83c", "#a8f0a0")
RED = ("#ff5a6a", "#d93348", "#ffa8b0")
ORANGE = ("#ffb020", "#e08a10", "#ffd98a")
BLUE = ("#4fb0ff", "#2a84e0", "#a8dcff")
PURPLE = ("#a66cf2", "#8247d8", "#d4bbff")
GREY = ("#b9b4c6", "#938da6", "#e0dce8")


# ---- the tooth mascot -------------------------------------------------------------------

def tooth_outline(cx, cy, s):
    """A whole tooth with two roots, about 100 * s wide, for the logo and the patterns."""
    pts = [(0, -36), (18, -48), (40, -42), (50, -20), (46, 6), (38, 30), (32, 50), (20, 55),
           (12, 38), (0, 28), (-12, 38), (-20, 55), (-32, 50), (-38, 30), (-46, 6), (-50, -20),
           (-40, -42), (-18, -48)]
    return transform(pts, s, s, dx=cx, dy=cy)


# ---- buttons --------------------------------------------------------------------------------

def round_button(size, colours, icon):
    """A round button lifted on a darker base, with a shine; `icon` is drawn in a 100 box."""
    face, dark, light = colours
    sw = max(5, size * 0.045)
    r = size / 2 - sw / 2 - 1
    lift = size * 0.08
    cx, cy = size / 2, size / 2 - lift / 2
    out = [circle(cx, cy + lift, r - lift / 2, dark, OUT, sw),
           circle(cx, cy, r - lift / 2, face, OUT, sw),
           ellipse(cx - r * 0.32, cy - r * 0.45, r * 0.34, r * 0.16, light, rot=-28),
           g(icon, transform=f"translate({cx - size * 0.3:.1f} {cy - size * 0.3:.1f}) "
                             f"scale({size * 0.6 / 100:.4f})")]
    return doc(size, size, out)


def icon_line(points, sw=14, colour="#ffffff"):
    """A white stroke with the outline round it, in the 100 box of a button icon."""
    return [poly(points, "none", OUT, sw + 10, closed=False),
            poly(points, "none", colour, sw, closed=False)]


def icon_shape(points, colour="#ffffff", smooth_it=False):
    draw = smooth if smooth_it else poly
    return [draw(points, colour, OUT, 7)]


def arrow(direction):
    pts = [(66, 14), (26, 50), (66, 86)]
    if direction > 0:
        pts = [(100 - x, y) for x, y in pts]
    return icon_line(pts, 20)


def play_icon():
    return icon_shape([(34, 16), (84, 50), (34, 84)])


def gear_icon():
    pts = []
    for i in range(32):   # eight teeth, each two points out and two in
        a = math.radians(i * 11.25 - 11.25 / 2)
        r = 47 if (i // 2) % 2 == 0 else 33
        pts.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
    return icon_shape(pts) + [circle(50, 50, 14, BLUE[0], OUT, 7)]


def home_icon():
    return icon_shape([(50, 10), (92, 48), (80, 48), (80, 90), (20, 90), (20, 48), (8, 48)]) + \
        [rect(40, 60, 20, 30, 5, ORANGE[0], OUT, 6)]


def cross_icon(sw=18):
    # The first bar's white again on top, so the second one's outline does not cut it.
    return icon_line([(22, 22), (78, 78)], sw) + icon_line([(78, 22), (22, 78)], sw) + \
        [line(22, 22, 78, 78, "#ffffff", sw)]


def check_icon():
    return icon_line([(16, 52), (40, 76), (86, 26)], 20)


def door_icon():
    """An open door with an arrow going out: leaving."""
    return [rect(14, 10, 44, 80, 6, "none", OUT, 16), rect(14, 10, 44, 80, 6, "none", "#ffffff", 8)] + \
        icon_line([(46, 50), (90, 50)], 12) + icon_line([(74, 34), (90, 50), (74, 66)], 12)


def speaker_icon(on):
    body = icon_shape([(8, 36), (28, 36), (52, 14), (52, 86), (28, 64), (8, 64)])
    if not on:
        return body
    waves = []
    for r in (20, 36):
        a = [(52 + r * math.cos(math.radians(t)), 50 + r * math.sin(math.radians(t)))
             for t in range(-45, 50, 15)]
        waves += icon_line(a, 9)
    return body + waves


def note_icon():
    return icon_line([(38, 74), (38, 16), (80, 8), (80, 64)], 11) + \
        [ellipse(28, 76, 16, 12, "#ffffff", OUT, 7, rot=-20),
         ellipse(70, 66, 16, 12, "#ffffff", OUT, 7, rot=-20)]


def lock_icon():
    """A padlock: the parents' door."""
    shackle = [(50 + 22 * math.cos(math.radians(t)), 44 - 26 * math.sin(math.radians(t)))
               for t in range(0, 181, 15)]
    return icon_line([(72, 48)] + shackle + [(28, 48)], 11) + \
        [rect(16, 44, 68, 48, 12, "#ffffff", OUT, 7),
         circle(50, 62, 7, OUT), rect(46, 64, 8, 16, 3, OUT)]


def globe_icon():
    return [circle(50, 50, 40, "#ffffff", OUT, 7),
            ellipse(50, 50, 17, 40, "none", OUT, 6),
            line(12, 50, 88, 50, OUT, 6), line(50, 10, 50, 90, OUT, 6)]


def bag_icon():
    """A shopping bag: the store's page of our games."""
    handle = [(50 + 16 * math.cos(math.radians(t)), 34 - 20 * math.sin(math.radians(t)))
              for t in range(0, 181, 20)]
    return icon_line(handle, 9) + [rect(16, 32, 68, 58, 10, "#ffffff", OUT, 7),
                                   circle(36, 50, 5, OUT), circle(64, 50, 5, OUT)]


def shield_icon():
    """A shield with a tick: the privacy policy."""
    return icon_shape([(50, 8), (86, 22), (82, 58), (50, 92), (18, 58), (14, 22)]) + \
        icon_line([(34, 50), (46, 62), (68, 36)], 8, GREEN[0])


def app_icon():
    """The desktop's icon: the mascot on a rounded sky-blue card, square for the icon themes."""
    out = [rect(8, 8, 240, 240, 56, BLUE[2], OUT, 8),
           ellipse(128, 224, 64, 8, "#3a2a4a", fill_opacity=0.15)] + happy_tooth(128, 118, 1.75) + [
           smooth(sparkle_pts(212, 50, 24, 0.34), "#ffd23a", OUT, 5)]
    return doc(256, 256, out)


def star_icon():
    return [poly(star_pts(50, 54, 44, 20, rot=-90), "#ffffff", OUT, 7)]


def camera_icon():
    return [rect(10, 10, 80, 80, 24, "#ffffff", OUT, 7), circle(50, 50, 19, "none", OUT, 8),
            circle(72, 28, 6, OUT)]


def letter_f_icon():
    return icon_line([(64, 14), (50, 14), (42, 24), (42, 90)], 14) + \
        icon_line([(26, 44), (62, 44)], 14)


def bird_icon():
    """A small bird: round body, head, beak, wing and tail."""
    return [poly([(14, 40), (30, 52), (12, 62)], "#ffffff", OUT, 6),
            ellipse(46, 58, 28, 22, "#ffffff", OUT, 7),
            circle(68, 38, 16, "#ffffff", OUT, 7),
            poly([(82, 34), (96, 40), (82, 46)], ORANGE[0], OUT, 5),
            smooth([(34, 56), (50, 50), (58, 64), (42, 70)], BLUE[2], OUT, 5),
            circle(71, 35, 3.5, OUT)]


def key_face():
    """A number key of the parents' pad: a square button without an icon."""
    s = 120
    face, dark, light = BLUE
    return doc(s, s, [rect(6, 14, s - 12, s - 20, 26, dark, OUT, 7),
                      rect(6, 6, s - 12, s - 20, 26, face, OUT, 7),
                      rect(24, 16, 40, 10, 5, light)])


def slash():
    return [line(12, 88, 88, 12, OUT, 26), line(12, 88, 88, 12, RED[0], 14)]


def toggle(icon, on):
    return round_button(140, BLUE if on else GREY, icon + ([] if on else slash()))


# ---- panels and bars --------------------------------------------------------------------

def slot_frame():
    s = 460
    return doc(s, s, [rect(8, 20, s - 16, s - 26, 64, "#e9ad4a", OUT, 8),
                      rect(8, 6, s - 16, s - 26, 64, "#ffd98a", OUT, 8),
                      rect(26, 24, s - 52, s - 62, 48, "#fff8ec", "#f2c36b", 4),
                      ellipse(90, 20, 40, 6, "#fff2cc")])


def panel():
    w, h = 760, 520
    return doc(w, h, [rect(10, 28, w - 20, h - 36, 56, "#b9a2e0", OUT, 10),
                      rect(10, 8, w - 20, h - 36, 56, "#fff8ec", OUT, 10),
                      path(f"M15,64 Q15,13 66,13 L{w - 66},13 Q{w - 15},13 {w - 15},64 "
                           f"L{w - 15},110 L15,110 Z", PURPLE[0]),
                      rect(60, 26, 200, 14, 7, PURPLE[2]),
                      line(15, 110, w - 15, 110, OUT, 8),
                      rect(10, 8, w - 20, h - 36, 56, "none", OUT, 10)])


def button_wide():
    w, h = 360, 120
    face, dark, light = GREEN
    return doc(w, h, [rect(6, 20, w - 12, h - 26, 44, dark, OUT, 7),
                      rect(6, 6, w - 12, h - 26, 44, face, OUT, 7),
                      rect(34, 18, 140, 14, 7, light)])


def progress_frame():
    w, h = 800, 80
    return doc(w, h, [rect(5, 5, w - 10, h - 10, 35, "#fff8ec", OUT, 8),
                      rect(17, 17, w - 34, h - 34, 23, "#e8dcf4")])


def progress_fill():
    # Fills the frame's inner track; cut from the right it keeps its rounded left end.
    w, h = 800, 80
    return doc(w, h, [rect(17, 17, w - 34, h - 34, 23, GREEN[0]),
                      rect(17, 47, w - 34, 16, 8, GREEN[1], fill_opacity=0.6),
                      rect(36, 24, w - 72, 10, 5, GREEN[2])])


def loading_tooth(full):
    """The loader's progress picture: a grey tooth, and the shining one that fills it."""
    w, h = 300, 300
    tooth = tooth_outline(150, 150, 2.5)
    if not full:
        return doc(w, h, [smooth(tooth, "#c4bcd4", OUT, 10)])
    return doc(w, h, [smooth(tooth, "#ffffff", OUT, 10),
                      smooth(transform(tooth_outline(0, 0, 1.9), dx=138, dy=138), "#eef8ff"),
                      ellipse(104, 84, 26, 13, "#ffffff", rot=-25),
                      smooth(sparkle_pts(222, 70, 30, 0.34), "#ffd23a", OUT, 5),
                      smooth(tooth, "none", OUT, 10)])


# ---- backgrounds ------------------------------------------------------------------------

def loading_background():
    w, h = 1280, 720
    out = [rect(0, 0, w, h, 0, "#a9dcf7")]
    rnd = random.Random(3)
    for row in range(6):
        for col in range(9):
            x = 70 + col * 142 + (71 if row % 2 else 0)
            y = 60 + row * 122
            rot = rnd.uniform(-20, 20)
            if (row + col) % 2 == 0:
                out.append(smooth(transform(tooth_outline(0, 0, 0.5), rot=rot, dx=x, dy=y),
                                  "#ffffff", fill_opacity=0.55))
            else:
                out.append(poly(star_pts(x, y, 20, 9, rot=rot - 90), "#fff4a8", fill_opacity=0.7))
    return doc(w, h, out)


def window(x, y, w, h):
    out = [rect(x - 14, y - 14, w + 28, h + 28, 22, "#ffffff", SOFT, 6),
           rect(x, y, w, h, 10, "#bfe9ff", SOFT, 5),
           circle(x + w * 0.72, y + h * 0.3, 30, "#ffe37a")]
    for cx, cy, k in ((x + w * 0.3, y + h * 0.35, 1), (x + w * 0.62, y + h * 0.68, 0.8)):
        out += [ellipse(cx, cy, 42 * k, 20 * k, "#ffffff"), circle(cx - 12 * k, cy - 12 * k,
                                                                    20 * k, "#ffffff"),
                circle(cx + 14 * k, cy - 8 * k, 16 * k, "#ffffff")]
    out += [line(x + w / 2, y, x + w / 2, y + h, "#ffffff", 12),
            line(x, y + h / 2, x + w, y + h / 2, "#ffffff", 12),
            rect(x - 30, y + h + 8, w + 60, 22, 11, "#ffffff", SOFT, 5)]
    return out


def plant(x, y):
    leaves = []
    for a, length in ((-60, 150), (-35, 175), (-10, 190), (15, 180), (40, 160), (62, 130)):
        c, s = math.cos(math.radians(a - 90)), math.sin(math.radians(a - 90))
        tip = (x + c * length, y + s * length)
        mid = (x + c * length * 0.55, y + s * length * 0.55)
        n = (-s * 30, c * 30)
        leaf = [(x, y), (mid[0] + n[0], mid[1] + n[1]), tip, (mid[0] - n[0], mid[1] - n[1])]
        leaves += [smooth(leaf, "#6cc36a", SOFT, 5),
                   line(x, y, x + c * length * 0.8, y + s * length * 0.8, "#4ea84e", 4)]
    pot = [(x - 62, y - 10), (x + 62, y - 10), (x + 48, y + 110), (x - 48, y + 110)]
    return leaves + [poly(pot, "#ff9e6e", SOFT, 6),
                     rect(x - 72, y - 20, 144, 30, 12, "#ffb48a", SOFT, 6)]


def poster(x, y, w, h):
    cx, cy = x + w / 2, y + h * 0.5
    tooth = tooth_outline(cx, cy, w / 150)
    return [rect(x, y, w, h, 18, "#fffdf6", SOFT, 6),
            rect(x + 14, y + 14, w - 28, h - 28, 12, "#ffe0ec"),
            smooth(tooth, "#ffffff", SOFT, 6),
            circle(cx - w * 0.1, cy - h * 0.06, 6, SOFT),
            circle(cx + w * 0.1, cy - h * 0.06, 6, SOFT),
            smooth([(cx - w * 0.1, cy + h * 0.04), (cx, cy + h * 0.09),
                    (cx + w * 0.1, cy + h * 0.04)], "none", SOFT, 5, closed=False),
            smooth(sparkle_pts(x + w * 0.8, y + h * 0.22, 18), "#ffd23a"),
            circle(x + w / 2, y + 8, 7, "#ff7a9a", SOFT, 3)]


def menu_background():
    w, h = 1280, 720
    out = [rect(0, 0, w, h, 0, "#e6f6f1"),
           rect(0, 0, w, 34, 0, "#d6efe8"),
           rect(0, 480, w, 240, 0, "#c6e6f6"),
           rect(0, 470, w, 22, 0, "#ffffff"),
           line(0, 470, w, 470, SOFT, 4), line(0, 492, w, 492, SOFT, 4)]
    for x in range(60, w, 120):   # panels on the lower wall
        out.append(rect(x, 520, 84, 110, 14, "#b6dcef"))
    out += [rect(0, 650, w, 70, 0, "#f3d8b4"), line(0, 650, w, 650, SOFT, 4)]
    for x in range(0, w, 160):
        out.append(line(x + 40, 650, x + 10, 720, "#e6c49a", 4))
    out += window(120, 110, 230, 200)
    out += poster(1000, 110, 150, 190)
    out += plant(1170, 560)
    # A few soft dots on the upper wall.
    for x, y in ((520, 80), (640, 60), (760, 80), (460, 400), (830, 410)):
        out.append(circle(x, y, 8, "#d2ece5"))
    return doc(w, h, out)


def happy_tooth(cx, cy, s):
    """The smiling tooth mascot, centred at cx, cy, as tooth_outline sizes it."""
    k = s / 2.9
    tooth = tooth_outline(cx, cy, s)

    def at(dx, dy):
        return cx + dx * k, cy + dy * k

    def curve(*points):
        return " ".join(f"{num(x)},{num(y)}" for x, y in points)
    return [smooth(tooth, "#ffffff", OUT, 12 * k),
            smooth([at(-92, -118), at(-118, -60), at(-110, 20), at(-92, 30), at(-96, -40),
                    at(-76, -106)], "#e3f3ff"),
            ellipse(*at(70, -104), 26 * k, 12 * k, "#e3f3ff", rot=20),
            smooth(tooth, "none", OUT, 12 * k),
            ellipse(*at(-52, -20), 17 * k, 23 * k, OUT), ellipse(*at(52, -20), 17 * k, 23 * k, OUT),
            circle(*at(-58, -28), 6.5 * k, "#ffffff"), circle(*at(46, -28), 6.5 * k, "#ffffff"),
            ellipse(*at(-96, 18), 22 * k, 13 * k, "#ff8fb0"),
            ellipse(*at(96, 18), 22 * k, 13 * k, "#ff8fb0"),
            path(f"M{curve(at(-50, 22))} Q{curve(at(0, 80), at(50, 22))} Z", "#8a2040", OUT,
                 9 * k),
            path(f"M{curve(at(-26, 46))} Q{curve(at(0, 64), at(26, 46))} "
                 f"Q{curve(at(0, 36), at(-26, 46))} Z", "#ff7f98")]


def logo():
    w, h = 600, 360
    cx, cy = 300, 176
    out = [ellipse(cx, 330, 150, 18, "#3a2a4a", fill_opacity=0.15)] + happy_tooth(cx, cy, 2.9) + [
           smooth(sparkle_pts(500, 92, 54, 0.34), "#ffd23a", OUT, 8),
           smooth(sparkle_pts(500, 92, 22, 0.4), "#fff6c0"),
           poly(star_pts(108, 100, 40, 18, rot=-100), "#ff9ac0", OUT, 8),
           smooth(sparkle_pts(520, 200, 22, 0.34), "#8fdcff", OUT, 5),
           smooth(sparkle_pts(96, 220, 18, 0.34), "#ffd23a", OUT, 5)]
    return doc(w, h, out)


def app_icon():
    """The desktop's icon: the mascot on a rounded sky-blue card, square for the icon themes."""
    out = [rect(8, 8, 240, 240, 56, BLUE[2], OUT, 8),
           ellipse(128, 224, 64, 8, "#3a2a4a", fill_opacity=0.15)] + happy_tooth(128, 118, 1.75) + [
           smooth(sparkle_pts(212, 50, 24, 0.34), "#ffd23a", OUT, 5)]
    return doc(256, 256, out)


def star_icon():
    """A fat star in the 100 box of a button icon."""
    return [smooth(star_pts(50, 54, 48, 24), "#ffd23a", OUT, 8, closed=True)]


def star():
    """One rating star, for the review stand-in and the invitation."""
    out = [smooth(star_pts(60, 64, 54, 27), "#e0a810", OUT, 8),
           smooth(star_pts(60, 60, 54, 27), "#ffd23a", OUT, 8),
           ellipse(44, 42, 12, 6, "#fff6c0", rot=-30)]
    return doc(120, 120, out)


def rate_invite():
    """The happy tooth under an arc of five stars: the rating invitation's picture."""
    w, h = 520, 400
    cx, cy = 260, 250
    out = [ellipse(cx, 382, 120, 14, "#3a2a4a", fill_opacity=0.15)] + happy_tooth(cx, cy, 2.2)
    for i in range(5):
        a = math.radians(200 + i * 35)
        x, y = cx + 210 * math.cos(a), 190 + 150 * math.sin(a)
        out += [smooth(star_pts(x, y + 4, 40, 20), "#e0a810", OUT, 7),
                smooth(star_pts(x, y, 40, 20), "#ffd23a", OUT, 7)]
    return doc(w, h, out)


# ---- stickers -------------------------------------------------------------------------------
# A sticker is three layers of one 300 box: the peel-off disc, the patient's happy portrait
# (drawn by the game in the middle), and the badges at its rim: a star and a smiling tooth.

STICKER = 300


def sticker_back():
    c = STICKER / 2
    return doc(STICKER, STICKER, [circle(c + 6, c + 10, 138, "#3a2a4a", fill_opacity=0.18),
                                  circle(c, c, 138, "#ffffff", OUT, 8),
                                  circle(c, c, 118, "#fff3c4", "#ffd23a", 10)])


def sticker_badges():
    out = [smooth(star_pts(246, 62, 46, 22), "#e0a810", OUT, 6),
           smooth(star_pts(246, 58, 46, 22), "#ffd23a", OUT, 6),
           ellipse(232, 44, 9, 5, "#fff6c0", rot=-30)]
    return doc(STICKER, STICKER, out + happy_tooth(62, 236, 0.8))


def sticker_place():
    """Where a sticker still to be won goes: a dashed ring round a faint star."""
    c = STICKER / 2
    return doc(STICKER, STICKER, [circle(c, c, 132, "#ffffff", fill_opacity=0.35),
                                  circle(c, c, 132, "none", SOFT, 8, stroke_dasharray="22 16"),
                                  smooth(star_pts(c, c + 6, 70, 34), "#ffffff", SOFT, 6,
                                         fill_opacity=0.6, stroke_opacity=0.5)])


def book_icon():
    """The sticker book: an open album with a star on its right page."""
    return [path("M50,26 C38,16 22,14 8,18 L8,84 C22,80 38,82 50,92 C62,82 78,80 92,84 "
                 "L92,18 C78,14 62,16 50,26 Z", "#ffffff", OUT, 7),
            line(50, 26, 50, 90, OUT, 6),
            smooth(star_pts(71, 52, 16, 8), "#ffd23a", OUT, 4),
            circle(29, 52, 12, "#ff8fb0", OUT, 4)]


def files():
    return {
        "ui/arrow_left": round_button(140, ORANGE, arrow(-1)),
        "ui/arrow_right": round_button(140, ORANGE, arrow(1)),
        "ui/play": round_button(220, GREEN, play_icon()),
        "ui/settings": round_button(120, BLUE, gear_icon()),
        "ui/home": round_button(120, ORANGE, home_icon()),
        "ui/close": round_button(100, RED, cross_icon()),
        "ui/yes": round_button(160, GREEN, check_icon()),
        "ui/no": round_button(160, RED, cross_icon()),
        "ui/rate": round_button(200, GREEN, star_icon()),
        "ui/star": star(),
        "ui/stickers": round_button(120, PURPLE, book_icon()),
        "ui/sticker_back": sticker_back(),
        "ui/sticker_badges": sticker_badges(),
        "ui/sticker_place": sticker_place(),
        "ui/sticker_clear": round_button(140, RED, book_icon()),
        "menu/rate_invite": rate_invite(),
        "ui/leave": round_button(120, GREY, door_icon()),
        "ui/loading_tooth": loading_tooth(False),
        "ui/loading_tooth_full": loading_tooth(True),
        "ui/sound_on": toggle(speaker_icon(True), True),
        "ui/sound_off": toggle(speaker_icon(False), False),
        "ui/music_on": toggle(note_icon(), True),
        "ui/music_off": toggle(note_icon(), False),
        "ui/parents": round_button(120, GREY, lock_icon()),
        "ui/key": key_face(),
        "ui/link_store": round_button(140, GREEN, bag_icon()),
        "ui/link_web": round_button(140, BLUE, globe_icon()),
        "ui/link_privacy": round_button(140, PURPLE, shield_icon()),
        "ui/link_rate": round_button(140, ORANGE, star_icon()),
        "ui/social_instagram": round_button(120, RED, camera_icon()),
        "ui/social_tiktok": round_button(120, GREY, note_icon()),
        "ui/social_facebook": round_button(120, BLUE, letter_f_icon()),
        "ui/social_twitter": round_button(120, BLUE, bird_icon()),
        "ui/slot_frame": slot_frame(),
        "ui/panel": panel(),
        "ui/button_wide": button_wide(),
        "ui/progress_frame": progress_frame(),
        "ui/progress_fill": progress_fill(),
        "ui/loading_background": loading_background(),
        "menu/background": menu_background(),
        "splash/logo": logo(),
    }

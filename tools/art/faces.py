"""The patients: in the chair (body with an open mouth, eyes apart) and as menu portraits.

Both are drawn in one 900x900 frame: the head is centred on x = 450, the open mouth of the chair
body is centred on (450, 560), and the eyes sit at (320, 300) and (580, 300). Portraits scale the
same drawing down to 420x420 and add their own eyes and mouth. A patient's id is its place in
PATIENTS; the game finds its sprites by that id.
"""
import math

from svg import (OUT, circle, cut_side, doc, el, ellipse, ellipse_pts, g, line, path, poly, sample,
                 smooth, sparkle_pts, superellipse, transform)

SW = 12          # outline width in the frame
MOUTH = (450, 560)
HOLE = (210, 130)     # half sizes of the dark hole under the mouth sprite
LIPS = (262, 172)     # half sizes of the ring round it
EYES = ((320, 300), (580, 300))
EYE_R = 44            # sclera radius in the 110 px eye sprite
HUMANS = ("girl", "boy", "cap", "bob")

PATIENTS = [
    dict(kind="girl", skin="#b0714a", shade="#93593a", hair="#3b2420", hair_light="#5a3a30",
         cloth="#ff73b3", cloth_dark="#e0509a", iris="#6b3a1e", lips="#d9546e", bow="#ffd23a",
         blush="#e0607e", lashes=True),
    dict(kind="boy", skin="#ffd2ab", shade="#f2b488", hair="#d86f2d", hair_light="#f0914a",
         cloth="#4fb0ff", cloth_dark="#2f8ce0", iris="#3f86de", lips="#e8728a"),
    dict(kind="bear", skin="#bb7c46", shade="#9c6336", muzzle="#f2d2a4", inner="#e9b27c",
         cloth="#ffca38", cloth_dark="#e8a91c", iris="#8a552c", lips="#c68152", nose="#4a2d2a"),
    dict(kind="bunny", skin="#f4f0fa", shade="#dcd3ea", muzzle="#ffffff", inner="#ffb3c9",
         cloth="#5cd69c", cloth_dark="#36b57a", iris="#6a45a8", lips="#f58aa8", nose="#ff86a8"),
    dict(kind="hippo", skin="#a7a2ea", shade="#8a84d6", muzzle="#c3bff6", inner="#f5a0c0",
         cloth="#ff9a3c", cloth_dark="#e67a1e", iris="#5a48b8", lips="#e27ca3", nose="#5a4a9a"),
    dict(kind="cat", skin="#f7a64a", shade="#dc862e", muzzle="#fff0da", inner="#ffb3c0",
         cloth="#9b6cf2", cloth_dark="#7c4ee0", iris="#4cbf45", lips="#f08aa0", nose="#ff8aa5",
         stripes="#d9742a", lashes=True),
    # A boy in a red cap, its peak over his brows.
    dict(kind="cap", skin="#7a4a2c", shade="#60371e", hair="#241c26", cap="#ff4b4b",
         cap_dark="#d93636", cloth="#9ad93c", cloth_dark="#78b82a", iris="#4a2a18", lips="#c9505f",
         blush="#d9536e", brow_dy=28),
    # A girl with a black bob, a straight fringe and a flower clip.
    dict(kind="bob", skin="#e8b27c", shade="#cf935a", hair="#2a2438", hair_light="#4a4260",
         flower="#ff8ac4", flower_heart="#ffd23a", cloth="#22c1c3", cloth_dark="#139ea0",
         iris="#4a2e1c", lips="#e06478", lashes=True),
    dict(kind="lion", skin="#ffc444", shade="#eaa52a", mane="#e0742a", mane_light="#f29a3e",
         muzzle="#fff0c8", inner="#f7a25c", cloth="#ff5a5a", cloth_dark="#e03c3c", iris="#9a5a14",
         lips="#e0786a", nose="#8a4a2a"),
    dict(kind="panda", skin="#fbfaff", shade="#dedbe8", patch="#3a3446", inner="#5a5266",
         cloth="#2fbf71", cloth_dark="#1f9e58", iris="#6a4630", lips="#f08aa0", nose="#3a3446"),
    # A frog prince: eyes up in bumps on his head, a small crown between them.
    dict(kind="frog", skin="#7fd65a", shade="#5fb83c", crown="#ffd23a", crown_dark="#e8a91c",
         cloth="#d94fc4", cloth_dark="#b832a3", iris="#d99a1c", lips="#f07a8e", nose="#3f7a2a",
         blush="#ff7fa8", blush_opacity=0.7),
    dict(kind="puppy", skin="#fffaf2", shade="#eadfce", ear="#8a5230", ear_light="#a8693f",
         patch="#d39a5e", muzzle="#f4e4cc", cloth="#4668d8", cloth_dark="#3250b8", iris="#6b4226",
         lips="#e8728a", nose="#2e2430"),
]


# ---- parts of the head --------------------------------------------------------------------

def head_shape(p):
    kind = p["kind"]
    if kind == "hippo":
        return [ellipse(450, 400, 320, 290, p["skin"], OUT, SW),
                ellipse(450, 590, 345, 205, p["skin"], OUT, SW),
                ellipse(450, 420, 305, 270, p["skin"])]
    if kind == "frog":
        # A wide head with a bump for each eye; the fills hide where the outlines cross.
        bumps = [(x, 280) for x, _ in EYES]
        return ([circle(x, y, 125, p["skin"], OUT, SW) for x, y in bumps] +
                [ellipse(450, 500, 370, 290, p["skin"], OUT, SW)] +
                [circle(x, y, 125 - SW / 2, p["skin"]) for x, y in bumps])
    if kind == "cat":
        # Round head with a tuft of fur on each cheek.
        pts = [(450, 128), (640, 160), (770, 290), (800, 450), (850, 540), (780, 580),
               (740, 700), (600, 782), (450, 800), (300, 782), (160, 700), (120, 580),
               (50, 540), (100, 450), (130, 290), (260, 160)]
        return [smooth(pts, p["skin"], OUT, SW)]
    rx, ry = (350, 330) if kind in ("bear", "bunny", "lion", "panda") else (340, 332)
    return [ellipse(450, 455, rx, ry, p["skin"], OUT, SW)]


def mirrored(points):
    """The points and their mirror image across the face's middle."""
    return points, [(900 - x, y) for x, y in points]


def round_ears(xs, y, r, inner_r, skin, inner):
    out = []
    for cx in xs:
        out += [circle(cx, y, r, skin, OUT, SW), circle(cx, y + 5, inner_r, inner)]
    return out


def side_ears(p):
    out = []
    for cx in (108, 792):
        out += [ellipse(cx, 470, 62, 78, p["skin"], OUT, SW), ellipse(cx, 470, 28, 42, p["shade"])]
    return out


def girl_back(p):
    out = []
    for cx in (150, 750):
        out += [circle(cx, 200, 125, p["hair"], OUT, SW), circle(cx - 30, 160, 40, p["hair_light"])]
    return out


def bunny_back(p):
    # One ear up, one flopped over to the side.
    up = transform(ellipse_pts(0, -130, 72, 155, 40), rot=-12, dx=330, dy=290)
    up_in = transform(ellipse_pts(0, -125, 38, 118, 40), rot=-12, dx=330, dy=300)
    flop = [(545, 200), (580, 80), (650, 22), (750, 25), (830, 80), (872, 170), (860, 250),
            (810, 240), (790, 150), (735, 100), (670, 110), (640, 200)]
    flop_in = [(600, 150), (630, 80), (690, 55), (760, 65), (815, 120), (835, 200),
               (818, 205), (790, 120), (720, 85), (660, 100)]
    return [poly(up, p["skin"], OUT, SW), poly(up_in, p["inner"]),
            smooth(flop, p["skin"], OUT, SW), smooth(flop_in, p["inner"])]


def cat_back(p):
    out = []
    for ear, inner in zip(mirrored([(150, 260), (160, 30), (340, 150)]),
                          mirrored([(188, 210), (188, 95), (290, 165)])):
        out += [poly(ear, p["skin"], OUT, SW), poly(inner, p["inner"])]
    return out


def bob_back(p):
    """The bob's hair round the head, down to the jaw."""
    hair = [(450, 88), (650, 112), (785, 220), (835, 380), (845, 560), (815, 655), (450, 665),
            (85, 655), (55, 560), (65, 380), (115, 220), (250, 112)]
    return [smooth(hair, p["hair"], OUT, SW), ellipse(150, 330, 26, 110, p["hair_light"], rot=8)]


def lion_back(p):
    """A scalloped mane, a lighter ring inside it, and round ears. The mane is shorter below the
    chin, leaving the bib free."""
    def mane(r_out, r_in, lobes=18):
        pts = []
        for i in range(2 * lobes):
            a, r = math.pi * i / lobes, r_out if i % 2 == 0 else r_in
            down = 0.78 if math.sin(a) > 0 else 1
            pts.append((450 + r * math.cos(a), 440 + r * math.sin(a) * down))
        return pts
    return ([smooth(mane(432, 390), p["mane"], OUT, SW), smooth(mane(384, 352), p["mane_light"])] +
            round_ears((215, 685), 175, 78, 42, p["skin"], p["inner"]))


BACK = {
    "girl": girl_back,
    "boy": side_ears,
    "cap": side_ears,
    "bear": lambda p: round_ears((175, 725), 175, 100, 55, p["skin"], p["inner"]),
    "bunny": bunny_back,
    "hippo": lambda p: round_ears((230, 670), 150, 55, 28, p["skin"], p["inner"]),
    "cat": cat_back,
    "bob": bob_back,
    "lion": lion_back,
    "panda": lambda p: round_ears((190, 710), 175, 98, 50, p["patch"], p["inner"]),
}


def girl_front(p):
    cap = [(118, 400), (130, 250), (230, 150), (450, 115), (670, 150), (770, 250),
           (782, 400), (720, 270), (600, 175), (450, 160), (300, 175), (180, 270)]
    out = [smooth(cap, p["hair"], OUT, SW)]
    for cx, tilt in ((175, -30), (725, 30)):   # bows on the puffs
        bow = transform([(0, 0), (-60, -35), (-70, 30), (0, 0), (70, -35), (60, 30)],
                        rot=tilt, dx=cx, dy=110)
        out += [poly(bow, p["bow"], OUT, SW * 0.8),
                circle(cx, 110, 20, p["bow"], OUT, SW * 0.8)]
    return out


def boy_front(p):
    cap = [(112, 400), (118, 250), (200, 160), (330, 112), (420, 70), (470, 118), (560, 80),
           (600, 130), (700, 160), (785, 260), (790, 400), (740, 290), (640, 195),
           (540, 200), (470, 165), (400, 200), (270, 195), (160, 290)]
    return [smooth(cap, p["hair"], OUT, SW), ellipse(320, 170, 70, 26, p["hair_light"], rot=-18)]


def cat_front(p):
    out = []
    for x, y, w in ((450, 160, 26), (380, 175, 20), (520, 175, 20)):
        out.append(path(f"M{x},{y - 30} L{x},{y + 40}", stroke=p["stripes"], sw=w))
    for sx in (1, -1):
        for dy in (0, 50):
            x0 = 450 + sx * 330
            out.append(path(f"M{x0},{440 + dy} L{x0 - sx * 60},{450 + dy}",
                            stroke=p["stripes"], sw=18))
    return out


def cap_front(p):
    """Short hair at the temples, then the cap: its crown hugs the head, the peak faces us."""
    out = [smooth(side, p["hair"], OUT, SW)
           for side in mirrored([(118, 400), (122, 290), (175, 215), (235, 235), (185, 300),
                                 (160, 400)])]
    crown = [(140, 300), (135, 200), (215, 95), (330, 42), (450, 28), (570, 42), (685, 95),
             (765, 200), (760, 300), (650, 200), (450, 160), (250, 200)]
    panel = [(450, 34), (520, 40), (545, 120), (520, 168), (450, 163), (380, 168), (355, 120),
             (380, 40)]
    peak = [(250, 175), (450, 150), (650, 175), (620, 200), (450, 195), (280, 200)]
    return out + [smooth(crown, p["cap"], OUT, SW), smooth(panel, p["cap_dark"]),
                  ellipse(300, 95, 60, 22, "#ffffff", rot=-25, fill_opacity=0.35),
                  ellipse(450, 30, 32, 16, p["cap_dark"], OUT, SW * 0.8),
                  smooth(peak, p["cap_dark"], OUT, SW)]


def bob_front(p):
    """A straight fringe over the forehead and a flower clip on the right."""
    fringe = [(112, 420), (120, 260), (210, 150), (450, 105), (690, 150), (780, 260), (788, 420),
              (745, 300), (700, 200), (640, 160), (450, 155), (260, 160), (200, 200), (155, 300)]
    out = [smooth(fringe, p["hair"], OUT, SW), ellipse(330, 125, 80, 20, p["hair_light"], rot=-8)]
    for k in range(5):
        a = math.radians(72 * k - 90)
        out.append(circle(720 + 38 * math.cos(a), 170 + 38 * math.sin(a), 30, p["flower"], OUT,
                          SW * 0.7))
    return out + [circle(720, 170, 24, p["flower_heart"], OUT, SW * 0.7)]


def panda_front(p):
    """Black patches round the eyes, drooping to the outside."""
    return [ellipse(x, y + 12, 92, 112, p["patch"], rot=-side * 28)
            for (x, y), side in zip(EYES, (-1, 1))]


def frog_front(p):
    crown = [(395, 235), (395, 118), (425, 170), (450, 100), (475, 170), (505, 118), (505, 235)]
    out = [poly(crown, p["crown"], OUT, SW * 0.8),
           el("rect", x=395, y=205, width=110, height=30, fill=p["crown_dark"], stroke=OUT,
              stroke_width=SW * 0.8)]
    out += [circle(x, y, 12, "#ff5a7a", OUT, 5) for x, y in ((395, 118), (450, 100), (505, 118))]
    spots = ((150, 560, 22), (128, 505, 14), (755, 575, 18), (782, 522, 12))
    return out + [circle(x, y, r, p["shade"]) for x, y, r in spots]


def puppy_front(p):
    """A patch round the right eye and long floppy ears."""
    patch = [(520, 215), (600, 195), (680, 230), (705, 320), (670, 400), (580, 415), (505, 370),
             (490, 290)]
    out = [smooth(patch, p["patch"])]
    for ear in mirrored([(285, 130), (190, 150), (110, 230), (65, 380), (75, 510), (130, 560),
                         (185, 500), (205, 380), (250, 240)]):
        out.append(smooth(ear, p["ear"], OUT, SW))
    return out


FRONT = {
    "girl": girl_front,
    "boy": boy_front,
    "cat": cat_front,
    "bear": lambda p: [ellipse(450, 165, 60, 26, p["shade"])],
    "cap": cap_front,
    "bob": bob_front,
    "lion": lambda p: [ellipse(450, 160, 70, 26, p["shade"])],
    "panda": panda_front,
    "frog": frog_front,
    "puppy": puppy_front,
}


def back_parts(p):
    """What is behind the head: ears, hair, a mane."""
    return BACK.get(p["kind"], lambda _: [])(p)


def front_parts(p):
    """Hair, fur marks and the muzzle, drawn over the head shape."""
    out = FRONT.get(p["kind"], lambda _: [])(p)
    if p["kind"] in ("bear", "bunny", "cat", "lion", "puppy"):
        out.append(ellipse(450, 568, 300, 208, p["muzzle"]))
    if p["kind"] == "hippo":
        out.append(ellipse(450, 598, 325, 188, p["muzzle"]))
    return out


def cheeks(p, y, r=58):
    """Blushing cheeks; a strong skin colour needs a stronger blush to stay pink."""
    colour, opacity = p.get("blush", "#ff7f9c"), p.get("blush_opacity", 0.45)
    return [ellipse(450 + dx, y, r, r * 0.62, colour, fill_opacity=opacity) for dx in (-280, 280)]


def nose(p, y=355):
    kind = p["kind"]
    if kind in HUMANS:
        return [ellipse(450, y, 28, 20, p["shade"])]
    if kind in ("bear", "panda", "puppy"):
        rx, ry = (62, 40) if kind == "puppy" else (52, 34)
        return [ellipse(450, y + 5, rx, ry, p["nose"], OUT, SW * 0.6),
                ellipse(450 - rx * 14 / 52, y + 5 - ry * 9 / 34, rx * 16 / 52, ry * 9 / 34,
                        "#8a6a66")]
    if kind == "hippo":
        return [ellipse(395, 370, 20, 14, p["nose"]), ellipse(505, 370, 20, 14, p["nose"])]
    if kind == "frog":
        return [ellipse(420, 365, 12, 9, p["nose"]), ellipse(480, 365, 12, 9, p["nose"])]
    k = 1.5 if kind == "lion" else 1
    tri = [(450 - 32 * k, y - 14 * k), (450 + 32 * k, y - 14 * k), (450, y + 16 * k)]
    return [smooth(tri, p["nose"], OUT, SW * 0.6)]


def whiskers(p):
    if p["kind"] not in ("bunny", "cat"):
        return []
    out = []
    for sx in (1, -1):
        for dy, tilt in ((-30, -25), (10, 0), (50, 25)):
            x0 = 450 + sx * 285
            out.append(path(f"M{x0},{500 + dy} L{x0 + sx * 120},{500 + dy + tilt}", stroke=OUT,
                            sw=8))
    return out


def brows(p, mood):
    """Eyebrows above the eyes: raised and hopeful, worried, or happy; lower under a cap."""
    out, dy = [], p.get("brow_dy", 0)
    for (cx, cy), side in zip(EYES, (-1, 1)):
        if mood == "sad":   # inner ends raised
            a, b = (cx + side * 55, 190 + dy), (cx - side * 50, 160 + dy)
            mid = ((a[0] + b[0]) / 2, 165 + dy)
        else:
            a, b = (cx - 55, 200 + dy), (cx + 55, 200 + dy)
            mid = (cx, (168 if mood == "happy" else 178) + dy)
        out.append(smooth([a, mid, b], "none", OUT, 20, closed=False))
    return out


def freckles(p):
    if p["kind"] != "boy":
        return []
    return [circle(x, y, 8, "#dc8d5c") for x, y in ((150, 430), (185, 455), (145, 470),
                                                    (750, 430), (715, 455), (755, 470))]


def torso(p, bib):
    # Down past the frame, so the closing edge of its outline is never drawn.
    shirt = [(36, 930), (60, 800), (170, 730), (330, 715), (570, 715), (730, 730), (840, 800),
             (864, 930)]
    out = [poly(sample(shirt, closed=False, per=6), p["cloth"], OUT, SW),
           ellipse(200, 790, 70, 22, "#ffffff", rot=-25, fill_opacity=0.35)]
    if bib:
        out += [path("M260,770 L210,900", stroke="#a8b4c8", sw=10),
                path("M640,770 L690,900", stroke="#a8b4c8", sw=10),
                el("rect", x=250, y=760, width=400, height=180, rx=40, fill="#8fd8f0", stroke=OUT,
                   stroke_width=SW),
                el("rect", x=270, y=790, width=360, height=18, rx=9, fill="#b8ecfa")]
    else:
        collar = [(330, 740), (450, 840), (570, 740)]
        out.append(poly(collar, p["cloth_dark"], OUT, SW))
    return out


# ---- eyes and mouths ----------------------------------------------------------------------

def lid_colour(p, side):
    """The fur round an eye: a panda's patches, the puppy's patch over its right eye."""
    if p["kind"] == "panda" or (p["kind"] == "puppy" and side == 1):
        return p["patch"]
    return p["skin"]


def eye(p, cx, cy, r, side, mood="open"):
    """A white eye with a big iris; `side` -1 for the viewer's left, +1 for the right."""
    sw = r * 0.14
    out = []
    if p.get("lashes"):   # two short lashes on the outer upper side
        for angle in (-40, -12):
            c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
            out.append(line(cx + side * c * r * 0.9, cy + s * r, cx + side * c * (r + 8),
                            cy + s * (r + 8) - 3, OUT, sw))
    sclera = ellipse_pts(cx, cy, r, r * 1.08, 48)
    out += [poly(sclera, "#ffffff", OUT, sw),
            circle(cx, cy + r * 0.1, r * 0.66, p["iris"]),
            circle(cx, cy + r * 0.1, r * 0.36, "#1e1426"),
            circle(cx - r * 0.26, cy - r * 0.16, r * 0.21, "#ffffff"),
            circle(cx + r * 0.22, cy + r * 0.34, r * 0.09, "#ffffff")]
    if mood == "sad":   # a drooping lid, lower on the outer side; "open" and "happy" have none
        lid_line = [(cx - side * r * 1.4, cy - r * 0.55), (cx + side * r * 1.4, cy - r * 0.05)]
        lid, _, edge = cut_side(sclera, lid_line, (cx, cy - r))
        out += [poly(lid, lid_colour(p, side)), poly(edge, "none", OUT, sw, closed=False),
                poly(sclera, "none", OUT, sw)]
    return out


def eye_file(p, side):
    return doc(110, 110, eye(p, 55, 55, EYE_R, side))


def open_hole(p):
    lips = superellipse(*MOUTH, *LIPS)
    hole = superellipse(*MOUTH, *HOLE)
    return [poly(lips, p["lips"], OUT, SW), poly(hole, "#45122c", OUT, SW * 0.6)]


def smile(p):
    """A big open smile with shiny teeth."""
    top = [(300, 520), (450, 540), (600, 520)]
    mouth = [(290, 515), (450, 535), (610, 515), (590, 610), (520, 680), (450, 695), (380, 680),
             (310, 610)]
    shape = sample(mouth, per=8)
    teeth = cut_side(shape, [(250, 585), (450, 590), (650, 585)], (450, 530))[0]
    tongue = cut_side(shape, sample([(250, 720), (380, 640), (450, 630), (520, 640), (650, 720)],
                                    closed=False), (450, 690))[0]
    out = [poly(shape, "#8a2040"), poly(tongue, "#ff7f98"), poly(teeth, "#ffffff")]
    for x in (380, 450, 520):
        out.append(line(x, 540, x, 585, "#d6d0e4", 6))
    out.append(poly(shape, "none", OUT, SW))
    for x, y, r in ((548, 556, 40), (352, 548, 22)):
        out.append(smooth(sparkle_pts(x, y, r), "#fff38a", OUT, 6))
    return out


def frown():
    return [smooth([(380, 585), (415, 560), (450, 555), (485, 560), (520, 585)], "none", OUT, 16,
                   closed=False)]


def tear(x, y):
    drop = [(x, y - 40), (x + 22, y), (x + 18, y + 22), (x, y + 30), (x - 18, y + 22), (x - 22, y)]
    return [smooth(drop, "#6cc8ff", OUT, 8), ellipse(x - 7, y + 8, 6, 9, "#d8f3ff")]


def hand(p):
    """A hand holding the viewer's left cheek, its arm coming up from below."""
    arm = [(90, 900), (130, 720), (190, 660), (260, 690), (250, 780), (230, 900)]
    palm = [(150, 560), (165, 450), (200, 440), (215, 470), (238, 430), (268, 440), (275, 480),
            (300, 470), (320, 500), (300, 610), (250, 680), (185, 690), (150, 640)]
    return [smooth(arm, p["cloth"], OUT, SW), smooth(palm, p["skin"], OUT, SW),
            path("M215,470 L225,560", stroke=p["shade"], sw=8),
            path("M268,470 L265,560", stroke=p["shade"], sw=8)]


def plaster():
    """Two crossed sticking plasters on the viewer's left cheek."""
    out = []
    for rot in (-35, 35):
        strip = transform([(-95, -30), (95, -30), (95, 30), (-95, 30)], rot=rot, dx=215, dy=500)
        pad = transform([(-32, -24), (32, -24), (32, 24), (-32, 24)], rot=rot, dx=215, dy=500)
        out += [poly(strip, "#ffd9b0", OUT, SW * 0.8), poly(pad, "#f5b98a")]
        for dx in (-62, 62):
            for dy in (-10, 10):
                (x, y), = transform([(dx, dy)], rot=rot, dx=215, dy=500)
                out.append(circle(x, y, 5, "#e8a878"))
    return out


# ---- files ---------------------------------------------------------------------------------

def head(p, face):
    """The whole head, with the face-specific parts given."""
    return back_parts(p) + head_shape(p) + front_parts(p) + face


def body_file(p):
    face = cheeks(p, 440, 46) + whiskers(p) + open_hole(p) + nose(p) + brows(p, "calm") + \
        freckles(p)
    notes = (f"mouth: {MOUTH[0]},{MOUTH[1]} (hole {2 * HOLE[0]}x{2 * HOLE[1]}) "
             f"eye_left: {EYES[0][0]},{EYES[0][1]} eye_right: {EYES[1][0]},{EYES[1][1]}")
    return doc(900, 900, torso(p, bib=True) + head(p, face), notes)


def torso_file(p):
    """The shirt and bib going on below the body's frame, for screens taller than the play."""
    shirt = [(37, -10), (20, 1000), (880, 1000), (863, -10)]
    return doc(900, 1000, [poly(shirt, p["cloth"]),
                           poly(shirt[:2], "none", OUT, SW, closed=False),
                           poly(shirt[2:], "none", OUT, SW, closed=False),
                           el("rect", x=250, y=-140, width=400, height=180, rx=40, fill="#8fd8f0",
                              stroke=OUT, stroke_width=SW)])


def happy_file(p):
    """Laughing eyes drawn over the open ones, in the body's frame, for the celebration."""
    out = []
    for (cx, cy), side in zip(EYES, (-1, 1)):
        out += [ellipse(cx, cy, EYE_R + 16, EYE_R + 18, lid_colour(p, side)),
                smooth([(cx - 40, cy + 14), (cx, cy - 26), (cx + 40, cy + 14)], "none", OUT, 16,
                       closed=False)]
    return doc(900, 900, out)


def portrait_file(p, i, mood):
    """Sad: worried eyes, a tear, and a hand on the cheek (even ids) or a plaster (odd ids)."""
    sad = mood == "sad"
    face = cheeks(p, 480) + whiskers(p) + nose(p) + (frown() if sad else smile(p)) + brows(p, mood)
    for (cx, cy), side in zip(EYES, (-1, 1)):
        face += eye(p, cx, cy, 62, side, mood)
    face += freckles(p)
    if sad:
        face += tear(600, 420) + (plaster() if i % 2 else hand(p))
    k = 420 / 900 * 0.97
    scaled = g(torso(p, bib=False) + head(p, face),
               transform=f"translate({(420 - 900 * k) / 2:.1f} 6) scale({k:.4f})")
    return doc(420, 420, [scaled])


def files():
    out = {}
    for i, p in enumerate(PATIENTS):
        out[f"game/body_{i}"] = body_file(p)
        out[f"game/torso_{i}"] = torso_file(p)
        out[f"game/happy_{i}"] = happy_file(p)
        out[f"game/eye_{i}_left"] = eye_file(p, -1)
        out[f"game/eye_{i}_right"] = eye_file(p, 1)
        out[f"menu/patient_{i}_sad"] = portrait_file(p, i, "sad")
        out[f"menu/patient_{i}_happy"] = portrait_file(p, i, "happy")
    return out

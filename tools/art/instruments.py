"""The dentist's tools, the tray that holds them and the rinse cup.

Tools stand upright in 160x420 with the working tip near the top, clear of the finger that drags
them; each file names its tip point in its top comment.
"""
from svg import OUT, circle, doc, ellipse, line, path, poly, rect, smooth, transform

W, H = 160, 420
SW = 5
METAL, METAL_SHADE, METAL_LIGHT = "#d8dfe9", "#a6b2c3", "#ffffff"


def tube(points, width, colour, light=METAL_LIGHT, smooth_it=True):
    """A rounded bar along the points with the outline round it and a thin shine on its left."""
    draw = smooth if smooth_it else poly
    out = [draw(points, "none", OUT, width + 2 * SW, closed=False),
           draw(points, "none", colour, width, closed=False)]
    if light and width >= 8:
        out.append(draw(transform(points, dx=-width * 0.22), "none", light, max(2.5, width * 0.18),
                        closed=False, stroke_opacity=0.9))
    return out


def tool(tip, parts):
    return doc(W, H, parts, f"tip: {tip[0]},{tip[1]}")


def tweezers():
    tip = (46, 30)
    left = [(74, 400), (66, 150), (46, 34)]
    right = [(86, 400), (96, 150), (52, 36)]
    out = tube(left, 14, METAL, smooth_it=False) + tube(right, 14, METAL, smooth_it=False)
    for arm in (left, right):   # soft coloured grips
        (x0, _), (x1, _) = arm[0], arm[1]
        out += [line(x0 + (x1 - x0) * 0.25, 340, x0 + (x1 - x0) * 0.75, 225, OUT, 30),
                line(x0 + (x1 - x0) * 0.25, 340, x0 + (x1 - x0) * 0.75, 225, "#36c8c0", 20)]
    out += [circle(80, 402, 13, METAL, OUT, SW), circle(*tip, 6, METAL, OUT, 3)]
    return tool(tip, out)


def pliers():
    tip = (80, 24)
    hinge = (80, 215)
    out = []
    for sx in (-1, 1):
        handle = [(80 - sx * 6, 222), (80 + sx * 30, 300), (80 + sx * 48, 405)]
        grip = [(80 + sx * 34, 318), (80 + sx * 48, 400)]
        out += tube(handle, 18, METAL) + tube(grip, 26, "#ff9a3c", light="#ffc48a")
    for sx in (-1, 1):
        beak = [(80 + sx * 6, 212), (80 + sx * 26, 150), (80 + sx * 22, 80), (80 + sx * 6, 30)]
        out += tube(beak, 18, METAL)
    out += [circle(*hinge, 19, METAL, OUT, SW), circle(*hinge, 6, METAL_SHADE)]
    return tool(tip, out)


def brush():
    tip = (36, 72)
    out = [rect(60, 166, 40, 246, 20, "#4fc3f7", OUT, SW),          # handle
           rect(68, 190, 10, 150, 5, "#b9ecff"),
           rect(60, 300, 40, 90, 20, "#2f9be0"),                      # rubber grip
           rect(60, 166, 40, 246, 20, "none", OUT, SW),
           poly([(70, 110), (90, 110), (92, 172), (68, 172)], "#4fc3f7", OUT, SW),   # neck
           rect(58, 24, 40, 100, 18, "#4fc3f7", OUT, SW),             # head
           rect(66, 34, 8, 70, 4, "#b9ecff")]
    for i, y in enumerate(range(30, 116, 14)):                       # bristle tufts
        colour = "#2b7fe0" if i % 2 else "#5aa8ff"
        out.append(rect(24, y, 40, 12, 5, colour, OUT, 3.5))
    for x, y, r in ((20, 50, 11), (30, 74, 13), (16, 92, 9), (36, 100, 8), (14, 68, 8),
                    (34, 40, 8)):
        out.append(circle(x, y, r, "#ffffff", OUT, 3))
    out += [circle(26, 70, 3, "#d8f0ff"), circle(18, 47, 2.5, "#d8f0ff")]
    return tool(tip, out)


def scaler():
    tip = (36, 44)
    hook = [(80, 120), (80, 66), (72, 34), (56, 20), (42, 24), (36, 44)]
    out = tube([(80, 170), (80, 110)], 16, METAL) + tube(hook, 10, METAL)
    out += [rect(62, 160, 36, 250, 18, "#8f6cf0", OUT, SW)]
    for y in range(190, 390, 18):   # the knurled grip
        out.append(line(66, y, 94, y + 10, "#6e4bd6", 5))
    out += [rect(70, 176, 8, 120, 4, "#c5b3ff"), circle(*tip, 3.5, METAL, OUT, 2.5)]
    return tool(tip, out)


def drill():
    tip = (12, 52)
    body = [(56, 410), (104, 410), (100, 300), (94, 120), (92, 86), (68, 86), (66, 120),
            (60, 300)]
    out = [path("M80,410 L80,420", stroke=OUT, sw=40),
           poly(body, "#eef2f8", OUT, SW),
           poly([(60, 300), (100, 300), (101, 330), (59, 330)], "#4fb0ff", OUT, SW),
           poly([(57, 380), (103, 380), (104, 410), (56, 410)], "#a6b2c3", OUT, SW),
           line(70, 130, 66, 290, "#ffffff", 6)]
    out += tube([(80, 90), (80, 70)], 22, "#eef2f8")
    out += [line(44, 52, 14, 52, OUT, 14), line(44, 52, 16, 52, METAL, 7),   # the burr
            circle(15, 52, 9, "#ffd23a", OUT, 3.5),
            rect(40, 30, 72, 44, 20, "#eef2f8", OUT, SW),                   # the head
            rect(50, 38, 30, 8, 4, "#ffffff")]
    return tool(tip, out)


def filler():
    tip = (40, 26)
    out = [rect(48, 392, 64, 18, 9, "#ff9a3c", OUT, SW),         # thumb pad
           rect(74, 320, 12, 80, 4, METAL, OUT, SW),             # plunger rod
           rect(26, 318, 108, 20, 10, "#ff9a3c", OUT, SW),       # finger flange
           rect(56, 150, 48, 176, 14, "#e6f6ff", OUT, SW),       # barrel
           rect(62, 160, 36, 110, 10, "#ffffff", "#c9dce8", 2),  # paste inside
           line(66, 170, 66, 300, "#ffffff", 5)]
    for y in (200, 240, 280):
        out.append(line(88, y, 104, y, "#7aa8c8", 3))
    out += [poly([(62, 152), (98, 152), (88, 118), (72, 118)], METAL, OUT, SW)]
    out += tube([(80, 120), (80, 70), (66, 44), (44, 30)], 11, METAL)
    out += [smooth([(28, 24), (38, 12), (52, 16), (54, 30), (44, 38), (30, 36)], "#ffffff", OUT,
                   3.5)]
    return tool(tip, out)


def suction():
    tip = (34, 36)
    out = tube([(80, 420), (80, 380)], 30, "#a6b2c3")
    out += [rect(58, 200, 44, 190, 20, "#5cd69c", OUT, SW),      # handle
            rect(66, 214, 9, 150, 4, "#b8f2d6"),
            rect(58, 300, 44, 14, 7, "#36b57a")]
    out += tube([(80, 210), (80, 110), (70, 66), (48, 42), (36, 38)], 24, "#eaf6ff")
    out += [ellipse(33, 37, 8, 13, "#5a4a6a", OUT, 4, rot=20)]
    # The hose hangs from `tube`, drawn apart (suction_tube) so it can run off the screen.
    return doc(W, H, out, f"tip: {tip[0]},{tip[1]} tube: 80,384")


def suction_tube():
    """The suction's hose, long enough to leave any screen below the handle, its top rounded."""
    return doc(60, 4000, tube([(30, 16), (30, 4000)], 30, "#a6b2c3"), "top: 30,16")


def tray():
    w, h = 1100, 200
    slots = [round(40 + (w - 80) / 7 * (i + 0.5)) for i in range(7)]
    out = [rect(14, 34, w - 28, h - 40, 44, "#7fbfd6", OUT, 8),   # the base and its shadow
           rect(14, 20, w - 28, h - 48, 44, "#a9e0ef", OUT, 8),
           rect(44, 34, w - 160, 14, 7, "#d4f3fb")]
    for x in slots:
        out += [rect(x - 66, 40, 132, 112, 30, "#86c8dc", OUT, 5),
                rect(x - 58, 48, 116, 20, 10, "#76b6cc")]
    notes = "slot centres: " + " ".join(f"slot{i}: {x},96" for i, x in enumerate(slots))
    return doc(w, h, out, notes)


def cup():
    body = [(14, 44), (166, 44), (146, 208), (34, 208)]
    out = [poly(body, "#ff8fb8", OUT, 6),
           poly([(20, 92), (160, 92), (156, 122), (24, 122)], "#ffb8d3"),
           poly([(36, 58), (52, 58), (50, 196), (44, 196)], "#ffffff", fill_opacity=0.55),
           poly(body, "none", OUT, 6),
           ellipse(90, 44, 76, 20, "#ffd0e2", OUT, 6),
           ellipse(90, 48, 62, 13, "#5ec8ff"),
           ellipse(70, 45, 20, 4, "#d8f4ff")]
    return doc(180, 220, out)


def files():
    return {"game/tool_tweezers": tweezers(), "game/tool_pliers": pliers(),
            "game/tool_brush": brush(), "game/tool_scaler": scaler(), "game/tool_drill": drill(),
            "game/tool_filler": filler(), "game/tool_suction": suction(),
            "game/suction_tube": suction_tube(), "game/tray": tray(),
            "game/cup": cup()}

"""The pictures the interface is built from, drawn with the pen of ui_art: motifs in a 64-unit frame (a
fist, a coin, a padlock ...) and weapons, ammunition and clothes that fill a box (x, y, w, h) lying on
its side, so that one drawing serves an item cell, a slot and a skill badge alike.
"""
import math

from ui_art import INK, P, darker, lighter

# ---------------------------------------------------------------- motifs, 64-unit frame


def fist(a, sleeve=P["prison"]):
    a.rect(19, 46, 26, 16, sleeve, r=3)
    a.rect(13, 20, 38, 32, P["skin"], r=11)
    for i in range(4):
        a.rect(13 + i * 9.5, 12, 9.5, 17, P["skin"], r=4.7)
    a.rect(7, 28, 24, 12, P["skin"], r=6)
    a.ink([(22, 40), (40, 40)])


def coin(a, colour=P["gold"], mark="$"):
    a.circle(32, 32, 26, colour)
    a.ring(32, 32, 19, 2.2, darker(colour, 0.25), outline=False)
    a.text(mark, 32, 33, 26, lighter(colour, 0.55))
    a.shine(23, 19, 8, 5)


def banknote(a, dx=0, dy=0, colour=P["green"]):
    with a.at(dx, dy):
        a.rect(4, 16, 56, 32, colour, r=4)
        a.rect(9, 21, 46, 22, darker(colour, 0.15), r=3, outline=False)
        a.circle(32, 32, 9, lighter(colour, 0.35))
        a.text("$", 32, 32.5, 12, darker(colour, 0.45), outline=False)


def cash(a):
    banknote(a, 0, 8, P["darkgreen"])
    banknote(a, 0, 0)
    banknote(a, 0, -8, lighter(P["green"], 0.1))


def gold_bar(a, x, y, s=1.0):
    with a.at(x, y, s):
        a.poly([(-20, 8), (20, 8), (14, -8), (-14, -8)], P["gold"])
        a.poly([(-14, -8), (14, -8), (10, -12), (-10, -12)], lighter(P["gold"], 0.45))
        a.ink([(-8, 1), (8, 1)], 1.6)


def gold_bars(a):
    gold_bar(a, 18, 46)
    gold_bar(a, 46, 46)
    gold_bar(a, 32, 26)
    a.star(50, 14, 7, P["white"], points=4, inner=0.3, outline=False, shade=False)


def medal(a, colour=P["gold"]):
    a.poly([(20, 2), (30, 2), (36, 26), (26, 26)], P["red"])
    a.poly([(44, 2), (34, 2), (28, 26), (38, 26)], P["blue"])
    a.circle(32, 40, 19, colour)
    a.star(32, 40.5, 12, lighter(colour, 0.5), inner=0.45)


def xp(a):
    a.star(32, 33, 29, P["yellow"], inner=0.62, points=8)
    a.text("XP", 32, 34, 17, P["navy"], outline=False)


def heart(a, colour=P["red"]):
    a.path((32, 56), [(4, 36, 6, 10, 22, 10), (28, 10, 31, 14, 32, 18), (33, 14, 36, 10, 42, 10),
                      (58, 10, 60, 36, 32, 56)], colour)
    a.shine(20, 20, 6, 4)


def shield(a, colour=P["blue"]):
    a.path((32, 4), [(42, 10, 50, 11, 56, 11), (56, 36, 48, 52, 32, 60), (16, 52, 8, 36, 8, 11),
                     (14, 11, 22, 10, 32, 4)], colour)
    a.poly([(32, 12), (48, 17), (45, 36), (32, 50)], lighter(colour, 0.25), outline=False, shade=False)


def target(a, colour=P["red"]):
    for r, col in ((27, colour), (19, P["white"]), (11, colour), (4, P["white"])):
        a.circle(32, 32, r, col, shade=False)


def crosshair(a, colour=P["red"]):
    a.ring(32, 32, 20, 5, colour)
    for (x0, y0, x1, y1) in ((32, 2, 32, 18), (32, 46, 32, 62), (2, 32, 18, 32), (46, 32, 62, 32)):
        a.line([(x0, y0), (x1, y1)], 5, colour)
    a.circle(32, 32, 4, colour)


def clock(a, colour=P["white"]):
    a.circle(32, 34, 26, P["steel"])
    a.circle(32, 34, 20, colour, shade=False)
    for k in range(12):
        t = k * math.pi / 6
        a.ink([(32 + 16 * math.cos(t), 34 + 16 * math.sin(t)), (32 + 18 * math.cos(t), 34 + 18 * math.sin(t))], 1.6)
    a.ink([(32, 34), (32, 20)], 3.4)
    a.ink([(32, 34), (42, 38)], 3.4)
    a.rect(27, 2, 10, 6, P["steel"], r=2)


def hourglass(a):
    a.rect(12, 4, 40, 7, P["wood"], r=2)
    a.rect(12, 53, 40, 7, P["wood"], r=2)
    a.poly([(17, 11), (47, 11), (34, 32), (47, 53), (17, 53), (30, 32)], lighter(P["blue"], 0.7))
    a.poly([(22, 14), (42, 14), (32, 28)], P["yellow"], outline=False)
    a.poly([(32, 38), (44, 51), (20, 51)], P["yellow"], outline=False)


def padlock(a, colour=P["gold"]):
    a.arc(32, 26, 13, 180, 360, 6, P["silver"])
    a.line([(19, 26), (19, 32)], 6, P["silver"])
    a.line([(45, 26), (45, 32)], 6, P["silver"])
    a.rect(10, 28, 44, 32, colour, r=6)
    a.circle(32, 40, 5, INK, outline=False, shade=False)
    a.poly([(30, 42), (34, 42), (35.5, 52), (28.5, 52)], INK, outline=False, shade=False)


def key(a, colour=P["gold"]):
    a.ring(18, 32, 10, 7, colour)
    a.line([(28, 32), (58, 32)], 7, colour, cap=0)
    a.rect(44, 32, 6, 12, colour)
    a.rect(52, 32, 6, 9, colour)


def door(a, open_=True):
    a.rect(12, 4, 40, 58, P["iron"], r=2)
    if open_:
        a.rect(16, 8, 32, 54, P["night"], shade=False)
        a.glow(32, 40, 22, P["yellow"], 0.5)
        a.poly([(16, 8), (34, 14), (34, 60), (16, 62)], P["wood"])
        a.circle(30, 38, 2.5, P["yellow"])
    else:
        a.rect(16, 8, 32, 54, P["wood"])
        a.circle(42, 36, 3, P["yellow"])


def arrow(a, colour=P["white"]):
    """A thick arrow pointing right."""
    a.poly([(6, 24), (34, 24), (34, 10), (60, 32), (34, 54), (34, 40), (6, 40)], colour)


def chevron(a, colour=P["white"]):
    a.poly([(18, 6), (48, 32), (18, 58), (10, 50), (30, 32), (10, 14)], colour)


def cross_mark(a, colour=P["white"]):
    for p, q in (((16, 16), (48, 48)), ((48, 16), (16, 48))):
        a.line([p, q], 9, colour)


def check_mark(a, colour=P["green"]):
    a.line([(10, 34), (26, 50), (54, 16)], 10, colour)


def bubble(a, colour=P["white"], dots=True):
    a.c.move_to(14, 50)
    a.c.line_to(20, 42)
    a.c.curve_to(6, 40, 4, 30, 4, 26)
    a.c.curve_to(4, 12, 18, 6, 32, 6)
    a.c.curve_to(48, 6, 60, 14, 60, 26)
    a.c.curve_to(60, 38, 48, 44, 32, 44)
    a.c.line_to(28, 44)
    a.c.close_path()
    a.paint(colour)
    if dots:
        for x in (20, 32, 44):
            a.circle(x, 26, 3.6, INK, outline=False, shade=False)


def exclamation(a, colour=P["yellow"]):
    a.poly([(32, 4), (62, 58), (2, 58)], colour)
    a.rect(28.5, 20, 7, 22, INK, r=3, outline=False, shade=False)
    a.circle(32, 50, 4, INK, outline=False, shade=False)


def flame(a, colour=P["orange"]):
    a.path((32, 4), [(40, 18, 56, 26, 52, 44), (50, 56, 40, 62, 32, 62), (20, 62, 10, 54, 12, 42),
                     (13, 32, 20, 28, 22, 20), (26, 26, 26, 30, 30, 32), (30, 22, 28, 14, 32, 4)], colour)
    a.path((32, 30), [(38, 38, 44, 44, 42, 52), (40, 58, 24, 60, 22, 50), (22, 42, 30, 40, 32, 30)], P["yellow"],
           outline=False)


def bolt(a, colour=P["yellow"]):
    a.poly([(36, 2), (12, 36), (30, 36), (24, 62), (52, 24), (34, 24)], colour)


def burst(a, colour=P["orange"]):
    a.star(32, 32, 30, colour, points=9, inner=0.55)
    a.star(32, 32, 17, P["yellow"], points=9, inner=0.55, outline=False)


def skull(a):
    a.circle(32, 28, 22, P["white"])
    a.rect(20, 40, 24, 18, P["white"], r=4)
    a.circle(24, 28, 6, INK, outline=False, shade=False)
    a.circle(40, 28, 6, INK, outline=False, shade=False)
    a.poly([(32, 34), (35, 41), (29, 41)], INK, outline=False, shade=False)
    for x in (26, 32, 38):
        a.ink([(x, 50), (x, 57)], 2)


def ear(a):
    a.path((40, 58), [(30, 62, 26, 52, 22, 46), (16, 38, 14, 32, 14, 24), (14, 10, 24, 4, 34, 4),
                      (46, 4, 54, 14, 52, 26), (50, 36, 42, 38, 42, 46), (42, 52, 46, 56, 40, 58)], P["skin"])
    a.arc(33, 24, 9, 200, 400, 3, darker(P["skin"], 0.3), outline=False)
    for r in (8, 14):
        a.arc(54, 30, r, -40, 40, 2.6, P["white"], outline=False)


def hand(a):
    """An open hand, palm out."""
    a.rect(16, 28, 32, 28, P["skin"], r=10)
    for x, top in ((17, 10), (25, 4), (33, 6), (41, 12)):
        a.rect(x, top, 8, 30 - top, P["skin"], r=4)
    with a.at(12, 44, 1, -50):
        a.rect(-4, -16, 9, 20, P["skin"], r=4.5)


def puzzle_piece(a, colour=P["purple"]):
    c = a.c
    c.move_to(10, 16)
    c.line_to(24, 16)
    c.arc_negative(32, 12, 8, math.radians(150), math.radians(30))
    c.line_to(48, 16)
    c.line_to(48, 28)
    c.arc(52, 36, 8, math.radians(-120), math.radians(120))
    c.line_to(48, 54)
    c.line_to(10, 54)
    c.close_path()
    a.paint(colour)


def gamepad(a):
    a.rect(4, 20, 56, 28, P["dark"], r=13)
    a.rect(12, 31, 14, 5, P["white"], outline=False)
    a.rect(16.5, 26.5, 5, 14, P["white"], outline=False)
    a.circle(44, 29, 4, P["red"])
    a.circle(51, 36, 4, P["yellow"])


def card_key(a, colour=P["blue"]):
    a.rect(4, 12, 56, 40, colour, r=5)
    a.rect(10, 19, 16, 12, P["gold"], r=2)
    a.rect(10, 38, 42, 5, lighter(colour, 0.5), outline=False)
    a.circle(46, 25, 6, P["white"])


def map_paper(a):
    a.poly([(6, 12), (22, 6), (42, 12), (58, 6), (58, 52), (42, 58), (22, 52), (6, 58)], P["paper"])
    a.poly([(22, 6), (42, 12), (42, 58), (22, 52)], darker(P["paper"], 0.08), outline=False)
    a.ink([(6, 12), (22, 6), (42, 12), (58, 6), (58, 52), (42, 58), (22, 52), (6, 58), (6, 12)])
    a.ink([(22, 6), (22, 52)], 1.6)
    a.ink([(42, 12), (42, 58)], 1.6)
    a.line([(12, 44), (24, 34), (34, 40), (46, 24)], 2.2, P["red"], outline=False)
    cross_at(a, 48, 20, 5)


def cross_at(a, x, y, r, colour=P["red"]):
    a.line([(x - r, y - r), (x + r, y + r)], 3, colour, outline=False)
    a.line([(x + r, y - r), (x - r, y + r)], 3, colour, outline=False)


def cabinet(a, open_=False):
    a.rect(10, 4, 44, 58, P["steel"], r=3)
    a.rect(14, 8, 36, 50, P["night"] if open_ else P["silver"], shade=not open_)
    if open_:
        a.poly([(14, 8), (4, 4), (4, 62), (14, 58)], P["silver"])
    for y in (14, 18, 22):
        a.ink([(20, y), (44, y)], 1.8)
    if not open_:
        a.rect(42, 30, 4, 10, P["iron"], r=1)


def person(a, colour=P["prison"], pose="stand"):
    """A figure in the prisoner's orange."""
    if pose == "stand":
        a.circle(32, 10, 8, P["skin"])
        a.rect(22, 19, 20, 24, colour, r=6)
        a.line([(27, 42), (25, 60)], 7, P["denim"])
        a.line([(37, 42), (39, 60)], 7, P["denim"])
        a.line([(24, 22), (18, 40)], 6, colour)
        a.line([(40, 22), (46, 40)], 6, colour)
    elif pose == "crouch":
        a.circle(38, 18, 8, P["skin"])
        a.curve([(12, 28), (30, 24), (44, 30), (42, 42), (22, 46)], colour)
        a.line([(20, 44), (12, 58), (26, 58)], 7, P["denim"])
        a.line([(36, 44), (44, 58), (54, 58)], 7, P["denim"])
        a.line([(40, 32), (52, 40)], 6, colour)
    else:  # run
        a.circle(40, 10, 8, P["skin"])
        with a.at(32, 30, 1, 20):
            a.rect(-9, -11, 18, 22, colour, r=6)
        a.line([(28, 40), (16, 46), (10, 58)], 7, P["denim"])
        a.line([(34, 40), (44, 48), (40, 60)], 7, P["denim"])
        a.line([(36, 22), (48, 30), (56, 24)], 6, colour)
        a.line([(30, 22), (20, 28), (14, 22)], 6, colour)
        for y in (26, 36, 46):
            a.ink([(2, y), (10, y)], 2.4)


def boot(a, colour=P["blue"]):
    a.c.move_to(14, 8)
    a.c.line_to(34, 8)
    a.c.line_to(36, 30)
    a.c.curve_to(48, 34, 60, 38, 60, 48)
    a.c.line_to(60, 54)
    a.c.line_to(10, 54)
    a.c.close_path()
    a.paint(colour)
    a.rect(8, 50, 54, 8, P["white"], r=3)
    for y in (16, 23, 30):
        a.ink([(26, y), (36, y + 1)], 1.8)


def wing(a, x, y, s=1.0):
    with a.at(x, y, s):
        a.curve([(0, 0), (-22, -10), (-26, -2), (-20, 2), (-24, 6), (-16, 10), (-18, 14), (-6, 12)], P["white"])


def grenade(a, colour=P["olive"]):
    a.rect(26, 4, 12, 10, P["steel"], r=2)
    a.arc(44, 14, 7, 180, 330, 3, P["silver"])
    a.ellipse(32, 38, 20, 23, colour)
    for x in (24, 32, 40):
        a.ink([(x, 19), (x, 58)], 1.6, alpha=0.55)
    for y in (30, 42, 52):
        a.ink([(14, y), (50, y)], 1.6, alpha=0.55)
    a.shine(24, 28, 5, 7, 0.35)


def molotov(a):
    a.rect(20, 26, 24, 36, lighter(P["darkgreen"], 0.15), r=7)
    a.rect(26, 14, 12, 14, lighter(P["darkgreen"], 0.15), r=2)
    a.rect(22, 38, 20, 14, P["paper"], r=2)
    a.rect(27, 8, 10, 8, P["paper"], r=2)
    with a.at(22, -2, 0.42):
        flame(a)
    a.shine(26, 32, 2.5, 6, 0.35)


def medkit(a):
    a.rect(18, 8, 28, 10, P["iron"], r=3)
    a.rect(4, 14, 56, 44, P["white"], r=6)
    a.rect(27, 21, 10, 30, P["red"], outline=False)
    a.rect(17, 31, 30, 10, P["red"], outline=False)


def bullet(a, x, y, s=1.0, tip=None, turn=0.0):
    with a.at(x, y, s, turn):
        a.rect(-5, -2, 10, 22, P["gold"], r=1)
        a.c.move_to(-5, -2)
        a.c.curve_to(-5, -14, 0, -18, 0, -18)
        a.c.curve_to(0, -18, 5, -14, 5, -2)
        a.c.close_path()
        a.paint(tip or lighter(P["brown"], 0.2))
        a.ink([(-5, 16), (5, 16)], 1.4)


def gift(a, lid_up=0.0, shake=0.0):
    with a.at(32, 40, 1, shake):
        a.rect(-22, -10, 44, 30, P["red"], r=3)
        a.rect(-4, -10, 8, 30, P["yellow"], outline=False)
        with a.at(0, -lid_up, 1, -shake * 1.5):
            a.rect(-25, -20, 50, 12, lighter(P["red"], 0.1), r=3)
            a.rect(-4, -20, 8, 12, P["yellow"], outline=False)
            a.ellipse(-9, -25, 9, 6, P["yellow"])
            a.ellipse(9, -25, 9, 6, P["yellow"])
            a.circle(0, -23, 4, lighter(P["yellow"], 0.3))


def video(a, colour=P["blue"]):
    """A screen with the play sign: a rewarded video."""
    a.rect(4, 10, 56, 40, colour, r=7)
    a.rect(9, 15, 46, 30, P["night"], r=4, shade=False)
    a.poly([(26, 20), (42, 30), (26, 40)], P["white"])


def skip(a, colour=P["white"]):
    a.poly([(8, 14), (30, 32), (8, 50)], colour)
    a.poly([(30, 14), (52, 32), (30, 50)], colour)
    a.rect(52, 14, 6, 36, colour, r=1)


def up_badge(a, x=50, y=50, colour=P["green"]):
    """The little green arrow of a raise in the corner of a skill."""
    with a.at(x, y):
        a.poly([(0, -13), (12, 0), (5, 0), (5, 12), (-5, 12), (-5, 0), (-12, 0)], colour)


def plus_badge(a, x=50, y=50, colour=P["green"]):
    with a.at(x, y):
        a.circle(0, 0, 11, colour)
        a.rect(-7, -2.2, 14, 4.4, P["white"], outline=False, shade=False)
        a.rect(-2.2, -7, 4.4, 14, P["white"], outline=False, shade=False)


def speed_badge(a, x=8, y=44):
    for k, dy in enumerate((-10, 0, 10)):
        a.line([(x - 4 + k * 2, y + dy), (x + 10 + k * 2, y + dy)], 3.2, P["white"])


def clock_badge(a, x=49, y=49):
    with a.at(x - 15, y - 15, 0.47):
        clock(a)


# ---------------------------------------------------------------- weapons and gear in a box (x, y, w, h)


def knife(a, x, y, w, h):
    m = y + h / 2
    a.rect(x, m - h * 0.22, w * 0.3, h * 0.44, P["dark"], r=h * 0.15)
    for k in range(1, 4):
        a.ink([(x + w * 0.075 * k, m - h * 0.18), (x + w * 0.075 * k, m + h * 0.18)], 1.4)
    a.rect(x + w * 0.3, m - h * 0.42, w * 0.05, h * 0.84, P["steel"], r=1)
    a.poly([(x + w * 0.35, m - h * 0.3), (x + w * 0.82, m - h * 0.3), (x + w, m + h * 0.05),
            (x + w * 0.8, m + h * 0.3), (x + w * 0.35, m + h * 0.3)], P["silver"])
    a.ink([(x + w * 0.38, m - h * 0.05), (x + w * 0.8, m - h * 0.05)], 1.2, alpha=0.6)


def baton(a, x, y, w, h):
    # The box is six times as wide as high: a thin outline and a shaft that fills most of the height
    # keep it a light stick with a ribbed grip and side handle, not a line, where it is shown small.
    line = 0.9
    th = h * 0.66
    m = y + th / 2 + 0.3
    a.rect(x, m - th / 2, w, th, P["silver"], r=th / 2, line=line)
    a.rect(x + w * 0.3, m, w * 0.07, y + h - m, P["iron"], r=1, line=line)
    a.rect(x, m - th / 2, w * 0.3, th, P["iron"], r=th / 2, line=line)
    for i in range(3):
        a.rect(x + w * (0.07 + 0.075 * i), m - th / 2 + 0.8, w * 0.03, th - 1.6, P["dark"], outline=False)
    a.shine(x + w * 0.45, m - th * 0.32, w * 0.48, th * 0.18, 0.55)


def wrench(a, x, y, w, h):
    m = y + h * 0.55
    a.rect(x, m - h * 0.17, w * 0.78, h * 0.34, P["red"], r=h * 0.17)
    a.rect(x + w * 0.7, y, w * 0.3, h * 0.5, P["steel"], r=2)
    a.rect(x + w * 0.66, m - h * 0.25, w * 0.2, h * 0.5, P["steel"], r=2)
    a.rect(x + w * 0.72, y + h * 0.72, w * 0.28, h * 0.24, P["steel"], r=2)


def axe(a, x, y, w, h):
    m = y + h * 0.55
    a.rect(x, m - h * 0.12, w * 0.92, h * 0.24, P["wood"], r=h * 0.12)
    a.poly([(x + w * 0.66, y + h * 0.3), (x + w * 0.8, y + h * 0.22), (x + w * 0.86, y),
            (x + w, y + h * 0.06), (x + w, y + h), (x + w * 0.86, y + h * 0.94), (x + w * 0.8, y + h * 0.75),
            (x + w * 0.66, y + h * 0.8)], P["red"])
    a.rect(x + w * 0.62, y + h * 0.3, w * 0.07, h * 0.5, P["silver"], r=1)


def pistol(a, x, y, w, h, body=P["dark"], grip=P["iron"], long=1.0, scope=False):
    sw = w * 0.96 * long
    a.poly([(x + w * 0.56, y + h * 0.5), (x + w * 0.86, y + h * 0.5), (x + w * 0.97, y + h),
            (x + w * 0.72, y + h)], grip)
    a.ring(x + w * 0.5, y + h * 0.56, h * 0.12, h * 0.07, body)
    a.rect(x + w * 0.04 + (w * 0.96 - sw), y + h * 0.14, sw, h * 0.38, body, r=3)
    for k in range(4):
        xx = x + w * (0.68 + 0.06 * k)
        a.ink([(xx, y + h * 0.2), (xx, y + h * 0.44)], 1.2, alpha=0.6)
    a.rect(x + w * 0.96 - sw, y + h * 0.22, w * 0.08, h * 0.2, darker(body, 0.3), r=1, outline=False)
    if scope:
        a.rect(x + w * 0.25, y, w * 0.45, h * 0.16, P["night"], r=3)
        a.circle(x + w * 0.25, y + h * 0.08, h * 0.09, P["teal"])


def smg(a, x, y, w, h, body=P["dark"], trim=None, long=False, sight=False):
    trim = trim or body
    a.poly([(x + w * 0.78, y + h * 0.3), (x + w, y + h * 0.36), (x + w, y + h * 0.72), (x + w * 0.9, y + h * 0.72),
            (x + w * 0.84, y + h * 0.5)], trim)  # stock
    a.poly([(x + w * 0.42, y + h * 0.5), (x + w * 0.52, y + h * 0.5), (x + w * 0.5, y + h), (x + w * 0.38, y + h)],
           trim)  # magazine
    a.poly([(x + w * 0.64, y + h * 0.5), (x + w * 0.74, y + h * 0.5), (x + w * 0.76, y + h * 0.86),
            (x + w * 0.66, y + h * 0.86)], P["iron"])  # grip
    a.rect(x + w * (0.02 if long else 0.1), y + h * 0.3, w * 0.14, h * 0.1, P["iron"], r=1)  # barrel
    a.rect(x + w * (0.14 if long else 0.22), y + h * 0.22, w * (0.66 if long else 0.58), h * 0.3, body, r=3)
    if long:
        a.rect(x + w * 0.16, y + h * 0.5, w * 0.14, h * 0.14, P["iron"], r=2)  # fore grip
    if sight:
        a.rect(x + w * 0.42, y + h * 0.02, w * 0.18, h * 0.2, P["night"], r=2)
        a.circle(x + w * 0.51, y + h * 0.12, h * 0.05, P["red"], outline=False)


def shotgun(a, x, y, w, h):
    a.poly([(x + w * 0.66, y + h * 0.28), (x + w, y + h * 0.42), (x + w, y + h * 0.9), (x + w * 0.72, y + h * 0.6)],
           P["wood"])
    a.rect(x, y + h * 0.2, w * 0.7, h * 0.18, P["iron"], r=2)
    a.rect(x + w * 0.1, y + h * 0.38, w * 0.5, h * 0.14, P["wood"], r=2)
    for k in (0.2, 0.45):
        a.rect(x + w * k, y + h * 0.16, w * 0.05, h * 0.4, P["silver"], r=1)  # tape


def crossbow(a, x, y, w, h):
    a.rect(x + w * 0.2, y + h * 0.42, w * 0.8, h * 0.16, P["wood"], r=2)
    a.rect(x + w * 0.72, y + h * 0.5, w * 0.06, h * 0.34, P["wood"], r=2)
    a.c.move_to(x + w * 0.1, y)
    a.c.curve_to(x + w * 0.3, y + h * 0.3, x + w * 0.3, y + h * 0.7, x + w * 0.1, y + h)
    a.c.set_source_rgb(*INK)
    a.c.set_line_width(h * 0.13)
    a.c.stroke_preserve()
    a.c.set_source_rgb(*P["iron"])
    a.c.set_line_width(h * 0.07)
    a.c.stroke()
    a.ink([(x + w * 0.1, y), (x + w * 0.5, y + h * 0.5), (x + w * 0.1, y + h)], 1.4)
    a.line([(x, y + h * 0.5), (x + w * 0.55, y + h * 0.5)], h * 0.05, P["silver"])
    a.poly([(x - w * 0.0, y + h * 0.5), (x + w * 0.06, y + h * 0.42), (x + w * 0.06, y + h * 0.58)], P["silver"])


def shoe(a, x, y, w, h, colour=P["blue"], toe=None):
    c = a.c
    c.move_to(x + w * 0.04, y + h * 0.1)
    c.line_to(x + w * 0.4, y + h * 0.1)
    c.curve_to(x + w * 0.5, y + h * 0.4, x + w * 0.7, y + h * 0.36, x + w * 0.88, y + h * 0.5)
    c.curve_to(x + w * 0.98, y + h * 0.56, x + w, y + h * 0.7, x + w, y + h * 0.78)
    c.line_to(x + w * 0.02, y + h * 0.78)
    c.close_path()
    a.paint(colour)
    a.rect(x, y + h * 0.74, w, h * 0.24, P["white"], r=h * 0.1)
    if toe:
        a.poly([(x + w * 0.72, y + h * 0.42), (x + w * 0.9, y + h * 0.5), (x + w, y + h * 0.76),
                (x + w * 0.72, y + h * 0.76)], toe)
    for k in range(3):
        xx = x + w * (0.4 + 0.08 * k)
        a.ink([(xx, y + h * (0.22 + 0.08 * k)), (xx + w * 0.06, y + h * (0.34 + 0.06 * k))], 1.6)
    a.line([(x + w * 0.06, y + h * 0.5), (x + w * 0.3, y + h * 0.5)], 2.2, lighter(colour, 0.5), outline=False)


def cap(a, colour=P["prison"]):
    a.c.move_to(10, 42)
    a.c.curve_to(10, 14, 54, 14, 54, 42)
    a.c.close_path()
    a.paint(colour)
    a.c.move_to(40, 38)
    a.c.curve_to(50, 36, 62, 40, 62, 46)
    a.c.curve_to(56, 48, 44, 48, 36, 44)
    a.c.close_path()
    a.paint(darker(colour, 0.15))
    a.circle(32, 18, 3, darker(colour, 0.2))
    a.rect(10, 40, 32, 6, darker(colour, 0.2), r=2)


def fedora(a):
    a.ellipse(32, 44, 30, 9, P["brown"])
    a.c.move_to(14, 44)
    a.c.curve_to(14, 14, 22, 12, 32, 18)
    a.c.curve_to(42, 12, 50, 14, 50, 44)
    a.c.close_path()
    a.paint(P["brown"])
    a.rect(14, 34, 36, 7, P["night"], outline=False)


def sunglasses(a):
    a.line([(4, 26), (60, 26)], 3, P["night"])
    for x in (18, 46):
        a.ellipse(x, 34, 14, 11, P["night"])
        a.shine(x - 5, 30, 5, 3, 0.5)
    a.arc(32, 32, 5, 200, 340, 2.4, P["night"])


def balaclava(a):
    a.c.move_to(12, 58)
    a.c.curve_to(8, 20, 18, 4, 32, 4)
    a.c.curve_to(46, 4, 56, 20, 52, 58)
    a.c.close_path()
    a.paint(P["dark"])
    a.rect(16, 22, 32, 12, P["skin"], r=6)
    a.circle(25, 28, 3, INK, outline=False, shade=False)
    a.circle(39, 28, 3, INK, outline=False, shade=False)
    a.rect(26, 42, 12, 6, P["skin"], r=3)
    a.rect(12, 16, 40, 3, P["iron"], outline=False)


def shirt(a, colour=P["prison"], plates=False, vest=False):
    a.poly([(20, 6), (26, 6), (32, 12), (38, 6), (44, 6), (60, 18), (52, 30), (46, 26), (46, 60), (18, 60),
            (18, 26), (12, 30), (4, 18)], colour)
    if vest:
        a.poly([(20, 6), (26, 6), (32, 14), (38, 6), (44, 6), (46, 26), (46, 60), (18, 60), (18, 26)],
               darker(colour, 0.1))
        for y in (30, 42):
            a.rect(22, y, 20, 8, darker(colour, 0.3), r=2)
    if plates:
        for px, py in ((22, 24), (34, 24), (22, 40), (34, 40)):
            a.rect(px, py, 10, 12, P["silver"], r=2)
    if not vest and not plates:
        a.text("13", 32, 34, 9, P["white"])


def riot(a):
    a.circle(32, 20, 16, P["night"])
    a.rect(18, 16, 28, 10, lighter(P["blue"], 0.4), r=4)
    a.shine(26, 19, 5, 2, 0.6)
    a.poly([(14, 36), (50, 36), (56, 60), (8, 60)], P["dark"])
    a.rect(24, 40, 16, 16, P["iron"], r=3)


def ammo_box(a):
    a.rect(6, 22, 52, 34, P["olive"], r=3)
    a.rect(6, 16, 52, 10, darker(P["olive"], 0.1), r=3)
    a.rect(24, 34, 16, 10, P["yellow"], r=1)
    for x in (14, 24, 34, 44):
        bullet(a, x + 3, 12, 0.5)


def magazine(a, tip):
    a.poly([(18, 18), (42, 18), (50, 60), (26, 60)], P["dark"])
    for x in (24, 32, 40):
        bullet(a, x, 14, 0.6, tip)
    a.rect(22, 30, 20, 4, P["iron"], outline=False)


def shells(a):
    for x, t in ((18, -12), (32, 0), (46, 12)):
        with a.at(x, 34, 1, t):
            a.rect(-7, -20, 14, 30, P["red"], r=3)
            a.rect(-7, 6, 14, 12, P["gold"], r=2)
            a.ink([(-7, 10), (7, 10)], 1.4)


def pointing_hand(a):
    """A fist with its index finger up, as the tutorial's finger."""
    a.rect(18, 58, 30, 6, P["blue"], r=2)
    a.rect(14, 30, 36, 30, P["skin"], r=10)
    a.rect(15, 2, 12, 40, P["skin"], r=6)
    for y in (29, 37, 45):
        a.rect(27, y, 24, 9, P["skin"], r=4.5)
    with a.at(18, 48, 1, 20):
        a.rect(-6, -5, 20, 10, P["skin"], r=5)
    a.ink([(18.5, 8), (23.5, 8)], 1.6, alpha=0.5)

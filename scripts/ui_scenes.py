"""The small scene pictures of the menus, drawn with the pen of ui_art: one per three story levels on the
level cells (where those levels are played: cells, yard, stores, offices, archives, the way out) and one
for each play mode.
"""
import math

from ui_art import INK, P, Art, darker, lighter, mix


def sky(a, top, bottom, ground, horizon=0.62):
    W, H = a.W, a.H
    a.rect(0, 0, W, H * horizon, mix(top, bottom, 0.5), outline=False)
    a.rect(0, H * horizon, W, H * (1 - horizon), ground, outline=False)


def bars(a, x0, x1, top, bottom, step=5):
    x = x0
    while x <= x1:
        a.line([(x, top), (x, bottom)], 1.4, P["iron"], outline=False)
        x += step
    a.rect(x0 - 1, top - 1, x1 - x0 + 2, 2, P["iron"], outline=False)


def cells(a):
    sky(a, P["dark"], P["iron"], darker(P["steel"], 0.3))
    a.rect(6, 4, 24, 20, P["night"], outline=False)
    a.rect(36, 4, 24, 20, P["night"], outline=False)
    a.glow(18, 8, 8, P["yellow"], 0.6)
    bars(a, 6, 30, 4, 24)
    bars(a, 36, 60, 4, 24)
    person(a, 44, 19, P["prison"])


def yard(a):
    sky(a, P["navy"], P["blue"], P["olive"])
    a.rect(0, 14, a.W, 6, P["steel"], outline=False)
    for x in range(0, 66, 4):
        a.ink([(x, 14), (x + 2, 12), (x + 4, 14)], 0.8)
    a.rect(46, 4, 4, 16, P["iron"], outline=False)
    a.poly([(43, 5), (53, 5), (48, 1)], P["red"], outline=False)
    a.poly([(48, 6), (30, 30), (40, 30)], P["yellow"], outline=False, alpha=0.35)
    person(a, 18, 21, P["prison"])


def stores(a):
    sky(a, P["brown"], P["wood"], darker(P["khaki"], 0.2), 0.7)
    for x, y, s in ((6, 12, 10), (16, 12, 10), (11, 4, 10), (40, 14, 8), (48, 14, 8)):
        a.rect(x, y, s, s, P["wood"], line=0.9)
        a.ink([(x, y), (x + s, y + s)], 0.6)
    person(a, 32, 21, P["prison"])


def offices(a):
    sky(a, P["denim"], lighter(P["denim"], 0.3), P["brown"], 0.6)
    a.rect(8, 4, 14, 9, lighter(P["blue"], 0.6), line=0.9)
    a.rect(38, 15, 20, 4, P["wood"], line=0.9)
    a.rect(44, 10, 8, 5, P["dark"], line=0.9)
    person(a, 24, 20, P["navy"])


def corridor(a):
    W, H = a.W, a.H
    a.rect(0, 0, W, H, P["iron"], outline=False)
    a.poly([(0, 0), (24, 10), (24, 20), (0, H)], P["steel"], outline=False)
    a.poly([(W, 0), (40, 10), (40, 20), (W, H)], P["steel"], outline=False)
    a.poly([(0, H), (24, 20), (40, 20), (W, H)], P["khaki"], outline=False)
    a.rect(24, 10, 16, 10, P["night"], outline=False)
    a.glow(32, 2, 10, P["yellow"], 0.6)
    person(a, 32, 21, P["prison"])


def archives(a):
    sky(a, P["dark"], P["brown"], P["night"], 0.8)
    for x in (4, 24, 44):
        a.rect(x, 3, 16, 20, P["wood"], line=0.9)
        for y in (8, 13, 18):
            a.ink([(x, y), (x + 16, y)], 0.7)
            for k in range(5):
                a.rect(x + 1 + k * 3, y - 4, 2, 4, (P["red"], P["blue"], P["paper"], P["green"], P["yellow"])[k],
                       outline=False)


def night_yard(a):
    sky(a, P["night"], P["navy"], P["darkgreen"])
    a.circle(52, 6, 3.5, P["paper"], outline=False)
    a.rect(0, 14, a.W, 6, P["iron"], outline=False)
    a.poly([(12, 2), (4, 20), (20, 20)], P["yellow"], outline=False, alpha=0.3)
    a.rect(10, 0, 4, 20, P["dark"], outline=False)
    person(a, 40, 21, P["prison"])


def gate(a):
    sky(a, P["blue"], lighter(P["blue"], 0.4), P["olive"])
    a.rect(14, 4, 36, 18, P["iron"], line=0.9)
    bars(a, 17, 47, 6, 22, 4)
    a.poly([(28, 22), (36, 22), (44, a.H), (20, a.H)], P["khaki"], outline=False)


def roof(a):
    sky(a, P["orange"], P["pink"], P["iron"], 0.55)
    a.circle(12, 10, 5, P["yellow"], outline=False)
    for x, h in ((30, 8), (38, 12), (48, 6), (56, 10)):
        a.rect(x, 17 - h, 6, h, P["night"], outline=False)
    person(a, 20, 21, P["prison"])


def way_out(a):
    sky(a, P["yellow"], P["orange"], P["green"], 0.5)
    a.poly([(30, 13), (34, 13), (56, a.H), (8, a.H)], P["khaki"], outline=False)
    a.rect(0, 8, 14, 6, P["iron"], outline=False)
    a.rect(50, 8, 14, 6, P["iron"], outline=False)
    person(a, 32, 21, P["prison"], 0.8)


def person(a, x, foot, colour, s=1.0):
    with a.at(x, foot, s):
        a.circle(0, -9.5, 2.2, P["skin"], line=0.8)
        a.rect(-2.4, -7.4, 4.8, 5.4, colour, r=1.2, line=0.8)
        a.line([(-1.2, -2), (-1.6, 0)], 1.4, P["denim"], outline=False)
        a.line([(1.2, -2), (1.6, 0)], 1.4, P["denim"], outline=False)


LEVEL_SCENES = [cells, yard, stores, offices, corridor, archives, night_yard, gate, roof, way_out]


def level_picture(k, w, h):
    """The level cells' picture `k` (1 to 10): where its three levels are played."""
    a = Art(w, h)
    LEVEL_SCENES[(k - 1) % len(LEVEL_SCENES)](a)
    a.c.rectangle(0, 0, a.W, a.H)
    a.c.set_source_rgba(*INK, 1)
    a.c.set_line_width(1.2)
    a.c.stroke()
    return a.surface


def story_mode(a):
    """The story card: the prisoner slipping past the searchlight towards the wall."""
    sky(a, P["night"], P["navy"], darker(P["olive"], 0.2), 0.66)
    a.circle(52, 9, 5, P["paper"], outline=False)
    a.rect(0, 22, a.W, 8, P["iron"], outline=False)
    for x in range(0, 66, 6):
        a.ink([(x, 22), (x + 3, 19), (x + 6, 22)], 1)
    a.poly([(8, 4), (20, 42), (36, 42)], P["yellow"], outline=False, alpha=0.3)
    a.rect(6, 2, 5, 28, P["dark"], outline=False)
    with a.at(0, 4, 1.6):
        person(a, 28, 21, P["prison"])


def survival_mode(a):
    """The survival card: the prisoner ringed by guards, a red alarm sky."""
    sky(a, P["darkred"], P["red"], P["iron"], 0.6)
    for k in range(5):
        t = math.pi * (0.15 + 0.175 * k)
        with a.at(0, 0, 1.2):
            person(a, 26.7 + 18 * math.cos(t), 30 - 6 * math.sin(t), P["navy"])
    with a.at(0, 4, 1.7):
        person(a, 18.8, 21, P["prison"])


def mode_picture(name, w, h):
    a = Art(w, h)
    (story_mode if name == "mode_story" else survival_mode)(a)
    return a.surface

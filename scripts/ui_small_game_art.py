"""The mini-games' pictures for the SmallGameAtlas: shells, lock pins, the needle, keys, wires, bulbs,
tiles, arrows and the puzzle's picture cut into its twelve pieces, drawn with cairo in the interface's
style (ui_art). `pictures()` gives [(name, surface, border)] in the atlas's order.
"""
import math

import cairo

import ui_motifs as m
from ui_art import P, Art, darker, lighter

class Canvas:
    """A picture in pixels (y down), painted with cairo: the drawing calls of the mini-game art."""

    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
        self.c = cairo.Context(self.surface)
        if fill[3]:
            self.c.set_source_rgba(*rgba(fill))
            self.c.paint()

    def fill(self, c):
        self.c.set_source_rgba(*rgba(c))
        self.c.fill()

    def rect(self, x0, y0, x1, y1, c):
        self.c.rectangle(x0, y0, x1 - x0, y1 - y0)
        self.fill(c)

    def circle(self, cx, cy, r, c):
        self.c.arc(cx, cy, r, 0, 2 * math.pi)
        self.fill(c)

    def rounded(self, x0, y0, x1, y1, r, c):
        k = self.c
        k.new_sub_path()
        k.arc(x1 - r, y0 + r, r, -math.pi / 2, 0)
        k.arc(x1 - r, y1 - r, r, 0, math.pi / 2)
        k.arc(x0 + r, y1 - r, r, math.pi / 2, math.pi)
        k.arc(x0 + r, y0 + r, r, math.pi, 3 * math.pi / 2)
        k.close_path()
        self.fill(c)

    def line(self, ax, ay, bx, by, width, c):
        k = self.c
        k.set_line_cap(cairo.LINE_CAP_ROUND)
        k.set_line_width(width)
        k.move_to(ax, ay)
        k.line_to(bx, by)
        k.set_source_rgba(*rgba(c))
        k.stroke()

    def polygon(self, pts, c):
        self.c.move_to(*pts[0])
        for p in pts[1:]:
            self.c.line_to(*p)
        self.c.close_path()
        self.fill(c)

    def vgradient(self, y0, y1, top, bottom):
        g = cairo.LinearGradient(0, y0, 0, y1)
        g.add_color_stop_rgb(0, *rgba(top)[:3])
        g.add_color_stop_rgb(1, *rgba(bottom)[:3])
        self.c.rectangle(0, y0, self.w, y1 - y0)
        self.c.set_source(g)
        self.c.fill()

    def glow(self, x, y, r, c, alpha):
        g = cairo.RadialGradient(x, y, 0, x, y, r)
        for t in (0, 0.25, 0.5, 0.75, 1):  # fading with the square of the distance left
            g.add_color_stop_rgba(t, *rgba(c)[:3], alpha * (1 - t) ** 2)
        self.c.set_source(g)
        self.c.arc(x, y, r, 0, 2 * math.pi)
        self.c.fill()

    def crop(self, x0, y0, w, h):
        out = Canvas(w, h)
        out.c.set_source_surface(self.surface, -x0, -y0)
        out.c.paint()
        return out


def rgba(c):
    return (c[0] / 255, c[1] / 255, c[2] / 255, (c[3] if len(c) > 3 else 255) / 255)


class Part(Canvas):
    """A mini-game part drawn with the interface's pen."""

    def __init__(self, w, h, draw):
        super().__init__(w, h)
        art = Art(w, h)
        draw(art)
        self.c.set_source_surface(art.surface)
        self.c.paint()


def panel(w, h, fill, edge, radius=6, line=3):
    c = Canvas(w, h)
    c.rounded(0, 0, w, h, radius, (27, 30, 42))
    c.rounded(1, 1, w - 1, h - 1, radius - 1, edge)
    c.rounded(line, line, w - line, h - line, max(1, radius - line), fill)
    c.rounded(line + 1, line + 1, w - line - 1, line + h // 4, max(1, radius - line), (255, 255, 255, 36))
    return c


def bulb(on):
    def draw(a):
        if on:
            a.glow(32, 32, 32, P["yellow"], 0.8)
        a.circle(32, 32, 19, P["yellow"] if on else P["iron"])
        a.shine(26, 25, 6, 4, 0.7 if on else 0.3)
    return Part(36, 36, draw)


def wire(colour, cut):
    c = Canvas(24, 200)
    pts = [(12 + 6 * math.sin(i / 199.0 * math.pi * 3), i) for i in range(0, 201, 2)]
    runs = [[p for p in pts if p[1] < 84], [p for p in pts if p[1] > 112]] if cut else [pts]
    k = c.c
    k.set_line_cap(cairo.LINE_CAP_ROUND)
    k.set_line_join(cairo.LINE_JOIN_ROUND)
    for width, shade in ((9, tuple(v // 3 for v in colour)), (6, colour), (2, tuple(min(255, v + 90) for v in colour))):
        for run in runs:
            k.move_to(*run[0])
            for p in run[1:]:
                k.line_to(p[0] - (1.2 if width == 2 else 0), p[1])
            k.set_line_width(width)
            k.set_source_rgba(*rgba(shade))
            k.stroke()
    if cut:
        for y, d in ((84, -1), (112, 1)):
            c.line(8, y, 16, y + 6 * d, 3, (200, 170, 90))
    return c


def arrow(up):
    def draw(a):
        pts = [(32, 4), (60, 40), (4, 40)] if up else [(4, 4), (60, 4), (32, 40)]
        a.poly(pts, P["yellow"])
    return Part(48, 32, draw)


def chevron():
    return Part(32, 54, lambda a: a.poly([(3, 3), (34, 32), (3, 61), (3, 47), (19, 32), (3, 17)], P["orange"]))


def equals():
    def draw(a):
        a.rect(3, 3, 58, 10, P["green"], r=4)
        a.rect(3, 20, 58, 10, P["green"], r=4)
    return Part(46, 24, draw)


def tile():
    def draw(a):
        a.rect(2, 2, 60, 60, P["navy"], r=6)
        a.rect(8, 8, 48, 48, lighter(P["navy"], 0.15), r=4, outline=False)
        a.circle(32, 32, 6, P["yellow"])
    return Part(96, 96, draw)


def key():
    def draw(a):
        a.rect(3, 6, 58, 56, P["night"], r=10, outline=False, shade=False)
        a.rect(3, 3, 58, 54, P["silver"], r=10)
        a.rect(9, 8, 46, 40, lighter(P["silver"], 0.2), r=7, outline=False)
    return Part(48, 48, draw)


def pin(slot):
    if slot:
        def draw(a):  # 33 x 64 units
            a.rect(2, 2, 29, 60, P["night"], r=6)
            a.rect(9.5, 6, 14, 52, (0.1, 0.1, 0.12), r=4, outline=False)
        return Part(34, 66, draw)

    def draw(a):  # 29 x 64 units
        a.rect(2.5, 2, 24, 48, P["gold"], r=7)
        a.rect(10.7, 48, 8, 14, darker(P["gold"], 0.3), r=2)
        a.shine(10, 14, 3, 8, 0.5)
    return Part(34, 74, draw)


def needle():
    def draw(a):  # 9.6 x 64 units
        a.poly([(4.8, 1), (7.4, 10), (2.2, 10)], P["silver"], line=1.2)
        a.rect(3.3, 10, 3, 42, P["silver"], line=1.2)
        a.rect(1, 50, 7.6, 13, P["brown"], r=2, line=1.2)
    return Part(12, 80, draw)


def icon_video():
    return Part(40, 40, lambda a: m.video(a))


def icon_dollar():
    return Part(24, 24, lambda a: m.coin(a, P["green"]))


def picture():
    """The puzzle's picture: a prison yard at night, 360 x 270."""
    w, h = 360, 270
    c = Canvas(w, h)
    c.vgradient(0, 170, (14, 18, 52), (74, 52, 98))
    # The moon lights the sky around it, so the picture's left and right edges differ.
    c.c.rectangle(0, 0, w, 170)
    c.c.clip()
    c.glow(290, 48, 300, (190, 180, 150), 110 / 255)
    c.c.reset_clip()
    seed = 7
    for _ in range(70):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        x = seed % w
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        y = seed % 140
        c.circle(x, y, 1.2, (255, 255, 230, 200))
    c.circle(290, 48, 26, (250, 245, 215))
    c.circle(282, 42, 5, (220, 214, 190))
    c.circle(298, 58, 4, (220, 214, 190))
    # Searchlight from the tower.
    c.polygon([(70, 70), (250, 150), (200, 178)], (255, 240, 170, 70))
    # The wall with its bricks.
    c.rect(0, 140, w, 200, (96, 92, 98))
    for row, y in enumerate(range(140, 200, 12)):
        for x in range((row % 2) * 18 - 18, w, 36):
            c.rect(x, y, x + 34, y + 10, (120, 114, 120))
    # Barbed wire along the top.
    for x in range(0, w, 12):
        c.line(x, 134, x + 6, 140, 1.5, (60, 60, 66))
        c.line(x + 6, 140, x + 12, 134, 1.5, (60, 60, 66))
    # The watchtower.
    c.rect(48, 72, 60, 200, (70, 62, 58))
    c.rect(84, 72, 96, 200, (70, 62, 58))
    c.polygon([(36, 50), (108, 50), (100, 74), (44, 74)], (90, 80, 74))
    c.polygon([(30, 52), (72, 26), (114, 52)], (140, 50, 40))
    c.rect(56, 56, 88, 68, (255, 220, 120))
    # The yard, its path and a gate.
    c.vgradient(200, h, (54, 66, 44), (32, 40, 26))
    c.polygon([(160, 200), (200, 200), (250, h), (110, h)], (120, 108, 88))
    c.rect(150, 150, 210, 200, (40, 40, 46))
    for x in range(154, 210, 8):
        c.rect(x, 150, x + 3, 200, (150, 150, 160))
    c.rect(150, 148, 210, 152, (150, 150, 160))
    return c


# ---------------------------------------------------------------- the atlas

SPRITES = {}  # name: (canvas, border)


def sprite(name, canvas, border=0):
    SPRITES[name] = (canvas, border)


def build_sprites():
    # Dark enough that the display beneath is a shadow nobody reads.
    sprite("sg_dim", Canvas(16, 16, (0, 0, 0, 235)), 4)
    sprite("sg_panel", panel(64, 64, (46, 52, 60), (18, 20, 24), 10, 4), 16)
    sprite("sg_shell", panel(64, 64, (30, 34, 40), (80, 90, 100), 10, 4), 16)
    sprite("sg_lcd", panel(32, 32, (20, 40, 28), (8, 12, 10), 5, 3), 8)
    sprite("sg_title", panel(32, 32, (120, 90, 40), (60, 44, 20), 8, 3), 10)
    sprite("sg_button", panel(48, 48, (70, 140, 70), (30, 60, 30), 10, 3), 12)
    sprite("sg_brass", panel(48, 48, (150, 120, 60), (80, 60, 30), 10, 4), 14)
    cell = Canvas(48, 48)
    for k in range(2):
        cell.rect(0, k, 48, k + 1, (200, 200, 210, 150))
        cell.rect(0, 47 - k, 48, 48 - k, (200, 200, 210, 150))
        cell.rect(k, 0, k + 1, 48, (200, 200, 210, 150))
        cell.rect(47 - k, 0, 48 - k, 48, (200, 200, 210, 150))
    sprite("sg_cell", cell, 6)
    sprite("sg_video", icon_video())
    sprite("sg_dollar", icon_dollar())
    sprite("SuoXin_Di", pin(True))
    sprite("SuoXin", pin(False))
    sprite("sg_needle", needle())
    sprite("AnJian01", key())
    colours = {"Hong": (220, 50, 50), "Huang": (240, 210, 60), "Lan": (60, 110, 230), "Lv": (60, 190, 80),
               "Cheng": (245, 140, 40)}
    for stem, rgb in colours.items():
        sprite(stem + "Xian", wire(rgb, False))
        sprite(stem[0].lower() + stem[1:] + "Xian_duan", wire(rgb, True))
    sprite("sg_bulb_on", bulb(True))
    sprite("sg_bulb_off", bulb(False))
    sprite("sg_socket", Part(44, 44, lambda a: (a.circle(32, 32, 29, P["night"]),
                                                a.circle(32, 32, 21, P["iron"], outline=False))))
    sprite("sg_tile", tile())
    sprite("sg_arrow_up", arrow(True))
    sprite("sg_arrow_down", arrow(False))
    sprite("sg_digit_bg", panel(48, 48, (24, 28, 34), (90, 100, 110), 8, 3), 12)
    sprite("YouJianTou", chevron())
    sprite("DengHao", equals())
    pic = picture()
    for k in range(12):
        row, col = divmod(k, 4)
        sprite("Puzzle_%d" % k, pic.crop(col * 90, row * 90, 90, 90))


def pictures():
    SPRITES.clear()
    build_sprites()
    return [(name, canvas.surface, border) for name, (canvas, border) in SPRITES.items()]

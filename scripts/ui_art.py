"""The interface's drawing style and its cairo pen: one palette, one outline weight, shapes filled with a
soft top-to-bottom shade and ringed in ink. Every atlas picture is drawn through `Art`, whose units are a
design box of at most 64 a side with the shape the sprite is shown at, so that a sprite stretched on
screen (a long knife in a square cell) looks as drawn. Needs python3-cairo.
"""
import math
from contextlib import contextmanager

import cairo

from ui_content import pack_rows


def rgb(hexcode):
    return tuple(int(hexcode[i:i + 2], 16) / 255 for i in (0, 2, 4))


INK = rgb("1b1e2a")
LINE = 2.6  # outline weight, design units (of a 64-unit box)

P = {name: rgb(code) for name, code in {
    "white": "f4f1e8", "paper": "e9e2cc", "silver": "c9ced8", "steel": "8d95a6", "iron": "5a6272",
    "dark": "333a4a", "night": "232937",
    "red": "e0483e", "darkred": "9a2a2a", "orange": "f0903a", "yellow": "f5cf4a", "gold": "e9b43a",
    "green": "58bb5e", "darkgreen": "2f7a44", "teal": "36aaa4", "blue": "4a86e0", "navy": "2c4f8f",
    "purple": "9a68d6", "pink": "ee8fb0", "brown": "9b6a44", "wood": "c08a52", "skin": "f2c08f",
    "khaki": "a79a62", "olive": "6c7a44", "denim": "4d6d9c", "prison": "ef8a2e",
}.items()}


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighter(c, t=0.3):
    return mix(c, (1, 1, 1), t)


def darker(c, t=0.3):
    return mix(c, (0, 0, 0), t)


def grey(c):
    v = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]
    return mix((v, v, v), P["steel"], 0.3)


class Art:
    """One sprite's picture, `w` x `h` pixels, drawn in a design box shaped like `shown` (w, h)."""

    def __init__(self, w, h, shown=None):
        sw, sh = shown or (w, h)
        k = 64 / max(sw, sh)
        self.W, self.H = sw * k, sh * k
        self.w, self.h = w, h
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
        self.c = cairo.Context(self.surface)
        self.c.scale(w / self.W, h / self.H)
        self.c.set_line_join(cairo.LINE_JOIN_ROUND)
        self.c.set_line_cap(cairo.LINE_CAP_ROUND)
        self.faded = False
        self.k = 1.0  # the scale of the block being drawn, so that outlines keep one weight

    # ---- placing ----

    @contextmanager
    def at(self, x, y, s=1.0, turn=0.0, sx=None):
        """Draws the block's shapes moved to (x, y), scaled by `s` (x by `sx`) and turned by `turn` degrees."""
        self.c.save()
        self.c.translate(x, y)
        self.c.rotate(math.radians(turn))
        self.c.scale(sx if sx is not None else s, s)
        k, self.k = self.k, self.k * s
        try:
            yield
        finally:
            self.k = k
            self.c.restore()

    def motif(self, draw, cx, cy, size, turn=0.0):
        """A motif drawn in its own 64-unit frame, centred on (cx, cy) and `size` units across."""
        k = size / 64
        with self.at(cx, cy, k, turn):
            with self.at(-32, -32):
                draw(self)

    # ---- painting the current path ----

    def paint(self, colour, outline=True, shade=True, alpha=1.0, line=LINE):
        c = self.c
        line /= self.k
        colour = grey(colour) if self.faded else colour
        if shade:
            x0, y0, x1, y1 = c.fill_extents()
            g = cairo.LinearGradient(0, y0, 0, max(y1, y0 + 1))
            g.add_color_stop_rgba(0, *lighter(colour, 0.28), alpha)
            g.add_color_stop_rgba(1, *darker(colour, 0.18), alpha)
            c.set_source(g)
        else:
            c.set_source_rgba(*colour, alpha)
        if outline:
            c.fill_preserve()
            c.set_source_rgba(*INK, alpha)
            c.set_line_width(line)
            c.stroke()
        else:
            c.fill()

    # ---- shapes: each is filled, shaded and ringed in ink unless told otherwise ----

    def rect(self, x, y, w, h, colour, r=0, **kw):
        self.rounded_path(x, y, w, h, r)
        self.paint(colour, **kw)

    def rounded_path(self, x, y, w, h, r):
        c = self.c
        r = min(r, w / 2, h / 2)
        if r <= 0:
            c.rectangle(x, y, w, h)
            return
        c.new_sub_path()
        c.arc(x + w - r, y + r, r, -math.pi / 2, 0)
        c.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
        c.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
        c.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
        c.close_path()

    def circle(self, x, y, r, colour, **kw):
        self.c.new_sub_path()
        self.c.arc(x, y, r, 0, 2 * math.pi)
        self.paint(colour, **kw)

    def ellipse(self, x, y, rx, ry, colour, **kw):
        c = self.c
        c.save()
        c.translate(x, y)
        c.scale(rx, ry)
        c.new_sub_path()
        c.arc(0, 0, 1, 0, 2 * math.pi)
        c.restore()
        self.paint(colour, **kw)

    def poly(self, pts, colour, **kw):
        c = self.c
        c.move_to(*pts[0])
        for p in pts[1:]:
            c.line_to(*p)
        c.close_path()
        self.paint(colour, **kw)

    def curve(self, pts, colour, **kw):
        """A closed shape through `pts` with rounded corners (quadratic smoothing between midpoints)."""
        c = self.c
        n = len(pts)
        mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
        c.move_to(*mids[-1])
        for i in range(n):
            (px, py), (mx, my) = pts[i], mids[i]
            x0, y0 = c.get_current_point()
            c.curve_to(x0 + (px - x0) * 2 / 3, y0 + (py - y0) * 2 / 3, mx + (px - mx) * 2 / 3,
                       my + (py - my) * 2 / 3, mx, my)
        c.close_path()
        self.paint(colour, **kw)

    def path(self, start, curves, colour, **kw):
        """A closed shape from `start` through cubic curves given as (x1, y1, x2, y2, x, y)."""
        self.c.move_to(*start)
        for k in curves:
            self.c.curve_to(*k)
        self.c.close_path()
        self.paint(colour, **kw)

    def star(self, x, y, r, colour, points=5, inner=0.45, turn=0, **kw):
        pts = []
        for i in range(points * 2):
            a = math.radians(turn) - math.pi / 2 + i * math.pi / points
            k = r if i % 2 == 0 else r * inner
            pts.append((x + k * math.cos(a), y + k * math.sin(a)))
        self.poly(pts, colour, **kw)

    def ring(self, x, y, r, width, colour, **kw):
        c = self.c
        c.new_sub_path()
        c.arc(x, y, r + width / 2, 0, 2 * math.pi)
        c.new_sub_path()
        c.arc_negative(x, y, r - width / 2, 2 * math.pi, 0)
        self.paint(colour, **kw)

    def line(self, pts, width, colour, outline=True, alpha=1.0, cap=cairo.LINE_CAP_ROUND):
        """A stroke along `pts`, ringed in ink."""
        c = self.c
        colour = grey(colour) if self.faded else colour
        c.save()
        c.set_line_cap(cap)
        for w, col in ([(width + 2 * LINE / self.k, INK)] if outline else []) + [(width, colour)]:
            c.move_to(*pts[0])
            for p in pts[1:]:
                c.line_to(*p)
            c.set_source_rgba(*col, alpha)
            c.set_line_width(w)
            c.stroke()
        c.restore()

    def arc(self, x, y, r, a0, a1, width, colour, outline=True):
        c = self.c
        colour = grey(colour) if self.faded else colour
        for w, col in ([(width + 2 * LINE / self.k, INK)] if outline else []) + [(width, colour)]:
            c.new_sub_path()
            c.arc(x, y, r, math.radians(a0), math.radians(a1))
            c.set_source_rgb(*col)
            c.set_line_width(w)
            c.stroke()

    def ink(self, pts, width=None, alpha=1.0):
        self.line(pts, width or LINE / self.k, INK, outline=False, alpha=alpha)

    def text(self, s, x, y, size, colour, outline=True, bold=True, serif=False, sx=1.0):
        """`s` centred on (x, y), `size` design units tall for a capital."""
        c = self.c
        colour = grey(colour) if self.faded else colour
        c.save()
        c.select_font_face("DejaVu Serif" if serif else "DejaVu Sans", cairo.FONT_SLANT_NORMAL,
                           cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
        c.set_font_size(size / 0.73)
        xb, yb, tw, th, _, _ = c.text_extents(s)
        c.translate(x, y)
        c.scale(sx, 1)
        c.move_to(-tw / 2 - xb, -th / 2 - yb)
        c.text_path(s)
        c.restore()
        self.paint(colour, outline=outline, shade=False, line=LINE * 0.9)

    def glow(self, x, y, r, colour, alpha=0.6):
        g = cairo.RadialGradient(x, y, 0, x, y, r)
        g.add_color_stop_rgba(0, *colour, alpha)
        g.add_color_stop_rgba(1, *colour, 0)
        self.c.set_source(g)
        self.c.arc(x, y, r, 0, 2 * math.pi)
        self.c.fill()

    def shine(self, x, y, w, h, alpha=0.45):
        """A soft white gloss, the light from the top left on a rounded thing."""
        self.ellipse(x, y, w, h, (1, 1, 1), outline=False, shade=False, alpha=alpha)


# ---- the atlas sheet ----


def sheet(width, pictures):
    """Packs [(name, surface, border)] into one surface; returns it with the atlas entries."""
    places, height = pack_rows([(s.get_width(), s.get_height()) for _, s, _ in pictures], width)
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    c = cairo.Context(out)
    c.set_operator(cairo.OPERATOR_SOURCE)
    entries = []
    for (name, surface, border), (x, y) in zip(pictures, places):
        c.set_source_surface(surface, x, y)
        c.rectangle(x, y, surface.get_width(), surface.get_height())
        c.fill()
        entry = {"name": name, "x": x, "y": y, "width": surface.get_width(), "height": surface.get_height()}
        entries.append(entry | ({"border": [border] * 4} if border else {}))
    out.flush()
    return out, entries

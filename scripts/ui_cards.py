"""Playing cards and the player-level digits, drawn with the pen of ui_art."""
import math

from ui_art import INK, P, Art, lighter

SUITS = ["fangpian", "heitao", "heihua", "hongtao"]  # diamonds, spades, clubs, hearts
RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
FACE = (250 / 255, 248 / 255, 240 / 255)
BACK = (130 / 255, 25 / 255, 35 / 255)
RED_INK = (0.78, 0.12, 0.16)


def suit(a, name, x, y, r, outline=False):
    """A suit sign centred on (x, y), `r` from its middle to its top."""
    colour = RED_INK if name in ("fangpian", "hongtao") else INK
    c = a.c
    c.save()
    c.translate(x, y)
    c.scale(r / 10, r / 10)
    if name == "fangpian":
        c.move_to(0, -10)
        c.curve_to(3, -5, 5, -2, 7.5, 0)
        c.curve_to(5, 2, 3, 5, 0, 10)
        c.curve_to(-3, 5, -5, 2, -7.5, 0)
        c.curve_to(-5, -2, -3, -5, 0, -10)
    elif name == "hongtao":
        c.move_to(0, 10)
        c.curve_to(-6, 4, -10, 0, -10, -4.5)
        c.curve_to(-10, -9, -4, -11, 0, -5.5)
        c.curve_to(4, -11, 10, -9, 10, -4.5)
        c.curve_to(10, 0, 6, 4, 0, 10)
    elif name == "heitao":
        c.move_to(0, -10)
        c.curve_to(6, -4, 10, -1, 10, 3)
        c.curve_to(10, 7, 5, 8.5, 1.5, 5)
        c.line_to(3.5, 10)
        c.line_to(-3.5, 10)
        c.line_to(-1.5, 5)
        c.curve_to(-5, 8.5, -10, 7, -10, 3)
        c.curve_to(-10, -1, -6, -4, 0, -10)
    else:
        for cx, cy in ((0, -4.6), (-5, 2.4), (5, 2.4)):
            c.new_sub_path()
            c.arc(cx, cy, 4.6, 0, 2 * math.pi)
        c.move_to(-1.6, 1)
        c.line_to(1.6, 1)
        c.line_to(3.5, 10)
        c.line_to(-3.5, 10)
        c.close_path()
    c.restore()
    c.set_fill_rule(0)
    a.paint(colour, outline=outline, shade=False)


def card(w, h, suit_name, rank):
    a = Art(w, h)
    W, H = a.W, a.H
    a.rect(0.8, 0.8, W - 1.6, H - 1.6, FACE, r=5, shade=False, line=1.6)
    ink = RED_INK if suit_name in ("fangpian", "hongtao") else INK
    for turn in (0, 180):
        with a.at(W / 2, H / 2, 1, turn):
            with a.at(-W / 2, -H / 2):
                a.text(rank, 10, 10, 10, ink, outline=False, sx=0.8 if rank == "10" else 1)
                suit(a, suit_name, 10, 23, 4.6)
    if rank in ("J", "Q", "K"):
        a.rect(17, 14, W - 34, H - 28, lighter(ink, 0.8), r=3, shade=False, line=1.6)
        a.text(rank, W / 2, H / 2 - 5, 18, ink, outline=False, serif=True)
        suit(a, suit_name, W / 2, H / 2 + 12, 6)
    else:
        suit(a, suit_name, W / 2, H / 2, 12 if rank == "A" else 10)
    return a.surface


def card_back(w, h):
    a = Art(w, h)
    W, H = a.W, a.H
    a.rect(0.8, 0.8, W - 1.6, H - 1.6, FACE, r=5, shade=False, line=1.6)
    a.rect(5, 5, W - 10, H - 10, BACK, r=3, outline=False, shade=False)
    c = a.c
    c.save()
    c.rectangle(5, 5, W - 10, H - 10)
    c.clip()
    c.set_source_rgba(*lighter(BACK, 0.25), 1)
    c.set_line_width(1.6)
    for k in range(-12, 14):
        c.move_to(5 + k * 7, 5)
        c.line_to(5 + k * 7 + 80, 85)
        c.move_to(5 + k * 7, 5)
        c.line_to(5 + k * 7 - 80, 85)
    c.stroke()
    c.restore()
    a.circle(W / 2, H / 2, 8, lighter(BACK, 0.15), line=1.6)
    a.star(W / 2, H / 2, 6, P["gold"], inner=0.45, outline=False)
    return a.surface


def cards(w, h):
    """[(name, surface)] of the 52 faces and the back."""
    out = [(s + r, card(w, h, s, r)) for s in SUITS for r in RANKS]
    return out + [("beimian", card_back(w, h))]


def digit(d, w, h):
    a = Art(w, h)
    a.text(str(d), a.W / 2, a.H / 2, a.H * 0.78, (1.0, 236 / 255, 160 / 255), sx=0.82)
    return a.surface

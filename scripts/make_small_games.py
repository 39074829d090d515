#!/usr/bin/env python3
"""Writes the mini-game content: the six screen templates under resources/UI/SmallGame, the wire, tile
and digit templates (UI/ThreadItem, UI/DataItem, UI/DigitalItem), their atlas UI/Atlas/SmallGameAtlas
(.json and .png), whose art is drawn here, with the puzzle's picture cut into its twelve pieces, and the
rotating tiles' boards in Data/QDX_TableData/DiceGameDataTable.txt. Standard library only.

Run from anywhere: python3 scripts/make_small_games.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ui_content as ui  # noqa: E402
from ui_content import ROOT, UI_LAYER, touch, widget, write_json  # noqa: E402

ATLAS = "UI/Atlas/SmallGameAtlas"
ATLAS_WIDTH = 1024

# ---------------------------------------------------------------- drawing


class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = bytearray(bytes(fill) * (w * h))

    def blend(self, x, y, c):
        if not (0 <= x < self.w and 0 <= y < self.h):
            return
        i = (y * self.w + x) * 4
        a = c[3] / 255.0 if len(c) > 3 else 1.0
        if a >= 1:
            self.px[i:i + 4] = bytes((c[0], c[1], c[2], 255))
            return
        da = self.px[i + 3] / 255.0
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        for k in range(3):
            self.px[i + k] = int((c[k] * a + self.px[i + k] * da * (1 - a)) / oa)
        self.px[i + 3] = int(oa * 255)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.blend(x, y, c)

    def shape(self, inside, c, box=None):
        x0, y0, x1, y1 = box or (0, 0, self.w, self.h)
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                if inside(x + 0.5, y + 0.5):
                    self.blend(x, y, c)

    def circle(self, cx, cy, r, c):
        self.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, c,
                   (int(cx - r - 1), int(cy - r - 1), int(cx + r + 2), int(cy + r + 2)))

    def rounded(self, x0, y0, x1, y1, r, c):
        def inside(x, y):
            dx = max(x0 + r - x, 0, x - (x1 - r))
            dy = max(y0 + r - y, 0, y - (y1 - r))
            return dx * dx + dy * dy <= r * r
        self.shape(inside, c, (x0, y0, x1, y1))

    def line(self, ax, ay, bx, by, width, c):
        def inside(x, y):
            vx, vy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy or 1)))
            return (x - ax - t * vx) ** 2 + (y - ay - t * vy) ** 2 <= (width / 2.0) ** 2
        pad = int(width) + 1
        self.shape(inside, c, (int(min(ax, bx)) - pad, int(min(ay, by)) - pad,
                               int(max(ax, bx)) + pad + 1, int(max(ay, by)) + pad + 1))

    def polygon(self, pts, c):
        def inside(x, y):
            hit = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        self.shape(inside, c, (int(min(xs)), int(min(ys)), int(max(xs)) + 1, int(max(ys)) + 1))

    def vgradient(self, y0, y1, top, bottom):
        for y in range(max(0, y0), min(self.h, y1)):
            t = (y - y0) / max(1, y1 - y0 - 1)
            c = tuple(int(top[k] + (bottom[k] - top[k]) * t) for k in range(3)) + (255,)
            for x in range(self.w):
                self.blend(x, y, c)

    def crop(self, x0, y0, w, h):
        out = Canvas(w, h)
        for y in range(h):
            i = ((y0 + y) * self.w + x0) * 4
            out.px[y * w * 4:(y + 1) * w * 4] = self.px[i:i + w * 4]
        return out


def panel(w, h, fill, edge, radius=6, line=3):
    c = Canvas(w, h)
    c.rounded(0, 0, w, h, radius, edge)
    c.rounded(line, line, w - line, h - line, max(1, radius - line), fill)
    return c


def bulb(on):
    c = Canvas(36, 36)
    if on:
        for r, a in ((17, 60), (14, 120)):
            c.circle(18, 18, r, (255, 230, 90, a))
        c.circle(18, 18, 11, (255, 240, 120))
        c.circle(15, 14, 4, (255, 255, 230))
    else:
        c.circle(18, 18, 11, (70, 70, 60))
        c.circle(15, 14, 3, (110, 110, 100))
    return c


def wire(colour, cut):
    c = Canvas(24, 200)
    pts = [(12 + 6 * math.sin(i / 199.0 * math.pi * 3), i) for i in range(0, 200, 4)]
    dark = tuple(v // 2 for v in colour)
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        if cut and 84 <= ay <= 112:
            continue
        c.line(ax, ay, bx, by, 9, dark)
        c.line(ax, ay, bx, by, 6, colour)
    if cut:
        for y, d in ((84, -1), (116, 1)):
            c.line(8, y, 16, y + 6 * d, 3, (200, 170, 90))
    return c


def arrow(up):
    c = Canvas(48, 32)
    pts = [(24, 3), (45, 29), (3, 29)] if up else [(3, 3), (45, 3), (24, 29)]
    c.polygon(pts, (60, 40, 10))
    inner = [(24, 9), (38, 26), (10, 26)] if up else [(10, 6), (38, 6), (24, 23)]
    c.polygon(inner, (250, 200, 60))
    return c


def chevron():
    c = Canvas(32, 54)
    c.polygon([(2, 2), (30, 27), (2, 52), (2, 40), (17, 27), (2, 14)], (255, 120, 60))
    return c


def equals():
    c = Canvas(46, 24)
    c.rounded(2, 2, 44, 9, 3, (120, 230, 120))
    c.rounded(2, 15, 44, 22, 3, (120, 230, 120))
    return c


def tile():
    c = panel(96, 96, (70, 84, 104), (30, 36, 46), 8, 3)
    c.line(8, 8, 88, 88, 2, (40, 48, 60))
    c.line(88, 8, 8, 88, 2, (40, 48, 60))
    return c


def key():
    c = Canvas(48, 48)
    c.rounded(0, 2, 48, 48, 8, (40, 42, 46))
    c.rounded(0, 0, 48, 44, 8, (150, 156, 166))
    c.rounded(3, 3, 45, 41, 6, (120, 126, 136))
    return c


def pin(slot):
    if slot:
        c = panel(34, 66, (28, 24, 20), (90, 76, 50), 5, 3)
    else:
        c = Canvas(34, 74)
        c.rounded(6, 0, 28, 60, 5, (205, 170, 70))
        c.rounded(9, 3, 25, 57, 4, (235, 205, 100))
        c.rect(14, 58, 20, 74, (150, 120, 50))
    return c


def needle():
    c = Canvas(12, 80)
    c.polygon([(6, 0), (9, 10), (3, 10)], (220, 225, 235))
    c.rect(4, 10, 8, 64, (190, 196, 206))
    c.rounded(1, 62, 11, 80, 3, (120, 70, 40))
    return c


def icon_video():
    c = panel(40, 40, (60, 70, 90), (20, 24, 30), 6, 2)
    c.polygon([(14, 10), (30, 20), (14, 30)], (255, 255, 255))
    return c


def icon_dollar():
    c = Canvas(24, 24)
    c.circle(12, 12, 11, (90, 160, 70))
    c.circle(12, 12, 8, (130, 200, 100))
    c.line(12, 5, 12, 19, 2, (40, 90, 30))
    return c


def picture():
    """The puzzle's picture: a prison yard at night, 360 x 270."""
    w, h = 360, 270
    c = Canvas(w, h)
    c.vgradient(0, 170, (14, 18, 52), (74, 52, 98))
    # The moon lights the sky around it, so the picture's left and right edges differ.
    for y in range(170):
        for x in range(w):
            d = math.hypot(x - 290, y - 48)
            if d < 300:
                c.blend(x, y, (190, 180, 150, int(110 * (1 - d / 300) ** 2)))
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
    sprite("sg_dim", Canvas(16, 16, (0, 0, 0, 170)), 4)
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
    socket = Canvas(44, 44)
    socket.circle(22, 22, 21, (40, 40, 44))
    socket.circle(22, 22, 17, (90, 90, 96))
    sprite("sg_socket", socket)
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


def write_atlas():
    places, height = ui.pack_rows([(canvas.w, canvas.h) for canvas, _ in SPRITES.values()], ATLAS_WIDTH)
    sheet = Canvas(ATLAS_WIDTH, height)
    sprites = []
    for (name, (canvas, border)), (x0, y0) in zip(SPRITES.items(), places):
        for yy in range(canvas.h):
            i = ((y0 + yy) * ATLAS_WIDTH + x0) * 4
            sheet.px[i:i + canvas.w * 4] = canvas.px[yy * canvas.w * 4:(yy + 1) * canvas.w * 4]
        sprites.append(ui.atlas_sprite(name, x0, y0, canvas.w, canvas.h, border))
    ui.write_atlas(ATLAS, ATLAS_WIDTH, height, sprites, sheet.px)
    return len(sprites), height


# ---------------------------------------------------------------- templates


# Not the shared node and label: every node here has a transform, and a label its depth before its size.
def node(name, pos=(0, 0), components=(), children=(), rot=None):
    n = {"name": name, "transform": {"position": [pos[0], pos[1], 0]}}
    if rot is not None:
        n["transform"]["rotation"] = [0, 0, rot]
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def spr(name, w, h, depth, sliced=False, atlas=ATLAS):
    return ui.sprite(name, w, h, depth, sliced, atlas=atlas)


def lab(text, size, depth, w=160, h=40, **extra):
    c = {"type": "UILabel", "text": text, "fontSize": size, "depth": depth, "width": w, "height": h,
         "overflow": "ShrinkContent"}
    c.update(extra)
    return c


def frame(title, time_label="LabelRemainTime", skip=True):
    """What every game screen shows: the dimmed screen, the title, the time left, skip and video."""
    nodes = [
        node("SpriteDim", components=[spr("sg_dim", 800, 480, 0, True), touch()]),
        # The needle lock takes this sprite's atlas for its pins.
        node("SpriteTitleBg", (0, 205), [spr("sg_title", 320, 44, 1, True)],
             [node("LabelTitle", components=[lab(title, 24, 2, 300, 36)])]),
        node("SpriteTime", (-320, 205), [spr("sg_lcd", 110, 44, 1, True)],
             [node(time_label, components=[lab("90", 30, 2, 100, 36, color="ffffff")])]),
    ]
    if skip:
        nodes.append(node("SpriteSkipBtn", (235, 205), [spr("sg_button", 120, 44, 1, True), touch()], [
            node("SpriteDollar", (-38, 0), [spr("sg_dollar", 24, 24, 2)]),
            node("LabelCount", (14, 0), [lab("x200", 22, 3, 70, 30)]),
        ]))
        # The video-bonus manager gives this button its ready and waiting looks from the game's atlas.
        nodes.append(node("SpriteVideoAd", (335, 205), [spr("ShiPinGuangGao_SkipB", 56, 48, 1,
                                                            atlas="UI/Atlas/GameAtlas"), touch()],
                          [node("SpritePlay", components=[spr("sg_video", 32, 32, 2)])]))
    return nodes


def screen(name, game, children, depth=40, extra=None):
    # `extra` holds the game component's own fields.
    return ui.screen(name, dict({"type": game}, **(extra or {})), depth, children)


def needle_lock():
    right = node("LockRightPart", (40, -20), [spr("sg_brass", 440, 230, 2, True)], [
        node("SpriteTrack", (0, -75), [spr("sg_lcd", 420, 30, 3, True)]),
        node("SpriteNeedle", (0, -75), [spr("sg_needle", 12, 80, 9),
                                         {"type": "Needle", "_horizonSpeed": 160, "_verticalSpeed": 300,
                                          "_xMin": -200, "_xMax": 200, "_yMax": -48}]),
    ])
    left = node("LockLeftPart", (-260, -20), [spr("sg_brass", 120, 230, 2, True)],
                [node("SpriteKeyHole", (0, 10), [spr("sg_lcd", 30, 70, 3, True)])])
    area = node("TriggerCollide", (0, -20), [widget(680, 300, 1), touch()])
    hint = node("LabelHint", (0, -170), [lab("Tap when the needle is under a pin", 20, 3, 420, 30)])
    return screen("UnlockWithNeedle", "UnLockUI",
                  frame("NEEDLE LOCK", "LabelRemianTime") + [area, left, right, hint])


def password_lock():
    children = frame("PASSWORD LOCK") + [
        node("SpriteBG", (0, -15), [spr("sg_panel", 500, 330, 1, True)]),
        node("SpriteScreen", (0, 120), [spr("sg_lcd", 300, 52, 2, True)],
             [node("LabelResShow", components=[lab("", 30, 3, 280, 44, color="9cff9c")])]),
        node("SpriteTipBg", (-180, -20), [spr("sg_lcd", 110, 170, 2, True)], [
            node("LabelTipTitle", (0, 64), [lab("CODES", 18, 3, 90, 24)]),
            node("LabelDataTip1", (0, -12), [lab("", 22, 3, 90, 130, color="9cff9c")]),
        ]),
        node("LabelTries", (180, -20), [lab("One code\nopens\nthe lock", 18, 3, 110, 90)]),
    ]
    return screen("ElectricalPanel", "ElectricalPasswordLock", children)


def trim_thread():
    children = frame("CUT THE WIRES") + [
        node("SpriteBGShell", (14, -5), [spr("sg_shell", 560, 330, 1, True)]),
        node("LabelHint", (14, -190), [lab("Cut a wire while both its bulbs are lit", 20, 3, 440, 30)]),
    ]
    return screen("TrimThread", "TrimThreadGame", children)


def thread_item():
    def bulb_nodes(prefix, y):
        return [node(prefix + "Bg", (0, y), [spr("sg_socket", 44, 44, 4)]),
                node(prefix + "LightDark", (0, y), [spr("sg_bulb_off", 36, 36, 5)]),
                node(prefix + "LightBright", (0, y), [spr("sg_bulb_on", 36, 36, 6)])]
    item = {"type": "ThreadItem", "_spriteTopLightBright": "TopLightBright", "_spriteTopLightDark": "TopLightDark",
            "_spriteDownLightBright": "DownLightBright", "_spriteDownLightDark": "DownLightDark",
            "_spriteConnectThread": "SpriteThread", "_spriteTopBg": "TopBg", "_spriteDownBg": "DownBg"}
    children = [node("SpriteThread", components=[spr("HongXian", 24, 200, 3),
                                                 touch(autoFit=False, size=[60, 200])])]
    children += bulb_nodes("Top", 120) + bulb_nodes("Down", -120)
    return {"name": "ThreadItem", "layer": UI_LAYER, "components": [item], "children": children}


def rotate_data():
    children = frame("ROTATE THE TILES") + [
        node("SpriteBoard", (0, 0), [spr("sg_panel", 340, 340, 1, True)]),
        node("LabelHint", (0, -190), [lab("Match the digits of touching sides", 20, 3, 420, 30)]),
    ]
    return screen("RotateDataGame", "RotateDataGame", children)


def data_item():
    labels = [("LabelTop", (0, 30)), ("LabelLeft", (-30, 0)), ("LabelBottom", (0, -30)), ("LabelRight", (30, 0))]
    bg = node("SpriteBg", components=[spr("sg_tile", 96, 96, 3)],
              children=[node(n, p, [lab("0", 26, 4, 30, 30)]) for n, p in labels])
    item = {"type": "DataItem", "_arrLabData": ["SpriteBg/" + n for n, _ in labels], "_objBg": "SpriteBg"}
    return {"name": "DataItem", "layer": UI_LAYER, "components": [widget(96, 96, 2), touch(), item],
            "children": [bg]}


def guess_data():
    children = frame("GUESS THE NUMBER") + [
        node("SpriteBG", (0, -10), [spr("sg_panel", 620, 300, 1, True)]),
        node("DataWidget", (-40, -10), children=[node("SpriteSymbol", (170, 0), [spr("YouJianTou", 32, 54, 5)])]),
        node("LabelHint", (0, 120), [lab("The arrow says whether the hidden number is smaller or larger",
                                         18, 3, 560, 30)]),
    ]
    return screen("GuessDataGame", "GuessDataGame", children)


def digital_item():
    return {"name": "DigitalItem", "layer": UI_LAYER, "children": [
        node("SpriteBg", components=[spr("sg_digit_bg", 64, 84, 3, True)]),
        node("LabelDigital", components=[lab("0", 48, 5, 56, 64)]),
        node("SpriteUpBtn", (0, 72), [spr("sg_arrow_up", 48, 32, 4), touch()]),
        node("SpriteDownBtn", (0, -72), [spr("sg_arrow_down", 48, 32, 4), touch()]),
    ]}


def puzzle():
    homes = [(-135 + 90 * (k % 4), 90 - 90 * (k // 4)) for k in range(12)]
    children = frame("PICTURE PUZZLE", skip=False) + [
        node("SpriteFrame", (0, 0), [spr("sg_lcd", 380, 290, 1, True)]),
    ]
    children += [node("Cell_%d" % k, p, [spr("sg_cell", 90, 90, 2, True)]) for k, p in enumerate(homes)]
    children += [node("Texture_%d" % k, p, [spr("Puzzle_%d" % k, 90, 90, 6)]) for k, p in enumerate(homes)]
    extra = {"_listPartTexture4x3": ["Texture_%d" % k for k in range(12)],
             "_listPartCell": ["Cell_%d" % k for k in range(12)], "_xLimit": 300, "_yLimit": 130}
    return screen("PuzzleGame", "PuzzleGame", children, extra=extra)


# ---------------------------------------------------------------- the tile boards

BOARDS = 8  # puzzles 1 to 8; the game draws one, the tutorial always takes puzzle 1


def board(number):
    """Nine tile values of a 3 x 3 board solved as written: touching sides share their digit. Digits run
    from the thousands: top, right, bottom, left; no tile shows one digit on all four sides."""
    state = [number * 7919 + 17]

    def draw():
        state[0] = (state[0] * 1103515245 + 12345) & 0x7FFFFFFF
        return 1 + (state[0] >> 8) % 9

    while True:
        across = [[draw() for _ in range(4)] for _ in range(3)]  # vertical edges of each row, outer ones too
        down = [[draw() for _ in range(3)] for _ in range(4)]    # horizontal edges of each column
        tiles = []
        for r in range(3):
            for c in range(3):
                top, right, bottom, left = down[r][c], across[r][c + 1], down[r + 1][c], across[r][c]
                tiles.append((top, right, bottom, left))
        if all(len(set(t)) > 1 for t in tiles):
            return [t[0] * 1000 + t[1] * 100 + t[2] * 10 + t[3] for t in tiles]


def write_boards():
    lines = ["%d>9>%s" % (n, ">".join(str(v) for v in board(n))) for n in range(1, BOARDS + 1)]
    with open(os.path.join(ROOT, "Data", "QDX_TableData", "DiceGameDataTable.txt"), "w", encoding="utf-8",
              newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    build_sprites()
    count, height = write_atlas()
    write_json("UI/SmallGame/UnlockWithNeedle", needle_lock())
    write_json("UI/SmallGame/ElectricalPanel", password_lock())
    write_json("UI/SmallGame/TrimThread", trim_thread())
    write_json("UI/SmallGame/RotateDataGame", rotate_data())
    write_json("UI/SmallGame/GuessDataGame", guess_data())
    write_json("UI/SmallGame/PuzzleGame", puzzle())
    write_json("UI/ThreadItem", thread_item())
    write_json("UI/DataItem", data_item())
    write_json("UI/DigitalItem", digital_item())
    write_boards()
    print(f"{count} sprites, {ATLAS_WIDTH}x{height}; six screens, three item templates, {BOARDS} tile boards")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the mini-game content: the six screen templates under resources/UI/SmallGame, the wire, tile
and digit templates (UI/ThreadItem, UI/DataItem, UI/DigitalItem) and the rotating tiles' boards in
Data/QDX_TableData/DiceGameDataTable.txt. Their atlas UI/Atlas/SmallGameAtlas is drawn by
make_ui_atlas.py. Standard library only.

Run from anywhere: python3 scripts/make_small_games.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ui_content as ui  # noqa: E402
from ui_content import ROOT, UI_LAYER, touch, widget, write_json  # noqa: E402

ATLAS = "UI/Atlas/SmallGameAtlas"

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
        node("SpriteDim", components=[spr("sg_dim", 1600, 960, 0, True), touch()]),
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


def screen(name, game, children, depth=28, extra=None):
    # `extra` holds the game component's own fields. Above the display (10), below the level's end
    # screens (30 and up): an end that comes while a game is open covers it.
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
    print(f"six screens, three item templates, {BOARDS} tile boards")


if __name__ == "__main__":
    main()

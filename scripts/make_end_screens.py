#!/usr/bin/env python3
"""Writes the screens that close a level and the playing cards, for the 800 x 480 design screen:

  resources/UI/PausePanel.json      volumes, resume, restart, quit
  resources/UI/RevivePanel.json     countdown digit, turning ring, price, revive button
  resources/UI/FailedPanel.json     failed screen with the shop, upgrade and reward-centre choices
  resources/UI/FailedPanel2.json    failed screen with the skills and survival choices
  resources/UI/SuccessPanel.json    rewards, open-all, quit and next (the loot cards are added at run time)
  resources/UI/BoxCardItem.json     one face-down loot card with its two turning halves
  resources/UI/Poker.json           one playing card of the blackjack table
  resources/UI/Atlas/PokerAtlas.json + .png   the 52 faces ("fangpian|heitao|heihua|hongtao" + "A".."K")
                                              and the back "beimian"

Standard library only. Run from anywhere: python3 scripts/make_end_screens.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_content import (TOUCH, UI_LAYER, atlas_sprite, button, label, node, screen, slider, sprite,  # noqa: E402
                        widget, write_atlas, write_json)

POKER = "UI/Atlas/PokerAtlas"
SUITS = ["fangpian", "heitao", "heihua", "hongtao"]  # diamonds, spades, clubs, hearts
RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
CARD_W, CARD_H = 44, 62

# ---- screens ----


def frame(w, h, title, dim=0.75):
    return [
        node("SpriteDim", (0, 0), [sprite("dim_bg", 1600, 960, 0, alpha=dim), TOUCH]),
        node("SpriteFrame", (0, 0), [sprite("panel_bg", w, h, 1, sliced=True)]),
        node("LabelTitle", (0, h // 2 - 32), [label(title, 30, w - 60, 40, 4, color="ffe27a")]),
    ]


def pause_panel():
    return screen("PausePanel", "PauseUI", 30, frame(500, 340, "PAUSED") + [
        slider("SliderMusic", (40, 70), "Music"),
        slider("SliderSound", (40, 20), "Sound"),
        button("SpriteBtnResume", (0, -50), 200, 50, "RESUME", bg="AnNiuA"),
        button("SpriteBtnRestart", (-110, -120), 180, 46, "RESTART"),
        button("SpriteBtnQuit", (110, -120), 180, 46, "QUIT"),
    ])


def revive_panel():
    return screen("RevivePanel", "ReviveUI", 35, frame(420, 320, "REVIVE?") + [
        node("SpriteCircleBg", (0, 30), [sprite("guide_circle", 120, 120, 2, atlas="UI/Atlas/GuideAtlas",
                                                color="5a5f6a")]),
        node("SpriteCircle", (0, 30), children=[
            node("Dot", (0, 56), [sprite("tiShiDian", 18, 18, 3, color="ffe27a")])]),
        node("LabelRemainTime", (0, 30), [label("3", 56, 90, 70, 4)]),
        node("SpriteBtnRevive", (0, -95), [sprite("AnNiuA", 220, 56, 3, sliced=True), TOUCH], [
            node("Label", (-40, 0), [label("REVIVE", 22, 110, 40, 5)]),
            node("SpriteIcon", (40, 0), [sprite("huoBi_zuanShi", 30, 30, 5)]),
            node("LabelReviveCostCount", (78, 0), [label("10", 22, 50, 36, 5, align="Left")]),
        ]),
    ])


def failed_choice(name, pos, icon, text):
    return node(name, pos, [widget(150, 110, 2), TOUCH], [
        node("SpriteBg", (0, 0), [sprite("frame_bg", 150, 110, 2, sliced=True)]),
        node("SpriteIcon", (0, 14), [sprite(icon, 56, 56, 3)]),
        node("Label", (0, -38), [label(text, 18, 140, 26, 4)]),
    ])


def failed_panel(name, choices):
    children = frame(620, 380, "MISSION FAILED") + [
        node("LabelHint", (0, 110), [label("Get stronger and try again.", 20, 520, 30, 4)]),
    ] + choices + [
        button("SpriteBtnQuit", (-110, -140), 180, 50, "MENU"),
        button("SpriteBtnRestart", (110, -140), 180, 50, "RESTART", bg="AnNiuA"),
        node("SpriteVideoAd", (250, 140), [sprite("yeQianA", 70, 50, 5), TOUCH],
             [node("Label", (0, 0), [label("FREE", 16, 60, 24, 6)])]),
    ]
    return screen(name, "FailedUI", 30, children)


def failed_panels():
    first = [
        node("SpriteBtnShop", (-190, 20), [sprite("AnNiuB", 150, 110, 2, sliced=True), TOUCH], [
            node("SpriteIcon", (0, 14), [sprite("daoJuAoCao_yiFu", 56, 56, 3)]),
            node("Label", (0, -38), [label("EQUIPMENT", 18, 140, 26, 4)])]),
        node("SpriteBtnUpgrade", (0, 20), [sprite("AnNiuA", 150, 110, 2, sliced=True), TOUCH], [
            node("SpriteIcon", (0, 14), [sprite("daoJuAoCao_biShou", 56, 56, 3)]),
            node("Label", (0, -38), [label("UPGRADE", 18, 140, 26, 4)])]),
        failed_choice("ContainerReward", (190, 20), "Gifts_s_01", "REWARDS"),
    ]
    second = [
        failed_choice("ContainerSkill", (-190, 20), "icon_star", "SKILLS"),
        node("SpriteBtnUpgrade", (0, 20), [sprite("AnNiuA", 150, 110, 2, sliced=True), TOUCH], [
            node("SpriteIcon", (0, 14), [sprite("daoJuAoCao_biShou", 56, 56, 3)]),
            node("Label", (0, -38), [label("UPGRADE", 18, 140, 26, 4)])]),
        failed_choice("ContainerSurviveMode", (190, 20), "Game_CiSha", "SURVIVAL"),
    ]
    return failed_panel("FailedPanel", first), failed_panel("FailedPanel2", second)


def success_panel():
    # The four loot cards go in at (-202 .. 200, 53).
    return screen("SuccessPanel", "SuccessUI", 30, frame(680, 420, "MISSION COMPLETE") + [
        node("SpriteExp", (-170, -70), [sprite("huoBi_EXP", 34, 34, 3)]),
        node("LabelExp", (-90, -70), [label("0", 24, 120, 34, 4, align="Left")]),
        node("SpriteDollar", (40, -70), [sprite("huoBi_meiYuan", 34, 34, 3)]),
        node("LabelDollar", (120, -70), [label("0", 24, 120, 34, 4, align="Left")]),
        node("SpriteBtnOpenBox", (0, -130), [sprite("AnNiuB", 200, 46, 3, sliced=True), TOUCH], [
            node("Label", (0, 0), [label("OPEN ALL", 20, 180, 36, 5)])]),
        button("SpriteBtnQuit", (-220, -160), 160, 50, "QUIT", bg="AnNiuC"),
        button("SpriteBtnNext", (220, -160), 160, 50, "NEXT", bg="AnNiuC"),
    ])


def box_card_item():
    # The back turns away (0 to 90 about y), then the front turns in (90 to 0).
    turn_out = {"type": "TweenRotation", "enabled": False, "from": [0, 0, 0], "to": [0, 90, 0], "duration": 0.2}
    turn_in = {"type": "TweenRotation", "enabled": False, "from": [0, 90, 0], "to": [0, 0, 0], "duration": 0.2}
    return {"name": "BoxCardItem", "layer": UI_LAYER,
            "components": [widget(120, 160, 10), TOUCH, {"type": "CardItem"}],
            "children": [
                node("Reverse", (0, 0), [turn_out], [
                    node("SpriteBack", (0, 0), [sprite(f"beimian", 120, 160, 10, atlas=POKER)]),
                    node("LabelReverseFree", (0, -52), [label("FREE", 22, 100, 30, 13, color="7ed957")]),
                    node("SpriteReverseIcon", (-18, -52), [sprite("huoBi_zuanShi", 26, 26, 12)]),
                    node("LabelReverseCount", (18, -52), [label("x0", 20, 60, 28, 13, align="Left")]),
                ]),
                node("Front", (0, 0), [turn_in], [
                    node("SpriteFace", (0, 0), [sprite("frame_bg", 120, 160, 10, sliced=True)]),
                    node("SpriteItem", (0, 12), [sprite("huoBi_meiYuan", 64, 64, 12)]),
                    node("LabelItemCount", (0, -40), [label("", 22, 110, 28, 13, color="ffe27a")]),
                    node("LabelItemName", (0, 58), [label("", 18, 110, 26, 13)]),
                ]),
            ]}


def poker_card():
    return {"name": "Poker", "layer": UI_LAYER,
            "components": [sprite("beimian", 88, 124, 10, atlas=POKER), {"type": "CardSprite"}]}


# ---- the card atlas ----

# 3 x 5 glyphs of the ranks.
GLYPHS = {
    "A": ["010", "101", "111", "101", "101"], "2": ["110", "001", "010", "100", "111"],
    "3": ["110", "001", "010", "001", "110"], "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "110", "001", "110"], "6": ["011", "100", "111", "101", "111"],
    "7": ["111", "001", "010", "010", "010"], "8": ["111", "101", "111", "101", "111"],
    "9": ["111", "101", "111", "001", "110"], "0": ["111", "101", "101", "101", "111"],
    "1": ["010", "110", "010", "010", "111"], "J": ["001", "001", "001", "101", "010"],
    "Q": ["010", "101", "101", "110", "011"], "K": ["101", "110", "100", "110", "101"],
}


def suit_shape(suit, x, y):
    """x, y in [-1, 1], y up."""
    if suit == "fangpian":
        return abs(x) + abs(y) < 0.9
    if suit == "hongtao":
        return (math.hypot(x + 0.42, y - 0.3) < 0.45 or math.hypot(x - 0.42, y - 0.3) < 0.45 or
                (y <= 0.3 and abs(x) < (y + 0.95) * 0.75))
    if suit == "heitao":
        return (math.hypot(x + 0.4, y + 0.1) < 0.42 or math.hypot(x - 0.4, y + 0.1) < 0.42 or
                (y >= -0.1 and abs(x) < (0.95 - y) * 0.78) or (abs(x) < 0.1 and y > -0.9) or
                (y < -0.65 and abs(x) < (y + 1.0) * 0.9))
    return (math.hypot(x, y - 0.45) < 0.36 or math.hypot(x + 0.45, y - 0.05) < 0.36 or
            math.hypot(x - 0.45, y - 0.05) < 0.36 or (abs(x) < 0.1 and y > -0.9) or
            (y < -0.65 and abs(x) < (y + 1.0) * 0.9))


def card_face(suit, rank):
    red = suit in ("fangpian", "hongtao")
    ink = (200, 30, 40, 255) if red else (30, 30, 40, 255)
    text = rank if rank != "10" else "10"

    def f(px, py):  # pixel coordinates, y down
        if px in (0, CARD_W - 1) or py in (0, CARD_H - 1):
            return (120, 120, 130, 255)
        # the rank in the top-left corner, 2 px per glyph pixel
        gx, gy = px - 3, py - 3
        for k, ch in enumerate(text):
            cx = gx - k * 8
            if 0 <= cx < 6 and 0 <= gy < 10 and GLYPHS["0" if ch == "0" else ch][gy // 2][cx // 2] == "1":
                return ink
        # a large suit in the middle
        x = (px - CARD_W / 2) / 14
        y = (CARD_H / 2 + 4 - py) / 14
        if abs(x) <= 1 and abs(y) <= 1 and suit_shape(suit, x, y):
            return ink
        # a small suit under the rank
        x = (px - 6) / 4.5
        y = (20 - py) / 4.5
        if abs(x) <= 1 and abs(y) <= 1 and suit_shape(suit, x, y):
            return ink
        return (250, 248, 240, 255)
    return f


def card_back(px, py):
    if px in (0, CARD_W - 1) or py in (0, CARD_H - 1):
        return (240, 240, 240, 255)
    if px < 3 or py < 3 or px > CARD_W - 4 or py > CARD_H - 4:
        return (250, 250, 250, 255)
    return (150, 30, 40, 255) if (px + py) // 4 % 2 else (110, 20, 30, 255)


def write_poker_atlas():
    faces = [(s + r, card_face(s, r)) for s in SUITS for r in RANKS] + [("beimian", card_back)]
    cols = 13
    width = cols * (CARD_W + 2)
    height = ((len(faces) + cols - 1) // cols) * (CARD_H + 2)
    pixels = bytearray(width * height * 4)
    sprites = []
    for i, (name, paint) in enumerate(faces):
        x0, y0 = (i % cols) * (CARD_W + 2), (i // cols) * (CARD_H + 2)
        for py in range(CARD_H):
            for px in range(CARD_W):
                k = ((y0 + py) * width + x0 + px) * 4
                pixels[k:k + 4] = bytes(paint(px, py))
        sprites.append(atlas_sprite(name, x0, y0, CARD_W, CARD_H))
    write_atlas(POKER, width, height, sprites, pixels, indent=2)


def main():
    write_poker_atlas()
    failed, failed2 = failed_panels()
    write_json("UI/PausePanel", pause_panel())
    write_json("UI/RevivePanel", revive_panel())
    write_json("UI/FailedPanel", failed)
    write_json("UI/FailedPanel2", failed2)
    write_json("UI/SuccessPanel", success_panel())
    write_json("UI/BoxCardItem", box_card_item())
    write_json("UI/Poker", poker_card())


if __name__ == "__main__":
    main()

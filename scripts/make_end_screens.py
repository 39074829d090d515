#!/usr/bin/env python3
"""Writes the screens that close a level and the playing cards, for the 800 x 480 design screen:

  resources/UI/PausePanel.json      volumes, resume, restart, quit
  resources/UI/RevivePanel.json     countdown digit, turning ring, price, revive button
  resources/UI/FailedPanel.json     failed screen with the shop, upgrade and reward-centre choices
  resources/UI/FailedPanel2.json    failed screen with the skills and survival choices
  resources/UI/SuccessPanel.json    rewards, open-all, quit and next (the loot cards are added at run time)
  resources/UI/BoxCardItem.json     one face-down loot card with its two turning halves
  resources/UI/Poker.json           one playing card of the blackjack table (its atlas, PokerAtlas, is
                                    drawn by make_ui_atlas.py)

Standard library only. Run from anywhere: python3 scripts/make_end_screens.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_content import (TOUCH, UI_LAYER, button, label, node, screen, slider, sprite, widget,  # noqa: E402
                        write_json)

POKER = "UI/Atlas/PokerAtlas"

# ---- screens ----


def frame(w, h, title, dim=0.9):
    # The dim hides the display beneath the screen, so none of its buttons or numbers shows through.
    return [
        node("SpriteDim", (0, 0), [sprite("white", 1600, 960, 0, color="000000", alpha=dim), TOUCH]),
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
            node("LabelReviveCostCount", (82, 0), [label("10", 22, 50, 36, 5, align="Left")]),
        ]),
    ])


# Each choice names itself above its button, off its rim, where the guide's finger, which points
# in from below right at the button's middle, leaves the name clear.
CHOICE_ICON_Y = 0
CHOICE_LABEL_Y = 68


def failed_choice(name, pos, icon, text, icon_extra=()):
    return node(name, pos, [widget(150, 110, 2), TOUCH], [
        node("SpriteBg", (0, 0), [sprite("frame_bg", 150, 110, 2, sliced=True)]),
        node("SpriteIcon", (0, CHOICE_ICON_Y), [sprite(icon, 56, 56, 3)] + list(icon_extra)),
        node("Label", (0, CHOICE_LABEL_Y), [label(text, 18, 150, 26, 4)]),
    ])


def failed_panel(name, choices):
    children = frame(620, 380, "MISSION FAILED") + [
        node("LabelHint", (0, 124), [label("Get stronger and try again.", 20, 520, 30, 4)]),
    ] + choices + [
        button("SpriteBtnQuit", (-110, -140), 180, 50, "MENU"),
        button("SpriteBtnRestart", (110, -140), 180, 50, "RESTART", bg="AnNiuA"),
        # "FREE" beside the video button, clear of its play mark and of the choices below.
        node("SpriteVideoAd", (250, 140), [sprite("yeQianA", 70, 50, 5), TOUCH],
             [node("Label", (-68, 0), [label("FREE", 16, 60, 24, 6, align="Right")])]),
    ]
    return screen(name, "FailedUI", 30, children)


def failed_panels():
    first = [
        node("SpriteBtnShop", (-190, 20), [sprite("AnNiuB", 150, 110, 2, sliced=True), TOUCH], [
            node("SpriteIcon", (0, CHOICE_ICON_Y), [sprite("daoJuAoCao_yiFu", 56, 56, 3)]),
            node("Label", (0, CHOICE_LABEL_Y), [label("EQUIPMENT", 18, 150, 26, 4)])]),
        node("SpriteBtnUpgrade", (0, 20), [sprite("AnNiuA", 150, 110, 2, sliced=True), TOUCH], [
            node("SpriteIcon", (0, CHOICE_ICON_Y), [sprite("daoJuAoCao_biShou", 56, 56, 3)]),
            node("Label", (0, CHOICE_LABEL_Y), [label("UPGRADE", 18, 150, 26, 4)])]),
        # The gift icon flips through its seven frames.
        failed_choice("ContainerReward", (190, 20), "Gifts_s_01", "REWARDS", [{"type": "SequenceFrameAnim"}]),
    ]
    second = [
        failed_choice("ContainerSkill", (-190, 20), "icon_star", "SKILLS"),
        node("SpriteBtnUpgrade", (0, 20), [sprite("AnNiuA", 150, 110, 2, sliced=True), TOUCH], [
            node("SpriteIcon", (0, CHOICE_ICON_Y), [sprite("daoJuAoCao_biShou", 56, 56, 3)]),
            node("Label", (0, CHOICE_LABEL_Y), [label("UPGRADE", 18, 150, 26, 4)])]),
        failed_choice("ContainerSurviveMode", (190, 20), "Game_CiSha", "SURVIVAL"),
    ]
    return failed_panel("FailedPanel", first), failed_panel("FailedPanel2", second)


def success_panel():
    # The four loot cards go in at (-202 .. 200, 53).
    return screen("SuccessPanel", "SuccessUI", 30, frame(680, 420, "MISSION COMPLETE") + [
        # The rewards stand under the first card, left of where the first draw's hint box goes.
        node("SpriteExp", (-300, -52), [sprite("huoBi_EXP", 34, 34, 3)]),
        node("LabelExp", (-222, -52), [label("0", 24, 120, 34, 4, align="Left")]),
        node("SpriteDollar", (-300, -92), [sprite("huoBi_meiYuan", 34, 34, 3)]),
        node("LabelDollar", (-222, -92), [label("0", 24, 120, 34, 4, align="Left")]),
        # Open-all shows its price in gems: what the cards still face down cost together.
        node("SpriteBtnOpenBox", (0, -130), [sprite("AnNiuB", 220, 46, 3, sliced=True), TOUCH], [
            node("Label", (-40, 0), [label("OPEN ALL", 20, 120, 36, 5)]),
            node("SpriteIcon", (38, 0), [sprite("huoBi_zuanShi", 24, 24, 5)]),
            node("LabelPrice", (80, 0), [label("x30", 20, 48, 30, 5, align="Left")])]),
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
                    # The price: the gold icon, then its count starting clear of it.
                    node("SpriteReverseIcon", (-22, -52), [sprite("huoBi_zuanShi", 26, 26, 12)]),
                    node("LabelReverseCount", (19, -52), [label("x0", 20, 50, 28, 13, align="Left")]),
                ]),
                node("Front", (0, 0), [turn_in], [
                    node("SpriteFace", (0, 0), [sprite("frame_bg", 120, 160, 10, sliced=True)]),
                    # A weapon stands raised and turned across the card's upper part, so the amount
                    # and the name (on two lines if long, all at one size) go beneath it.
                    node("SpriteItem", (0, 12), [sprite("huoBi_meiYuan", 64, 64, 12)]),
                    node("LabelItemCount", (0, -33), [label("", 18, 110, 24, 13, color="ffe27a")]),
                    node("LabelItemName", (0, -61), [label("", 15, 116, 34, 13)]),
                ]),
            ]}


def poker_card():
    return {"name": "Poker", "layer": UI_LAYER,
            "components": [sprite("beimian", 70, 96, 10, atlas=POKER), {"type": "CardSprite"}]}


def main():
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

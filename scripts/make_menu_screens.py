#!/usr/bin/env python3
"""Writes the menu screens' widget trees for the 800 x 480 design screen: the main menu, level
selection with its level cell, the shop, the settings, credits, quit and rate dialogs and the
not-enough-money box (resources/UI/*.json). The level cells' scene pictures and the mode cards'
pictures are drawn by make_ui_atlas.py. Standard library only.

Run from anywhere: python3 scripts/make_menu_screens.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_content import TOUCH, UI_LAYER, label, node, screen, slider, sprite, widget, write_json  # noqa: E402
from ui_content import button as ui_button  # noqa: E402


# ---- node builders ----

def button(name, pos, w, h, text, depth=3, bg="button_bg", children=None, size=18):
    """The menus' button: smaller text than the game's, kept off the rim (its 12-unit border) each side."""
    n = ui_button(name, pos, w, h, text, depth, bg, size, inset=(24, 8), children=children)
    if text:
        n["children"][0]["components"][0]["maxLineCount"] = 1  # a caption shrinks rather than breaks
    return n


def hint_flag():
    return node("SpriteHintFlag", (46, 16), [sprite("tiShiDian", 18, 18, 8, color="ff3b30")])


def currency(name, pos, icon, depth=3):
    """A currency box: icon, amount label (child "Label"), tappable."""
    return node(name, pos, [sprite("frame_bg", 130, 36, depth, sliced=True), TOUCH], [
        node("SpriteIcon", (-46, 0), [sprite(icon, 30, 30, depth + 1)]),
        node("Label", (8, 0), [label("0", 18, 76, 28, depth + 2, align="Right")]),  # inside the rim
    ])


def dialog_frame(w, h, title):
    return [
        node("SpriteDim", (0, 0), [sprite("dim_bg", 1600, 960, 0), TOUCH, {"type": "MyWidgetScale"}]),
        node("SpriteFrame", (0, 0), [sprite("panel_bg", w, h, 1, sliced=True)]),
        node("LabelHeading", (0, h // 2 - 30), [label(title, 26, w - 60, 36, 4)]),
    ]


def pop_in():
    return {"type": "TweenScale", "from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.2, "method": "EaseOut"}


# ---- main menu ----

def first_ui():
    top = node("ContainerTop", (400, 0), children=[
        currency("ContainerBanknote", (-330, 212), "ZhuJieMian_MeiYuan"),
        currency("ContainerDiamond", (-190, 212), "ZhuJieMian_ZuanShi"),
        button("ContainerSetting", (-50, 212), 64, 40, "SET"),
    ])
    level_widget = node("PlayerLevelWidget", (80, 205), [sprite("frame_bg", 120, 48, 3, sliced=True), TOUCH], [
        node("LabelLV", (-32, 0), [label("LV", 18, 40, 28, 5)]),
        node("SpriteLevelTen", (8, 0), [sprite("", 20, 28, 5)]),
        node("SpriteLevelOne", (30, 0), [sprite("", 20, 28, 5)]),
    ])
    left = node("ContainerLeft", (-560, 0), children=[
        level_widget,
        node("SpriteVideoAd", (50, 130), [sprite("ShiPinGuangGao_ZuanShi", 64, 64, 3), TOUCH]),
    ])

    def card(name, title, pos, scale, color, picture, extra):
        # Short enough that the card and its highlight end above the button row.
        return node(name, pos, [sprite("panel_bg", 180, 214, 3, sliced=True, color=color), TOUCH], [
            node("LabelTitle", (0, 76), [label(title, 24, 160, 34, 6)]),
            node("SpritePicture", (0, -2), [sprite(picture, 150, 100, 4)]),
        ] + extra, scale=[scale, scale, 1])

    story = card("TextureStoryMode", "STORY", (62, -80), 1, "4a90d9", "mode_story",
                 [node("LabelDesc", (0, -76), [label("30 missions", 18, 160, 28, 6)])])
    survive = card("TextureSurviveMode", "SURVIVAL", (266, -80.3), 0.775, "c0504d", "mode_survival", [
        node("LabelScore", (0, -76), [label("High Score 0", 18, 160, 28, 6)]),
        node("NoUnlockFlag", (0, 0), [sprite("panel_bg", 180, 214, 7, sliced=True, color="000000", alpha=0.6)],
             tag="Overlay", children=[
            node("SpriteLock", (0, 10), [sprite("icon_lock", 48, 48, 8)]),
            node("LabelLock", (0, -36), [label("Mission 5", 18, 150, 26, 9)]),
        ]),
    ])
    right = node("ContainerRight", (320, 0), children=[
        story, survive,
        node("PlayModeSelect", (62, -80), [sprite("frame_bg", 192, 226, 2, sliced=True, color="ffd54f")]),
        node("SurviveModeSelect", (800, -80.3), [sprite("frame_bg", 192, 226, 2, sliced=True, color="ffd54f")]),
        node("LabelHint", (160, 80), [label("", 20, 320, 30, 10, color="ffd54f")]),
    ])

    def menu_button(name, x, text, flag):
        # At the size the longest caption ("REWARDS") fits, so the row reads alike.
        return button(name, (x, -216), 96, 40, text, children=[hint_flag()] if flag else None, size=14)

    down = node("ContainerDown", (0, -90), children=[
        menu_button("SpriteArmors", -340, "ARMORY", False),
        menu_button("SpriteRewards", -236, "REWARDS", True),
        menu_button("SpriteSkills", -132, "SKILLS", True),
        menu_button("SpriteMoreGame", -28, "MORE", True),
    ])
    return screen("FirstUIPanel", {"type": "FirstUI"}, 10, [left, right, top, down])


# ---- level selection ----

def level_item():
    return {
        "name": "LevelItem", "layer": UI_LAYER,
        "components": [sprite("frame_bg", 180, 124, 2, sliced=True), TOUCH, {
            "type": "LevelItem",
            "_labelID": "LabelID",
            "_objLockShell": "SpriteLockShell",
            "_labRewardDollarCount": "RewardDollar/Label",
            "_labRewardExpCount": "RewardExp/Label",
            "_textureScene": "TextureScene",
        }],
        "children": [
            node("TextureScene", (0, 10), [{"type": "UITexture", "width": 168, "height": 82, "depth": 3}]),
            # The number on a dark plate of its own, readable over every chapter's sky.
            node("SpriteIDBg", (-62, 36), [sprite("frame_bg", 48, 34, 5, sliced=True)]),
            node("LabelID", (-62, 36), [dict(label("1", 22, 40, 28, 6), effect="Outline")]),
            node("RewardDollar", (-44, -46), children=[
                node("SpriteIcon", (-26, 0), [sprite("huoBi_meiYuan", 22, 14, 5)]),
                node("Label", (12, 0), [label("0", 16, 50, 22, 6, align="Left")]),
            ]),
            node("RewardExp", (44, -46), children=[
                node("SpriteIcon", (-26, 0), [sprite("huoBi_EXP", 26, 12, 5)]),
                node("Label", (12, 0), [label("0", 16, 50, 22, 6, align="Left")]),
            ]),
            # The card's own rounded frame, darkened: the shade keeps inside its corners.
            node("SpriteLockShell", (0, 0), [sprite("frame_bg", 180, 124, 8, sliced=True, color="000000",
                                                    alpha=0.6)], tag="Overlay", children=[
                node("SpriteLock", (0, 4), [sprite("icon_lock", 40, 40, 9)]),
            ]),
        ],
    }


def select_level_ui():
    pages = node("Pages", (0, 0), children=[
        node("ChapterContainer0", (0, 0), [widget(600, 280, 1), TOUCH]),
        node("ChapterContainer1", (615, 0), [widget(600, 280, 1), TOUCH]),
    ])
    panel = node("PanelLevelItem", (0, -14), [{"type": "UIPanel", "depth": 21, "clipping": "SoftClip",
                                              "clipRegion": [0, 0, 610, 290], "clipSoftness": [4, 4]}],
                 [pages])
    flags = [node(f"SpritePageFlag{i}", (-48 + 24 * i, -180),
                  [sprite("icon_star", 16, 16, 4, color="ffd54f")]) for i in range(5)]
    flag_bg = [node(f"SpritePageDot{i}", (-48 + 24 * i, -180), [sprite("white", 10, 10, 3, alpha=0.5)])
               for i in range(5)]
    down = node("ContainerDown", (0, -400), children=[
        node("SpriteBoard", (0, -14), [sprite("panel_bg", 680, 330, 1, sliced=True)]),
        node("LabelChapter", (0, 170), [label("MISSIONS", 26, 300, 34, 4)]),
        panel,
        node("BtnLeft", (-325, -14), [widget(56, 140, 4), TOUCH],
             # The next page's arrow mirrored.
             [node("SpriteLeft", (0, 0), [sprite("guanKaLieBiao_fanYe_weiXuanZhong", 16, 114, 5)],
                   scale=[-1, 1, 1])]),
        node("BtnRight", (325, -14), [widget(56, 140, 4), TOUCH],
             [node("SpriteRight", (0, 0), [sprite("guanKaLieBiao_fanYe_XuanZhong", 28, 126, 5)])]),
        node("SpriteLastSelectedLevel", (0, 0), [sprite("frame_bg", 192, 136, 1, sliced=True, color="ffd54f")]),
    ] + flag_bg + flags)
    left = node("ContainerLeft", (-560, 0), children=[
        button("ContainerBackBtn", (60, 212), 96, 40, "BACK"),
        # Beside the way back, clear of the board below at every screen shape.
        node("SpriteVideoAd", (150, 200), [sprite("ShiPinGuangGao_ZuanShi", 64, 64, 3), TOUCH]),
    ])
    comp = {
        "type": "SelectLevelUI",
        "_arrChapterParent": ["ContainerDown/PanelLevelItem/Pages/ChapterContainer0",
                              "ContainerDown/PanelLevelItem/Pages/ChapterContainer1"],
        "_arrFlipPageFlag": [f"ContainerDown/SpritePageFlag{i}" for i in range(5)],
    }
    return screen("SelectLevelUIPanel", comp, 20, [
        node("SpriteBG", (0, 0), [sprite("panel_bg", 1600, 960, 0, color="2b3a4a"), TOUCH, {"type": "MyWidgetScale"}]),
        left, down,
        currency("ContainerBanknote", (130, 212), "ZhuJieMian_MeiYuan"),
        currency("ContainerDiamond", (270, 212), "ZhuJieMian_ZuanShi"),
    ])


# ---- shop ----

def shop_page(name, rows, icon, unit_text):
    cells = []
    for i, (amount, price) in enumerate(rows):
        x = -176 + 176 * (i % 3)
        y = 40 - 140 * (i // 3)
        cells.append(node(f"Item{i}", (x, y), [sprite("frame_bg", 160, 124, 4, sliced=True)], [
            node("SpriteIcon", (0, 16), [sprite(icon, 48, 48, 5)]),
            node("LabelAmount", (0, -22), [label(amount, 18, 150, 24, 6)]),
            node("LabelPrice", (0, -46), [label(price, 16, 150, 22, 6, color="ffd54f")]),
        ]))
    return node(name, (-42, 0), children=[
        node("SpritePage", (0, -10), [sprite("panel_bg", 560, 320, 3, sliced=True)]),
        node("LabelTitle", (0, 132), [label(unit_text, 24, 400, 32, 6)]),
    ] + cells)


def shop_ui():
    dollars = shop_page("DollarWidget", [("2,000", "$0.99"), ("11,000", "$4.99"), ("24,000", "$9.99"),
                                         ("50,000", "$19.99"), ("130,000", "$49.99"), ("280,000", "$99.99")],
                        "dollar", "DOLLARS")
    bars = shop_page("DiamondWidget", [("20", "$0.99"), ("110", "$4.99"), ("240", "$9.99"),
                                       ("500", "$19.99"), ("1,300", "$49.99"), ("2,800", "$99.99")],
                     "diamonds2", "GOLD BARS")
    left = node("ContainerLeft", (-560, 0), children=[
        button("ContainerBackBtn", (60, 212), 96, 40, "BACK"),
        node("SpriteVideoAd", (40, 60), [sprite("ShiPinGuangGao_MeiJin", 64, 64, 3), TOUCH]),
    ])
    right = node("ContainerRight", (0, -400), children=[dollars, bars])
    # Above every screen it opens over, the revive offer (35) of a level included.
    return screen("ShopPanel", {"type": "ShopUI"}, 36, [
        node("SpriteBG", (0, 0), [sprite("panel_bg", 1600, 960, 0, color="1f2a36"), TOUCH, {"type": "MyWidgetScale"}]),
        left, right,
        currency("ContainerBanknote", (130, 212), "ZhuJieMian_MeiYuan"),
        currency("ContainerDiamond", (270, 212), "ZhuJieMian_ZuanShi"),
    ])


# ---- dialogs ----

def setting_ui():
    children = dialog_frame(520, 340, "SETTINGS") + [
        slider("SliderMusic", (40, 70), "Music"),
        slider("SliderSound", (40, 10), "Sound"),
        node("NotificationCheckbox", (-40, -50), [{"type": "UIToggle", "activeSprite": "NotificationCheckbox/Checkmark",
                                                  "startsActive": True}, widget(200, 36, 3), TOUCH], [
            node("Box", (-80, 0), [sprite("frame_bg", 30, 30, 3, sliced=True)]),
            node("Checkmark", (-80, 0), [sprite("icon_star", 24, 24, 4, color="7ed957")]),
            node("LabelName", (20, 0), [label("Notifications", 20, 160, 28, 4, align="Left")]),
        ]),
        button("SpriteCredits", (0, -125), 140, 44, "CREDITS"),
        node("SpriteClose", (235, 145), [sprite("icon_close", 44, 44, 5), TOUCH]),
    ]
    return screen("SettingPanel", {"type": "SettingUI"}, 40, children, [pop_in()])


def credits_ui():
    lines = ["CELLBLOCK", "", "Design, code and art", "the Cellblock team", "",
             "Thanks for playing"]
    children = dialog_frame(520, 340, "CREDITS") + [
        node(f"LabelLine{i}", (0, 90 - 30 * i), [label(t, 20, 440, 28, 4)]) for i, t in enumerate(lines) if t
    ] + [node("SpriteClose", (235, 145), [sprite("icon_close", 44, 44, 5), TOUCH])]
    return screen("CreditsPanel", {"type": "CreditsUI"}, 45, children, [pop_in()])


def exit_ui():
    children = [
        node("SpriteDim", (0, 0), [sprite("dim_bg", 1600, 960, 0), TOUCH, {"type": "MyWidgetScale"}]),
        node("SpriteFrame", (0, 0), [sprite("panel_bg", 520, 300, 1, sliced=True)]),
        node("LabelTitle", (0, 50), [label("Leave the prison for now?", 26, 460, 36, 4)]),
        button("SpriteBtnYes", (-160, -50), 130, 48, "QUIT", bg="button_bg_red"),
        button("SpriteBtnMoregame", (0, -50), 130, 48, "MORE GAMES", bg="button_bg_blue", size=16),
        button("SpriteBtnNo", (160, -50), 130, 48, "STAY"),
    ]
    return screen("ExitUIPanel", {"type": "ExitUI"}, 60, children)


def rate_ui():
    children = dialog_frame(480, 280, "ENJOYING THE ESCAPE?") + [
        node("LabelContent", (0, 20), [label("Rate the game and tell us what you think.", 20, 420, 60, 4)]),
        button("SpriteRate", (0, -80), 160, 48, "RATE", bg="button_bg_blue"),
        node("SpriteClose", (215, 115), [sprite("icon_close", 44, 44, 5), TOUCH]),
    ]
    return screen("RatePanel", {"type": "RateUI"}, 50, children)


def hint_ui():
    # The not-enough-money box: the currency short (the box sets its picture), what OK does, OK and
    # close. Its frame is sliced, drawn at the box's size.
    children = [
        node("SpriteDim", (0, 0), [sprite("dim_bg", 1600, 960, 0, alpha=0.6), TOUCH]),
        node("SpriteFrame", (0, 0), [sprite("panel_bg", 420, 260, 1, sliced=True)]),
        node("SpriteIcon", (0, 48), [sprite("dollar2", 130, 78, 2)]),
        node("LabelContent", (0, -18), [label("Not enough money. OK opens the shop.", 20, 360, 30, 3)]),
        button("SpriteOK", (0, -80), 160, 50, "OK", depth=2, size=22),
        node("SpriteClose", (190, 110), [sprite("icon_close", 40, 40, 2), TOUCH]),
    ]
    return screen("HINTPanel", {"type": "HintPanel"}, 62, children, [dict(pop_in(), enabled=False)])


def main():
    screens = {
        "UI/FirstUIPanel": first_ui(),
        "UI/SelectLevelUIPanel": select_level_ui(),
        "UI/LevelItem": level_item(),
        "UI/ShopPanel": shop_ui(),
        "UI/SettingPanel": setting_ui(),
        "UI/CreditsPanel": credits_ui(),
        "UI/ExitUIPanel": exit_ui(),
        "UI/RatePanel": rate_ui(),
        "UI/HINTPanel": hint_ui(),
    }
    for rel, doc in screens.items():
        write_json(rel, doc)
    print(f"{len(screens)} screens")


if __name__ == "__main__":
    main()

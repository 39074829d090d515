#!/usr/bin/env python3
"""Writes the equipment screens' widget trees for the 800 x 480 design screen: the equipment screen
with its statistics panel, the item cell, the buy-and-upgrade popup, the player model panel, and the
skills screen with its row and cell (resources/UI/*.json). Standard library only.

Run from anywhere: python3 scripts/make_equip_screens.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_menu_screens import button, currency, pop_in  # noqa: E402
from ui_content import TOUCH, label, layered, node, screen, sprite, widget, write_json  # noqa: E402

GOLD = "ffd54f"
GREEN = "87e300"


def panel(depth, clip, softness=(4, 4)):
    return {"type": "UIPanel", "depth": depth, "clipping": "SoftClip", "clipRegion": list(clip),
            "clipSoftness": list(softness)}


def scroll(movement="Vertical"):
    return {"type": "UIScrollView", "movement": movement, "dragEffect": "MomentumAndSpring"}


def grid(arrangement, cell_w, cell_h, pivot="TopLeft"):
    return {"type": "UIGrid", "arrangement": arrangement, "sorting": "None", "pivot": pivot, "maxPerLine": 0,
            "cellWidth": cell_w, "cellHeight": cell_h}


# ---- equipment screen ----

STAT_ROWS = [("statItemHP", "HP", 21, 138, 330), ("statItemMeleeATK", "MELEE ATK", -76, 79, 152),
             ("statItemRangedATK", "RANGED ATK", 110, 79, 152), ("statItemMeleeCRT", "MELEE CRT", -76, 24, 152),
             ("statItemRangedCRT", "RANGED CRT", 110, 24, 152), ("statItemMeleeACC", "MELEE ACC", -76, -34, 152),
             ("statItemRangedACC", "RANGED ACC", 110, -34, 152), ("statItemDefence", "DEFENCE", -76, -89, 152),
             ("statItemDodge", "DODGE", 110, -89, 152)]


def stats_panel():
    rows = []
    for name, title, x, y, w in STAT_ROWS:
        # Titles and figures keep inside the row's rim (12 units a side); the title takes what the
        # figure leaves, at a size the longest title ("RANGED ACC") fits in a short row, so all read alike.
        face = w - 6 - 24
        data_w = 40 if w < 200 else 80
        name_w = face - 4 - data_w
        # The selection frame (depth 5) lies between the row and its bar and titles.
        rows.append(node(name, (x, y), [sprite("frame_bg", w - 6, 40, 4, sliced=True), TOUCH], [
            node("SpriteBar", (0, -14), [sprite("bar_bg", w - 20, 6, 6, sliced=True)]),
            node("LabelName", (-face // 2 + 1 + name_w // 2, 4), [label(title, 11, name_w, 22, 7, align="Left")]),
            node("LabelData", (face // 2 - 1 - data_w // 2, 4),
                 [label("0.00", 16, data_w, 22, 7, color=GOLD, align="Right")]),
        ]))
    return node("ContainerStats", (553, -5), [{"type": "StatisticUI"}], [
        node("SpriteStatsBG", (17, 20), [sprite("panel_bg", 350, 290, 2, sliced=True)]),  # ends inside the screen
        node("LabelTitle", (17, 178), [label("STATISTICS", 22, 300, 30, 6)]),
    ] + rows + [
        node("SpriteSelectedFrame", (21, 138), [sprite("select_frame", 330, 45, 5, sliced=True, color=GOLD)]),
        node("LabelDesc", (17, -150), [label("", 16, 350, 60, 6)]),
    ])


def sub_tab(name, x, with_icon):
    kids = [node("Label", (0, 0), [label("ALL", 16, 76, 26, 6)])]
    if with_icon:
        kids.append(node("Sprite", (0, 0), [sprite("", 40, 30, 6)], scale=[0.45, 0.45, 1]))
    return node(name, (x, 192), [sprite("yeQianB", 86, 40, 4, sliced=True), TOUCH], kids)


def equip_widget():
    return node("ContainerEquip", (2, 0), children=[
        node("SpriteEquipBG", (0, -20), [sprite("panel_bg", 388, 372, 2, sliced=True)]),
        sub_tab("SpriteBtnAll", -141, False), sub_tab("SpriteBtnMelee", -47, True),
        sub_tab("SpriteBtnGun", 47, True), sub_tab("SpriteBtnBullet", 141, True),
        node("ScrollView", (0, -20), [panel(13, (0, 0, 380, 360)), scroll()], [
            node("Grid", (0, 97), [grid("Vertical", 186, 168)]),
        ]),
    ])


def tab_button(name, text):
    # The tab bar lays its buttons out by their left edges, 98 apart at full scale: each is a little
    # narrower, so a gap parts the tabs, and its title is outlined to read on any tab colour.
    return node(name, (0, -15), [sprite("beiBao_di", 94, 40, 4, sliced=True, pivot="Left"), TOUCH], [
        # At a size the longest caption ("WEAPONS") fits, so the four read alike.
        node("Label", (47, 0), [dict(label(text, 14, 72, 24, 6), effect="Outline")])])  # inside the rim


def slot(i, x):
    n = str(i)
    return node(f"Slot{n}Widget", (x, 0), [sprite("frame_bg", 120, 76, 4, sliced=True), TOUCH], [
        node("SpriteSlotBG", (0, 0), [sprite("", 60, 60, 5, color="7a7a7a")]),
        # The picture at two thirds of its listed size, clear of the count in the corner.
        node(f"SpriteSlot{n}Equipped", (0, 12), [sprite("", 60, 60, 6)], scale=[0.65, 0.65, 1]),
        node("Label", (6, -18), [label("", 16, 60, 20, 7, align="Right")]),  # in the corner, inside the rim
    ])


def bottom_bar():
    stats = node("StatsWidget", (0, -65), children=[
        node("SpriteStripBG", (-190, 0), [sprite("frame_bg", 400, 70, 3, sliced=True)]),
        node("LabelLV", (-360, 12), [label("LV", 18, 36, 26, 6)]),
        node("SpriteLevelTen", (-336, 12), [sprite("", 20, 28, 6)]),
        node("SpriteLevelOne", (-314, 12), [sprite("", 20, 28, 6)]),
        node("LabelExp", (-270, 12), [label("EXP", 16, 50, 24, 6)]),
        node("SpriteExpBG", (-172, 12), [sprite("bar_bg", 142, 16, 4, sliced=True)]),
        node("SpriteExpPreground", (-241, 12), [sprite("bar_fill", 138, 12, 5, sliced=True, color=GREEN,
                                                        pivot="Left")]),
        node("LabExpPercent", (-60, 12), [label("0%", 16, 60, 24, 6)]),
        node("LabelExpData", (-172, -14), [label("0/0", 15, 140, 22, 6)]),
        node("LabelHonorTitle", (-330, -14), [label("HONOR", 15, 70, 22, 6)]),
        node("LabelHonorData", (-270, -14), [label("0", 15, 60, 22, 6, color=GOLD)]),
    ])
    frame = node("EquipSlotFramWidget", (0, -65), children=[slot(1, -318), slot(2, -188), slot(3, -58)])
    return node("ContainerDown", (0, -226), children=[
        tab_button("SpriteWeapons", "WEAPONS"), tab_button("SpriteArmors", "ARMORS"),
        tab_button("SpriteItems", "ITEMS"), tab_button("SpriteStats", "STATS"), stats, frame,
    ])


def equip_ui():
    left = node("ContainerLeft", (-350, 0), children=[
        button("ContainerBtnBack", (-140, 212), 96, 40, "BACK"),
        node("SpriteVideoAd", (-150, 120), [sprite("ShiPinGuangGao_MeiJin", 64, 64, 3), TOUCH]),
    ])
    right = node("ContainerRight", (580, 0), children=[stats_panel(), equip_widget()])
    top = node("TopPanel", (0, 0), [{"type": "UIPanel", "depth": 20}], [
        node("EquipItemSprite", (0, 0), [sprite("", 64, 64, 2)]),
        # Left of the item grid, pointing at its first cell, clear of every cell's buy button.
        node("SpriteUpdateGuide", (-14, 88), [sprite("icon_arrow_right", 40, 40, 3, color=GOLD),
                                               {"type": "TweenPosition", "from": [-14, 88, 0], "to": [-28, 88, 0],
                                                "duration": 0.5, "style": "PingPong"}]),
    ], active=False)
    return layered(screen("EquipUIPanel", {"type": "EquipUI"}, 12, [
        left, right, bottom_bar(),
        currency("ContainerBanknote", (-215, 212), "ZhuJieMian_MeiYuan"),
        currency("ContainerDiamond", (-75, 212), "ZhuJieMian_ZuanShi"),
        top,
    ]))


def equip_item_widget():
    # Rows from the top: the name, the equipped mark, the picture (drawn at three quarters of its listed
    # size, so the tallest fits its row), the stars or the count owned, then the price and the button.
    stars = [node(f"SpriteStar{i + 1}", (-48 + 24 * i, -32), [sprite("zhuangBeiXingXingDi", 20, 20, 6)])
             for i in range(5)]
    refs = {"type": "EquipItemInfo", "_arrStarSprite": [f"SpriteStar{i + 1}" for i in range(5)],
            "_spriteEquipped": "SpriteEquipped", "_objBtnBuy": "SpriteBtnBuy", "_labBtnTitle": "SpriteBtnBuy/Label",
            "_labName": "LabelName", "_spriteIcon": "SpriteIcon", "_labCurrencyCount": "LabelCurrencyCount",
            "_spriteCurrencyUnit": "SpriteCurrencyUnit", "_spriteLock": "SpriteLock", "_labOwnCount": "LabelOwnCount"}
    return layered({
        "name": "EquipItemWidget",
        "components": [sprite("frame_bg", 180, 160, 3, sliced=True), TOUCH, refs, {"type": "EquipItem"}],
        "children": [
            node("LabelName", (0, 62), [label("", 16, 168, 24, 6)]),
            node("SpriteIcon", (0, 8), [sprite("", 64, 64, 5)], scale=[0.75, 0.75, 1]),
            node("SpriteLock", (66, 36), [sprite("icon_lock", 28, 28, 7)]),
            node("SpriteEquipped", (0, 44), [label("EQUIPPED", 13, 100, 16, 8, color=GREEN)]),
            node("LabelOwnCount", (0, -32), [label("", 15, 160, 20, 6)]),
        ] + stars + [
            node("SpriteCurrencyUnit", (-66, -58), [sprite("huoBi_meiYuan", 28, 24, 6)]),
            node("LabelCurrencyCount", (-21, -58), [label("", 15, 54, 22, 6, color=GOLD, align="Left")]),
            node("SpriteBtnBuy", (46, -58), [sprite("AnNiuA", 76, 32, 6, sliced=True), TOUCH], [
                node("Label", (0, 0), [label("BUY", 15, 68, 24, 8)])]),
        ],
    })


def capacity_bar(i, y):
    # The bar fills from its left end, 180 long at full; its name and value stand on the row above it
    # and the gain of an upgrade right of the value, all inside the popup's right column.
    return node(f"SpriteProperty{i}", (-20, y), [sprite("bar_fill", 180, 14, 6, sliced=True, color=GREEN,
                                                         pivot="Left")], [
        node("SpriteBarBG", (90, 0), [sprite("bar_bg", 184, 18, 5, sliced=True)]),
        node("LabelName", (60, 18), [label("", 15, 120, 20, 7, align="Left")]),
        node("LabelMax", (150, 18), [label("0", 15, 60, 20, 7, align="Right")]),
        node("BuffWidget", (212, 18), [widget(56, 20, 7)], [
            node("LabelBuff", (0, 0), [label("", 15, 56, 20, 8)])]),
    ])


def buy_upgrade_ui():
    # Two columns under the title: the item's picture, stars, description and count on the left, its
    # bars on the right; the price above the buy button.
    stars = [node(f"SpriteStar{i + 1}", (-197 + 26 * i, 46), [sprite("zhuangBeiXingXingDi", 22, 22, 5)])
             for i in range(5)]
    body = node("Widget", (0, 0), [pop_in()], [
        node("SpriteFrame", (0, 0), [sprite("panel_bg", 520, 360, 1, sliced=True)]),
        node("LabelTitle", (0, 150), [label("", 24, 420, 32, 4)]),
        node("SpriteClose", (236, 156), [sprite("icon_close", 40, 40, 4), TOUCH]),
        node("SpriteItemIcon", (-145, 94), [sprite("", 64, 64, 4)]),
        node("LabelProperty", (-145, -6), [label("", 15, 200, 62, 4)]),
        node("LabelOwnTitle", (-170, -58), [label("Owned:", 16, 80, 22, 4)]),
        node("LabelOwnCount", (-110, -58), [label("0", 16, 50, 22, 4, color=GOLD)]),
        node("LabelBuyCount", (-20, -128), [label("", 16, 50, 22, 8)]),
        node("LabelMaxLevelDesc", (0, -88), [label("", 15, 440, 30, 4, color=GOLD)]),
    ] + stars + [
        capacity_bar(1, 96), capacity_bar(2, 48), capacity_bar(3, 0),
        node("SpriteCurrencyUnit", (82, -82), [sprite("huoBi_meiYuan", 28, 24, 5)], [
            node("LabelCount", (58, 0), [label("", 18, 80, 24, 5, color=GOLD, align="Left")])]),
        node("SpriteBuyBG", (120, -128), [sprite("AnNiuC", 150, 44, 1, sliced=True)]),
        node("SpriteBuy", (120, -128), [sprite("AnNiuA", 150, 44, 6, sliced=True), TOUCH], [
            node("Label", (0, 0), [label("BUY", 18, 130, 28, 7)])]),
        node("SpriteEquipBtn", (-120, -128), [sprite("AnNiuB", 150, 44, 6, sliced=True), TOUCH], [
            node("Label", (0, 0), [label("EQUIP", 18, 130, 28, 7)])]),
    ])
    return layered(screen("BuyEquipUIPanel", {"type": "BuyUpgradeUI", "trsWidget": "Widget"}, 25, [
        node("SpriteDim", (0, 0), [sprite("dim_bg", 1600, 960, 0), TOUCH, {"type": "MyWidgetScale"}]),
        body,
    ]))


def display_roler_panel():
    return layered(screen("DisplayRolerPanel", {"type": "DisplayRolerUI"}, 5, [
        node("ContainerDragRoler", (-200, 0), [widget(400, 480, 0), TOUCH]),
    ]))


# ---- skills screen ----

def skill_ui():
    top = node("ContainerTop", (174, 0), children=[
        currency("ContainerHonor", (290, 212), "huoBi_rongYu"),
    ])
    top2 = node("ContainerTop2", (174, 0), children=[
        node("LabelTitle", (-160, 212), [label("SKILLS", 26, 200, 34, 6)]),
    ])
    left = node("ContainerLeft", (-560, 0), children=[
        button("ContainerBtnBack", (60, 212), 96, 40, "BACK"),
        # In the top strip: the skill list fills the left side below it.
        node("SpriteVideoAd", (150, 212), [sprite("ShiPinGuangGao_MeiJin", 44, 44, 3), TOUCH]),
    ])
    down = node("ContainerDown", (0, -420), children=[
        node("SpriteListBG", (-105, -30), [sprite("panel_bg", 540, 370, 1, sliced=True)]),
        node("ScrollView", (-105, -30), [panel(13, (0, 0, 520, 350)), scroll()], [
            node("Grid", (0, 130), [grid("Vertical", 520, 112, pivot="Top")]),
        ]),
        node("VerticalScrollBar", (170, -30), [sprite("bar_bg", 10, 340, 2, sliced=True)]),
        node("SpriteSelectedFlag", (2000, 0), [sprite("select_frame", 84, 84, 9, sliced=True, color=GOLD)]),
    ])
    # Narrow enough to end at the screen edge where it slides to (x 305).
    cell = node("CellInfo", (490, -28), [{"type": "CellItemInfo"}], [
        node("SpriteInfoBG", (0, 0), [sprite("panel_bg", 186, 370, 2, sliced=True)]),
        node("LabelName", (0, 160), [label("", 20, 170, 28, 5)]),
        node("SkillCell", (0, 110), [{"type": "SkillCellUI"}], skill_cell_children()),
        node("LabelLV", (-24, 56), [label("LV", 18, 40, 26, 5)]),
        node("SpriteLevelTen", (4, 56), [sprite("", 20, 28, 5)]),
        node("SpriteLevelOne", (26, 56), [sprite("", 20, 28, 5)]),
        node("LabelDescription", (0, 10), [label("", 15, 170, 56, 5)]),
        node("LabelCurLevelBuff", (0, -36), [label("", 15, 170, 36, 5, color=GREEN)]),
        node("LabelNextLevelBuff", (0, -72), [label("", 15, 170, 36, 5, color=GOLD)]),
        node("SpriteHonor", (-66, -112), [sprite("huoBi_rongYu", 26, 22, 5)]),
        node("LabelUpgradeSpendHonor", (-24, -112), [label("", 15, 52, 22, 5, align="Left")]),
        node("SpriteDollar", (22, -112), [sprite("huoBi_meiYuan", 26, 22, 5)]),
        node("LabelUpgradeSpendDollar", (62, -112), [label("", 15, 52, 22, 5, align="Left")]),
        node("SpriteBtnUpgrade", (0, -152), [sprite("AnNiuA", 150, 44, 5, sliced=True), TOUCH], [
            node("Label", (0, 0), [label("UPGRADE", 16, 104, 26, 7)]),  # clear of the oval's ends
            node("SpriteClickHint", (64, 16), [sprite("tiShiDian", 18, 18, 8, color="ff3b30")]),
        ]),
    ])
    return layered(screen("SkillPanel", {"type": "SkillUI"}, 12, [
        node("SpriteBG", (0, 0), [sprite("panel_bg", 1600, 960, 0, color="1f2a36"), TOUCH, {"type": "MyWidgetScale"}]),
        left, top, top2, down, cell,
        currency("ContainerBanknote", (10, 212), "ZhuJieMian_MeiYuan"),
        currency("ContainerDiamond", (150, 212), "ZhuJieMian_ZuanShi"),
    ]))


def skill_cell_children():
    pips = [node(f"SpriteLevel{i + 1}", (-30 + 15 * i, -30), [sprite("jiNengDianA", 12, 12, 7)]) for i in range(5)]
    return [node("SpriteSkillBg", (0, 0), [sprite("jiNengBeiJing", 80, 80, 4, sliced=True)]),
            node("SpriteSkillIcon", (0, 6), [sprite("", 48, 48, 6)])] + pips


def skill_cell_item():
    return layered({"name": "SkillCellItem",
                    "components": [widget(84, 84, 3), TOUCH, {"type": "SkillCellUI"}],
                    "children": skill_cell_children()})


def skill_bar_bg():
    return layered({"name": "SkillBarBg", "components": [sprite("frame_bg", 500, 104, 2, sliced=True),
                                                        {"type": "SkillBar"}],
                    "children": [
                        # Stacked in the strip left of the first cell (cells start at x -226).
                        node("LabelLV", (-238, 14), [label("LV", 12, 22, 16, 5)]),
                        node("SpriteLevelTen", (-243, -8), [sprite("", 10, 14, 5)]),
                        node("SpriteLevelOne", (-233, -8), [sprite("", 10, 14, 5)]),
                        # A locked bar is shaded (its own rounded frame, darkened, so the shade keeps
                        # inside its corners), with its notice across the shade.
                        node("SpriteUnlockShell", (0, 0), [sprite("frame_bg", 500, 104, 10, sliced=True,
                                                                  color="000000", alpha=0.6)], tag="Overlay"),
                        node("LabelUnlock", (0, 0), [label("", 20, 400, 30, 11, color=GOLD)], tag="Overlay"),
                    ]})


def main():
    screens = {
        "UI/EquipUIPanel": equip_ui(),
        "UI/EquipItemWidget": equip_item_widget(),
        "UI/BuyEquipUIPanel": buy_upgrade_ui(),
        "UI/DisplayRolerPanel": display_roler_panel(),
        "UI/SkillPanel": skill_ui(),
        "UI/SkillCellItem": skill_cell_item(),
        "UI/SkillBarBg": skill_bar_bg(),
    }
    for rel, doc in screens.items():
        write_json(rel, doc)
    print(f"{len(screens)} templates")


if __name__ == "__main__":
    main()

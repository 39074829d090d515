#!/usr/bin/env python3
"""Writes the interface's sprite atlases under resources/UI/Atlas/, each as .json (names, places, sizes,
slicing borders) and .png, drawn with cairo from the pictures of ui_icons and ui_cards:

  GameAtlas       panels, buttons, icons, currencies, items, skills, digits and cards of the screens
  GuideAtlas      the tutorial's circle, finger, swipe and route arrows, frames and bubbles
  PokerAtlas      the 52 faces ("fangpian|heitao|heihua|hongtao" + "A".."K") and the back "beimian"
  SmallGameAtlas  the mini-games' shells, pins, keys, wires, bulbs, tiles and the puzzle's twelve pieces

and the level cells' ten scene pictures, resources/Texture/1..10.png (one per three story levels).

Needs python3-cairo. Run from anywhere: /usr/bin/python3 scripts/make_ui_atlas.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ui_cards  # noqa: E402
import ui_icons  # noqa: E402
import ui_scenes  # noqa: E402
import ui_small_game_art  # noqa: E402
from ui_art import sheet  # noqa: E402
from ui_content import GAME_ATLAS as OUT, ROOT, write_atlas, write_surface  # noqa: E402

WIDTH = 1024

# name: (width, height, border) -- border > 0 marks a sliced sprite.
SPRITES = {}


def add(names, w=64, h=64, border=0):
    for n in names:
        SPRITES[n] = (w, h, border)


# Plain shapes for backgrounds, frames, bars and buttons.
add(["white"], 64, 64, 8)
add(["panel_bg", "frame_bg", "button_bg", "button_bg_blue", "button_bg_red", "tab_bg"], 48, 48, 12)
add(["dim_bg"], 64, 64, 8)
add(["bar_bg", "bar_fill", "loading_bar_bg", "loading_bar_fill"], 32, 24, 8)
add(["icon_close", "icon_back", "icon_arrow_left", "icon_arrow_right", "icon_arrow_up", "icon_lock",
     "icon_star"], 48, 48)
# Currencies and rewards.
add(["ZhuJieMian_MeiYuan", "ZhuJieMian_ZuanShi", "dollar", "diamonds2", "duiHuanQuan",
     "huoBi_meiYuan", "huoBi_zuanShi", "huoBi_EXP", "huoBi_rongYu"], 48, 48)
add(["dollar2"], 130, 78)
add(["diamonds4"], 156, 68)
# Heads-up display.
add(["Game_ZiDan", "Game_QuanTou", "Game_CiSha", "Game_DuiHua", "Game_KaiMen", "Game_xiaoYouXi",
     "Game_xiaoYouXi2", "Game_xiaoYouXi3", "Game_xiaoYouXi4", "AnJian01", "AnNiuA", "AnNiuB", "AnNiuC",
     "benPaoJianCD", "tiShiDian", "tiShiDianQuan", "jingJieDian", "jingJieDianQuan", "duiHua", "KaiJiGuan",
     "GuanGuiZi", "KaiGuiZi", "DuoBi", "TanHao"], 64, 64)
add(["ShouLei_001"], 28, 34)
add(["RanShaoPing"], 36, 38)
add(["YiLiaoBao"], 30, 22)
add(["Game_XingZou"], 22, 58)
add(["Game_QianXing"], 50, 50)
add(["joystick_bg"], 128, 128)
add(["joystick_thumb"], 56, 56)
# Minimap.
add(["zhongLi_NPC", "diRen_NPC", "youFang_NPC", "FocusInminimap", "FocusTopInminimap", "routeArrowInminimap"],
    16, 16)
add(["SuShe_DiTu", "SuShe_DiTu_2", "ShiWai_DiTu", "cangKu_DiTu", "JieDaiShi_DiTu", "BanGongLou_DiTu",
     "BanGongLou_DiTu_2", "DangAnShi_DiTu", "DangAnShi_DiTu_2"], 128, 128)
# Pick-up notices.
add(["DropProps_menJinKa", "DropProps_menYuan", "DropProps_rongYu", "DropProps_tuZhi", "DropProps_yaoShi",
     "DropProps_yiLiaoXiang", "DropProps_ziDan", "DropProps_zuanShi"], 48, 48)
# Equipment, loadout slots and gifts.
add(["zhuangBeiXingXing", "zhuangBeiXingXingDi"], 24, 24)
add(["beiBao_di", "beiBao_shang", "daoJuPinZhi_baiSe", "daoJuPinZhi_lvSe", "daoJuPinZhi_chengSe",
     "daoJuPinZhi_ziSe", "equipped", "SuoXin", "SuoXin_Di", "Gifts_s_01", "Gifts_s_02", "Gifts_s_03"], 80, 80)
add(["daoJuAoCao_biShou", "daoJuAoCao_qiangXie", "daoJuAoCao_shouLei", "daoJuAoCao_touKui", "daoJuAoCao_xieZii",
     "daoJuAoCao_yiFu", "daoJuAoCao_yiLiaoBao", "daoJuAoCao_ziDan"], 64, 64)
# Reward centre, level selection, skills, video bonuses.
add(["chouJiang_meiYuanTiSheng", "chouJiang_zuanShiTiSheng", "yeQianA", "yeQianB",
     "guanKaLieBiao_fanYe_XuanZhong", "guanKaLieBiao_fanYe_weiXuanZhong", "jiNengBeiJing",
     "jiNengBeiJing_GaoLiang", "jiNengDianA", "jiNengDianB", "ShiPinGuangGao_MeiJin", "ShiPinGuangGao_MeiJinB",
     "ShiPinGuangGao_Skip", "ShiPinGuangGao_SkipB", "ShiPinGuangGao_ZuanShi", "ShiPinGuangGao_ZuanShiB"], 64, 64)
# Wire cutting.
add(["hongXian_duan", "huangXian_duan", "lanXian_duan", "lvXian_duan", "chengXian_duan"], 96, 16)
# Digits "0" to "9" of the player level, drawn as seven-segment figures.
DIGITS = [str(d) for d in range(10)]
add(DIGITS, 20, 28)
# Playing cards: suit + rank, and the back.
for suit in ["fangpian", "heitao", "heihua", "hongtao"]:
    add([suit + r for r in ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]], 56, 76)
add(["beimian"], 56, 76)
# The gift icon's flip-book frames 4 to 7 (1 to 3 sit with the equipment slots).
add(["Gifts_s_04", "Gifts_s_05", "Gifts_s_06", "Gifts_s_07"], 80, 80)


def table_column(table, column):
    path = os.path.join(ROOT, "Data", "QDX_TableData", table + ".txt")
    names = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            cells = line.rstrip("\r\n").split(">")
            if len(cells) > column and cells[column] and cells[column] not in names:
                names.append(cells[column])
    return names


# Item icons by the catalogue's icon column, skill icons by the skill catalogue's.
add(table_column("EquipInfoTable", 1), 64, 64)
add(table_column("SkillInfoTable", 2), 64, 64)
# The main menu's pictures of the two play modes.
MODES = ["mode_story", "mode_survival"]
add(MODES, 150, 100)
# A hollow rim, the highlight laid over a chosen row or cell.
add(["select_frame"], 48, 48, 12)


POKER = "UI/Atlas/PokerAtlas"
POKER_WIDTH = 13 * 46
CARD_W, CARD_H = 44, 62


def game_atlas():
    sizes = ui_icons.shown_sizes()
    pictures, missing = [], []
    faces = dict(ui_cards.cards(56, 76))
    for name, (w, h, border) in SPRITES.items():
        if name in faces:
            surface = faces[name]
        elif name in DIGITS:
            surface = ui_cards.digit(name, w, h)
        elif name in MODES:
            surface = ui_scenes.mode_picture(name, w, h)
        else:
            surface = ui_icons.draw(name, w, h, border, sizes)
        if surface is None:
            missing.append(name)
            surface = ui_icons.Art(w, h).surface
        pictures.append((name, surface, border))
    surface, entries = sheet(WIDTH, pictures)
    write_atlas(OUT, surface, entries)
    print(f"GameAtlas: {len(entries)} sprites, {WIDTH}x{surface.get_height()}" +
          (f", no picture for {missing}" if missing else ""))


def poker_atlas():
    surface, entries = sheet(POKER_WIDTH, [(n, s, 0) for n, s in ui_cards.cards(CARD_W, CARD_H)])
    write_atlas(POKER, surface, entries, indent=2)
    print(f"PokerAtlas: {len(entries)} sprites")


def guide_atlas():
    pictures = [(n, ui_icons.guide(n, w, h, b), b) for n, (w, h, b) in ui_icons.GUIDE_SIZES.items()]
    surface, entries = sheet(256, pictures)
    write_atlas("UI/Atlas/GuideAtlas", surface, entries, indent=2)
    print(f"GuideAtlas: {len(entries)} sprites")


def small_game_atlas():
    surface, entries = sheet(1024, ui_small_game_art.pictures())
    write_atlas("UI/Atlas/SmallGameAtlas", surface, entries)
    print(f"SmallGameAtlas: {len(entries)} sprites")


def scene_pictures():
    for k in range(1, 11):
        write_surface(f"Texture/{k}", ui_scenes.level_picture(k, 168, 82))


def main():
    scene_pictures()
    game_atlas()
    guide_atlas()
    poker_atlas()
    small_game_atlas()


if __name__ == "__main__":
    main()

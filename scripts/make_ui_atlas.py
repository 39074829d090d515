#!/usr/bin/env python3
"""Writes the game's sprite atlas: resources/UI/Atlas/GameAtlas.json (names, places, sizes) and
GameAtlas.png (flat placeholder art the window front end can draw). Standard library only.

Run from anywhere: python3 scripts/make_ui_atlas.py
"""
import hashlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_content import GAME_ATLAS as OUT, ROOT, atlas_sprite, pack_rows, write_atlas  # noqa: E402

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
add(["icon_close", "icon_back", "icon_arrow_left", "icon_arrow_right", "icon_lock", "icon_star"], 48, 48)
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


def colour(name):
    d = hashlib.md5(name.encode("utf-8")).digest()
    return 60 + d[0] % 160, 60 + d[1] % 160, 60 + d[2] % 160


# Segments a to g of each digit: top, top right, bottom right, bottom, bottom left, top left, middle.
SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg", "6": "acdefg",
            "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def digit_pixel(digit, x, y, w, h):
    t = 3  # stroke, pixels
    mid = h // 2
    on = SEGMENTS[digit]
    horizontal = {"a": y < t, "g": mid - t // 2 <= y < mid - t // 2 + t, "d": y >= h - t}
    vertical_top = y < mid
    for seg, hit in horizontal.items():
        if seg in on and hit and 1 < x < w - 2:
            return True
    if x >= w - t:
        return ("b" in on and vertical_top) or ("c" in on and not vertical_top)
    if x < t:
        return ("f" in on and vertical_top) or ("e" in on and not vertical_top)
    return False


def layout():
    places, height = pack_rows([(w, h) for w, h, _ in SPRITES.values()], WIDTH)
    placed = [(name, x, y, w, h, border) for (name, (w, h, border)), (x, y) in zip(SPRITES.items(), places)]
    return placed, height


def main():
    placed, height = layout()
    pixels = bytearray(WIDTH * height * 4)
    for name, x0, y0, w, h, border in placed:
        if name in SEGMENTS:
            for y in range(h):
                for x in range(w):
                    i = ((y0 + y) * WIDTH + x0 + x) * 4
                    lit = digit_pixel(name, x, y, w, h)
                    pixels[i:i + 4] = bytes((255, 236, 160, 255) if lit else (0, 0, 0, 0))
            continue
        if name in ("white", "dim_bg"):
            fill = (255, 255, 255) if name == "white" else (0, 0, 0)
            edge = fill
        else:
            fill = colour(name)
            edge = tuple(c // 2 for c in fill)
        line = max(1, min(w, h) // 16) if border == 0 else max(2, border // 3)
        for y in range(h):
            for x in range(w):
                on_edge = x < line or y < line or x >= w - line or y >= h - line
                r, g, b = edge if on_edge else fill
                i = ((y0 + y) * WIDTH + x0 + x) * 4
                pixels[i:i + 4] = bytes((r, g, b, 255 if name != "dim_bg" else 160))
    sprites = [atlas_sprite(*p) for p in placed]
    write_atlas(OUT, WIDTH, height, sprites, pixels)
    print(f"{len(sprites)} sprites, {WIDTH}x{height}")


if __name__ == "__main__":
    main()

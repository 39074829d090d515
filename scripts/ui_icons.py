"""What each sprite of the game's atlas shows: `draw(name, w, h, border)` gives its picture as a cairo surface.
Icons that screens show stretched (item cells, slots, skill cells, pick-up notices) are drawn in the shape
they are shown at, read from the code that sizes them.
"""
import os
import re

import cairo

import ui_motifs as m
from ui_art import INK, LINE, P, Art, darker, lighter, mix

CODE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def shown_sizes():
    """Sprite name -> (w, h) it is shown at, from the size tables of the screens that stretch icons."""
    sizes = {}
    for path in ("menus/equip/EquipUI.cpp", "menus/skills/SkillCellUI.cpp", "menus/equip/EquipUILoadout.cpp", "hud/display/ControlUIProps.cpp"):
        with open(os.path.join(CODE, path), encoding="utf-8") as f:
            text = f.read()
        for name, w, h in re.findall(r'"([^"]+)",\s*\{?(\d+),\s*(\d+)', text):
            sizes.setdefault(name, (int(w), int(h)))
    return sizes


PICTURES = {}


def picture(*names, shown=None):
    def register(fn):
        for n in names:
            PICTURES[n] = (fn, shown)
        return fn
    return register


def with_name(fn, *args):
    return lambda a: fn(a, *args)


def badge(a, colour):
    """The round back of a skill or HUD symbol."""
    a.circle(32, 32, 29, colour)
    a.ring(32, 32, 25, 2, lighter(colour, 0.3), outline=False)


# ---------------------------------------------------------------- sliced backgrounds


def panel(a, fill, rim, border, radius=None, bevel=True):
    """A panel whose frame lies within the slicing border (pixels), so that it stretches cleanly."""
    W, H = a.W, a.H
    k = W / a.w  # design units a pixel
    r = (radius if radius is not None else border * 0.7) * k
    inset = 1.2 * k
    a.rect(inset, inset + (1.5 * k if bevel else 0), W - 2 * inset, H - 2 * inset - (1.5 * k if bevel else 0),
           darker(fill, 0.45), r=r, outline=False, shade=False)  # the drop under a pressable thing
    a.rect(inset, inset, W - 2 * inset, H - 2 * inset - (2.5 * k if bevel else 0), fill, r=r, line=LINE * k * 1.1)
    a.rect(inset + 3 * k, inset + 3 * k, W - 2 * inset - 6 * k, (H - 2 * inset) * 0.32, rim, r=r * 0.7,
           outline=False, shade=False, alpha=0.35)


SLICED = {
    "panel_bg": lambda a, b: panel(a, P["dark"], P["silver"], b, bevel=False),
    "frame_bg": lambda a, b: panel(a, P["night"], P["steel"], b, bevel=False),
    "button_bg": lambda a, b: panel(a, P["orange"], P["white"], b),
    "button_bg_blue": lambda a, b: panel(a, P["blue"], P["white"], b),
    "button_bg_red": lambda a, b: panel(a, P["red"], P["white"], b),
    "select_frame": lambda a, b: hollow(a, b),
    "tab_bg": lambda a, b: panel(a, mix(P["dark"], P["steel"], 0.3), P["white"], b, bevel=False),
    "bar_bg": lambda a, b: panel(a, (0.08, 0.09, 0.12), P["iron"], b, radius=b, bevel=False),
    "bar_fill": lambda a, b: panel(a, P["green"], P["white"], b, radius=b, bevel=False),
    "loading_bar_bg": lambda a, b: panel(a, (0.08, 0.09, 0.12), P["iron"], b, radius=b, bevel=False),
    "loading_bar_fill": lambda a, b: panel(a, P["yellow"], P["white"], b, radius=b, bevel=False),
}


def hollow(a, border):
    """A white rim around nothing, taking the tint it is given."""
    k = a.W / a.w  # design units a pixel
    c = a.c
    for inset, r in ((2, border * 0.6), (7, border * 0.3)):
        d = inset * k
        a.rounded_path(d, d, a.W - 2 * d, a.H - 2 * d, r * k)
    c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    c.set_source_rgb(1, 1, 1)
    c.fill_preserve()
    c.set_source_rgb(*INK)
    c.set_line_width(LINE * k * 0.8)
    c.stroke()


def plain(a, name):
    if name == "white":
        a.c.set_source_rgb(1, 1, 1)
    else:
        a.c.set_source_rgba(0, 0, 0, 160 / 255)
    a.c.paint()


# ---------------------------------------------------------------- buttons, tabs and cells


def button(colour):
    def draw(a):
        a.rect(3, 6, 58, 56, darker(colour, 0.45), r=24, outline=False, shade=False)
        a.rect(3, 3, 58, 55, colour, r=24)
        a.rect(10, 7, 44, 18, P["white"], r=9, outline=False, shade=False, alpha=0.28)
    return draw


picture("AnNiuA")(button(P["orange"]))
picture("AnNiuB")(button(P["blue"]))
picture("AnNiuC")(button(P["steel"]))


@picture("AnJian01")
def keycap(a):
    a.rect(4, 7, 56, 54, P["night"], r=12, outline=False, shade=False)
    a.rect(4, 4, 56, 52, P["iron"], r=12)
    a.rect(10, 9, 44, 40, lighter(P["iron"], 0.12), r=9, outline=False)


def tab(fill, lit):
    def draw(a):
        a.rect(3, 6, 58, 56, fill, r=12)
        a.rect(3, 56, 58, 6, darker(fill, 0.3), outline=False, shade=False)
        if lit:
            a.rect(10, 9, 44, 10, P["white"], r=5, outline=False, shade=False, alpha=0.35)
    return draw


picture("yeQianA")(tab(P["orange"], True))
picture("yeQianB")(tab(P["dark"], False))
picture("beiBao_shang")(tab(P["orange"], True))
picture("beiBao_di")(tab(P["dark"], False))


def skill_cell(lit):
    def draw(a):
        if lit:
            a.glow(32, 32, 34, P["yellow"], 0.8)
        a.rect(5, 5, 54, 54, P["night"], r=10)
        a.rect(9, 9, 46, 46, P["dark"], r=7, outline=False)
        a.ring(32, 32, 22, 2, P["yellow"] if lit else P["iron"], outline=False)
    return draw


picture("jiNengBeiJing")(skill_cell(False))
picture("jiNengBeiJing_GaoLiang")(skill_cell(True))


def pip(lit):
    def draw(a):
        a.circle(32, 32, 24, P["yellow"] if lit else P["night"])
        if lit:
            a.shine(25, 24, 8, 5, 0.6)
        else:
            a.circle(32, 32, 12, P["iron"], outline=False)
    return draw


picture("jiNengDianA")(pip(False))
picture("jiNengDianB")(pip(True))


def quality(colour):
    def draw(a):
        a.rect(2, 2, 60, 60, colour, r=8)
        a.rect(7, 7, 50, 50, P["night"], r=5, outline=False)
        a.glow(32, 32, 26, colour, 0.35)
        for x, y in ((8, 8), (56, 8), (8, 56), (56, 56)):
            a.star(x, y, 5, lighter(colour, 0.5), points=4, inner=0.35)
    return draw


picture("daoJuPinZhi_baiSe")(quality(P["silver"]))
picture("daoJuPinZhi_lvSe")(quality(P["green"]))
picture("daoJuPinZhi_chengSe")(quality(P["orange"]))
picture("daoJuPinZhi_ziSe")(quality(P["purple"]))


@picture("equipped", shown=(60, 40))
def claimed(a):
    a.rect(2, 2, 60, 38.7, P["darkgreen"], r=8)
    a.rect(6, 6, 52, 30.7, P["green"], r=6, outline=False)
    with a.at(14, 2, 0.6):
        m.check_mark(a, P["white"])


# ---------------------------------------------------------------- symbols


@picture("icon_close")
def close(a):
    a.circle(32, 32, 27, P["red"])
    a.shine(24, 18, 10, 5, 0.35)
    m.cross_mark(a)


@picture("icon_back")
def back(a):
    a.circle(32, 32, 27, P["blue"])
    a.arc(34, 34, 13, -90, 150, 7, P["white"])
    a.poly([(30, 10), (18, 21), (30, 32)], P["white"])


@picture("icon_arrow_right")
def arrow_right(a):
    m.arrow(a)


# The minimap's player marker points the way he faces; the map turns it from straight up.
@picture("icon_arrow_up")
def arrow_up(a):
    with a.at(0, 64, turn=-90):
        m.arrow(a)


@picture("icon_arrow_left")
def arrow_left(a):
    with a.at(64, 0, 1, sx=-1):
        m.arrow(a)


picture("icon_lock")(m.padlock)
picture("icon_star")(lambda a: a.star(32, 34, 29, lighter(P["yellow"], 0.5), inner=0.48))
picture("zhuangBeiXingXing")(lambda a: a.star(32, 34, 29, P["yellow"], inner=0.48))
picture("zhuangBeiXingXingDi")(lambda a: a.star(32, 34, 29, P["iron"], inner=0.48))


# ---------------------------------------------------------------- currencies


picture("ZhuJieMian_MeiYuan", "dollar")(m.cash)
picture("ZhuJieMian_ZuanShi", "diamonds2")(m.gold_bars)
# The reward icons are shown square on the display and in some cells, and wide where the equipment screen
# sizes them: they are drawn for a shape between the two, so that neither squeezes them much.
BETWEEN = {"huoBi_meiYuan": (54, 40), "huoBi_zuanShi": (55, 50), "huoBi_EXP": (63, 40), "huoBi_rongYu": (54, 40)}


@picture("huoBi_meiYuan")
def reward_cash(a):
    a.motif(m.cash, a.W / 2, a.H / 2, min(a.W / 0.9, a.H / 0.78))


@picture("huoBi_zuanShi")
def reward_gold(a):
    a.motif(m.gold_bars, a.W / 2, a.H / 2, min(a.W / 1.05, a.H / 0.72))


@picture("huoBi_EXP")
def reward_xp(a):
    a.rect(2, 2, a.W - 4, a.H - 4, P["teal"], r=(a.H - 4) / 2)
    a.text("EXP", a.W / 2, a.H / 2 + 0.5, (a.H - 4) * 0.46, P["white"], outline=False)


@picture("huoBi_rongYu")
def reward_honour(a):
    a.motif(m.medal, a.W / 2, a.H / 2, min(a.W / 0.65, a.H / 0.92))


@picture("dollar2", shown=(130, 78))
def dollar_pile(a):
    for dx, dy in ((2, -2), (26, -4), (14, 4)):
        with a.at(dx, dy, 0.62):
            m.banknote(a)


@picture("diamonds4", shown=(156, 68))
def gold_pile(a):
    for x, y in ((12, 20), (26, 20), (40, 20), (19, 12), (33, 12)):
        m.gold_bar(a, x, y, 0.34)


# ---------------------------------------------------------------- the display


@picture("Game_QuanTou")
def fist(a):
    m.fist(a)


@picture("Game_ZiDan")
def shoot(a):
    m.crosshair(a, P["white"])
    m.bullet(a, 32, 34, 0.7)


@picture("Game_CiSha")
def sneak_kill(a):
    # a guard seen from behind, a blade raised over his neck
    a.rect(4, 46, 40, 18, P["navy"], r=8)
    a.circle(24, 34, 14, P["dark"])
    a.rect(10, 26, 28, 6, P["navy"], r=2)
    with a.at(62, 4, 1, 135):
        m.knife(a, 0, -6, 44, 12)
    a.poly([(40, 34), (44, 42), (36, 42)], P["red"])


picture("Game_KaiMen")(m.door)
picture("Game_DuiHua")(m.bubble)
picture("Game_xiaoYouXi")(m.gamepad)
picture("Game_xiaoYouXi2")(m.key)
picture("Game_xiaoYouXi4")(m.card_key)
picture("Game_xiaoYouXi3")(m.map_paper)
picture("TanHao")(m.exclamation)
@picture("DuoBi")
def eavesdrop(a):
    with a.at(-6, 0):
        m.ear(a)


def cabinet_move(open_, into):
    """Stepping into a cabinet, or out of an open one."""
    def draw(a):
        with a.at(12 if into else -8, 0):
            m.cabinet(a, open_)
        with a.at(0 if into else 36, 22, 0.45):
            m.arrow(a, P["yellow"])
    return draw


picture("GuanGuiZi")(cabinet_move(False, True))
picture("KaiGuiZi")(cabinet_move(True, False))


@picture("KaiJiGuan")
def brake_box(a):
    a.rect(8, 6, 48, 54, P["iron"], r=4)
    a.rect(13, 11, 38, 44, P["silver"], r=2)
    with a.at(0, 4, 0.75):
        m.bolt(a)
    a.line([(38, 40), (48, 24)], 4, P["dark"])
    a.circle(48, 24, 4, P["red"])


picture("Game_QianXing")(lambda a: m.person(a, pose="crouch"))


def centred(motif, span=1.0):
    """A motif as large as fits, `span` being the share of its frame's width it covers."""
    return lambda a: a.motif(motif, a.W / 2, a.H / 2, min(a.W / span, a.H))


picture("Game_XingZou")(centred(m.person, 0.5))
picture("ShouLei_001")(centred(m.grenade, 0.7))
picture("RanShaoPing")(centred(m.molotov, 0.42))
picture("YiLiaoBao")(centred(m.medkit))


@picture("joystick_bg")
def stick_base(a):
    a.circle(32, 32, 30, P["night"], alpha=0.55, shade=False)
    a.ring(32, 32, 28, 2, P["silver"], outline=False)
    for t in range(4):
        with a.at(32, 32, 1, 90 * t):
            a.poly([(0, -26), (5, -20), (-5, -20)], P["white"], outline=False)


@picture("joystick_thumb")
def stick_thumb(a):
    a.circle(32, 32, 28, P["silver"])
    a.circle(32, 32, 18, lighter(P["silver"], 0.2), outline=False)
    a.shine(24, 22, 9, 5, 0.5)


@picture("benPaoJianCD")
def sprint_cooldown(a):
    badge(a, P["navy"])
    with a.at(6, 10, 0.7):
        m.boot(a, P["orange"])
    m.clock_badge(a)


def dot(colour):
    def draw(a):
        a.circle(32, 32, 26, colour, line=LINE * 3)
        a.shine(25, 24, 8, 5, 0.5)
    return draw


picture("zhongLi_NPC")(dot(P["yellow"]))
picture("diRen_NPC")(dot(P["red"]))
picture("youFang_NPC")(dot(P["green"]))


@picture("tiShiDian")
def hint_dot(a):
    a.circle(32, 32, 27, lighter(P["yellow"], 0.6))
    a.rect(28.5, 14, 7, 22, INK, r=3, outline=False, shade=False)
    a.circle(32, 45, 4.2, INK, outline=False, shade=False)


def marker_ring(colour, glow=True):
    """The ring that pulses around a map marker."""
    def draw(a):
        if glow:
            a.glow(32, 32, 32, colour, 0.35)
        a.ring(32, 32, 24, 5, colour)
    return draw


picture("tiShiDianQuan")(marker_ring(P["yellow"]))
picture("jingJieDianQuan")(marker_ring(P["red"]))
picture("duiHuanQuan")(marker_ring(P["blue"], glow=False))


@picture("jingJieDian")
def kill_dot(a):
    a.circle(32, 32, 27, P["red"])
    with a.at(10, 10, 0.69):
        m.skull(a)


@picture("duiHua")
def talk_dot(a):
    a.circle(32, 32, 27, P["blue"])
    with a.at(12, 14, 0.62):
        m.bubble(a)


@picture("FocusInminimap", "FocusTopInminimap")
def focus(a):
    for t in range(4):
        with a.at(32, 32, 1, 90 * t):
            a.line([(-26, -12), (-26, -26), (-12, -26)], 6, P["yellow"])


@picture("routeArrowInminimap")
def route(a):
    m.chevron(a, P["yellow"])


def floor_plan(rooms):
    def draw(a):
        a.rect(2, 2, 60, 60, P["night"], r=4)
        for x, y, w, h in rooms:
            a.rect(x, y, w, h, P["steel"], r=1, line=LINE * 0.7)
        a.poly([(32, 26), (38, 38), (26, 38)], P["yellow"])
    return draw


MAPS = {
    "SuShe_DiTu": [(6, 6, 16, 14), (24, 6, 16, 14), (42, 6, 16, 14), (6, 26, 52, 10), (6, 42, 24, 16)],
    "SuShe_DiTu_2": [(6, 6, 24, 24), (34, 6, 24, 24), (6, 34, 52, 24)],
    "ShiWai_DiTu": [(6, 6, 20, 52), (30, 6, 28, 20), (30, 30, 28, 28)],
    "cangKu_DiTu": [(6, 6, 52, 30), (6, 40, 16, 18), (26, 40, 32, 18)],
    "JieDaiShi_DiTu": [(6, 6, 52, 18), (6, 28, 24, 30), (34, 28, 24, 30)],
    "BanGongLou_DiTu": [(6, 6, 14, 52), (24, 6, 34, 14), (24, 24, 16, 34), (44, 24, 14, 34)],
    "BanGongLou_DiTu_2": [(6, 6, 52, 14), (6, 24, 52, 14), (6, 42, 52, 16)],
    "DangAnShi_DiTu": [(6, 6, 52, 52)] + [(10 + 12 * i, 12, 6, 40) for i in range(4)],
    "DangAnShi_DiTu_2": [(6, 6, 24, 52), (34, 6, 24, 52)],
}
for _name, _rooms in MAPS.items():
    picture(_name)(floor_plan(_rooms))


# ---------------------------------------------------------------- pick-up notices, slots and gifts


DROPS = {
    "DropProps_menJinKa": m.card_key, "DropProps_menYuan": m.cash, "DropProps_rongYu": m.medal,
    "DropProps_tuZhi": m.map_paper, "DropProps_yaoShi": m.key, "DropProps_yiLiaoXiang": m.medkit,
    "DropProps_ziDan": m.ammo_box, "DropProps_zuanShi": m.gold_bars,
}


def drop(motif):
    def draw(a):
        a.glow(a.W / 2, a.H / 2, a.W / 2, P["yellow"], 0.45)
        a.motif(motif, a.W / 2, a.H / 2, min(a.W, a.H) * 0.98)
    return draw


for _name, _motif in DROPS.items():
    picture(_name, shown=(70, 48))(drop(_motif))


def slot(fill):
    """An empty loadout slot: the silhouette of what goes there."""
    def draw(a):
        a.faded = True
        fill(a)
    return draw


SLOTS = {
    "daoJuAoCao_biShou": lambda a: m.knife(a, 2, 2, a.W - 4, a.H - 4),
    "daoJuAoCao_qiangXie": lambda a: m.pistol(a, 3, 3, a.W - 6, a.H - 6),
    "daoJuAoCao_ziDan": lambda a: a.motif(m.ammo_box, a.W / 2, a.H / 2, min(a.W, a.H)),
    "daoJuAoCao_touKui": lambda a: a.motif(m.cap, a.W / 2, a.H / 2, min(a.W, a.H)),
    "daoJuAoCao_yiFu": lambda a: a.motif(m.shirt, a.W / 2, a.H / 2, min(a.W, a.H)),
    "daoJuAoCao_xieZii": lambda a: m.shoe(a, 3, 6, a.W - 6, a.H - 12, P["steel"]),
    "daoJuAoCao_shouLei": lambda a: a.motif(m.grenade, a.W / 2, a.H / 2, min(a.W, a.H)),
    "daoJuAoCao_yiLiaoBao": lambda a: a.motif(m.medkit, a.W / 2, a.H / 2, min(a.W, a.H)),
}
for _name, _fill in SLOTS.items():
    picture(_name)(slot(_fill))


def gift_frame(k):
    # frames 1 to 7: the box shakes, then its lid lifts and the sparkles come
    def draw(a):
        shake = (0, -8, 8, -5, 0, 0, 0)[k]
        lift = (0, 0, 0, 0, 4, 9, 12)[k]
        if k >= 4:
            a.glow(32, 28, 30, P["yellow"], 0.25 * (k - 3))
        m.gift(a, lift, shake)
        if k >= 5:
            for x, y, r in ((14, 14, 6), (50, 12, 5), (32, 4, 4)):
                a.star(x, y, r * (k - 3) / 3, P["white"], points=4, inner=0.3, outline=False)
    return draw


for _k in range(7):
    picture("Gifts_s_%02d" % (_k + 1))(gift_frame(_k))


@picture("chouJiang_meiYuanTiSheng", shown=(60, 36))
def dollar_boost(a):
    a.rect(2, 4, 60, 30, P["green"], r=6)
    a.text("$", 22, 19.5, 18, P["white"])
    m.up_badge(a, 44, 19, P["yellow"])


@picture("chouJiang_zuanShiTiSheng", shown=(60, 36))
def gold_boost(a):
    a.rect(2, 4, 60, 30, P["orange"], r=6)
    m.gold_bar(a, 22, 22, 0.6)
    m.up_badge(a, 44, 19, P["yellow"])


@picture("guanKaLieBiao_fanYe_XuanZhong", shown=(28, 126))
def page_lit(a):
    page_turner(a, P["yellow"])


@picture("guanKaLieBiao_fanYe_weiXuanZhong", shown=(16, 114))
def page_grey(a):
    page_turner(a, P["iron"])


def page_turner(a, colour):
    # The next page's arrow, a notched chevron pointing right across the middle of the tall button;
    # the previous page's button shows it mirrored.
    mid, w = a.H / 2, a.W
    h = min(a.H * 0.6, w * 2.4)
    a.poly([(w * 0.1, mid - h / 2), (w * 0.92, mid), (w * 0.1, mid + h / 2), (w * 0.42, mid)], colour)


def video_offer(motif, ready):
    def draw(a):
        a.faded = not ready
        m.video(a, P["blue"])
        with a.at(36, 34, 0.42):
            motif(a)
    return draw


for _stem, _motif in (("MeiJin", m.cash), ("ZuanShi", m.gold_bars), ("Skip", m.skip)):
    picture("ShiPinGuangGao_" + _stem)(video_offer(_motif, True))
    picture("ShiPinGuangGao_%sB" % _stem)(video_offer(_motif, False))


@picture("SuoXin_Di")
def pin_slot(a):
    a.rect(20, 6, 24, 52, P["night"], r=6)
    a.rect(26, 10, 12, 44, INK, r=4, outline=False)


@picture("SuoXin")
def pin(a):
    a.rect(22, 4, 20, 44, P["gold"], r=6)
    a.rect(28, 46, 8, 14, darker(P["gold"], 0.25), r=2)
    a.shine(28, 16, 3, 8, 0.5)


def cut_wire(colour):
    def draw(a):
        y = a.H / 2
        for x0, x1 in ((2, a.W * 0.42), (a.W * 0.58, a.W - 2)):
            a.line([(x0, y), (x1, y)], a.H * 0.45, colour)
        for x in (a.W * 0.42, a.W * 0.58):
            a.line([(x, y), (x + (3 if x > a.W / 2 else -3), y - a.H * 0.2)], 1.6, P["gold"], outline=False)
    return draw


for _stem, _colour in (("hong", "red"), ("huang", "yellow"), ("lan", "blue"), ("lv", "green"), ("cheng", "orange")):
    picture(_stem + "Xian_duan")(cut_wire(P[_colour]))


# ---------------------------------------------------------------- items of the equipment tables


def box(fn, *args, **kw):
    return lambda a: fn(a, 2, 2, a.W - 4, a.H - 4, *args, **kw)


def gun(fn, *args, **kw):
    """A gun drawn muzzle left, turned to point right like the blades."""
    def draw(a):
        with a.at(a.W, 0, 1, sx=-1):
            fn(a, 2, 2, a.W - 4, a.H - 4, *args, **kw)
    return draw



ITEMS = {
    "Military Knife": box(m.knife),
    "Baton": box(m.baton),
    "Pipe Wrench": box(m.wrench),
    "Fire Axe": box(m.axe),
    "Pistol": gun(m.pistol),
    "Heavy Pistol": gun(m.pistol, P["iron"], P["night"]),
    "Modified Pistol": gun(m.pistol, P["navy"], P["dark"], scope=True),
    "Self-Made Pistol": gun(m.pistol, P["steel"], P["wood"], long=0.8),
    "Assault SMG": gun(m.smg),
    "Assault2 SMG": gun(m.smg, P["dark"], P["gold"]),
    "Combat SMG": gun(m.smg, P["olive"], P["dark"], long=True),
    "Combat2 SMG": gun(m.smg, P["olive"], P["khaki"], long=True, sight=True),
    "Self-Made Shotgun": gun(m.shotgun),
    "Crossbow": gun(m.crossbow),
    "Bullets-A1": lambda a: [m.bullet(a, a.W * k, a.H * 0.6, a.H / 48) for k in (0.3, 0.5, 0.7)],
    "Bullets-A2": lambda a: [m.bullet(a, a.W * k, a.H * 0.6, a.H / 48, P["red"]) for k in (0.3, 0.5, 0.7)],
    "Bullets-B1": centred(lambda a: m.magazine(a, None)),
    "Bullets-B2": centred(lambda a: m.magazine(a, P["red"])),
    "Bullets-C": centred(m.shells),
    "Cap": centred(m.cap),
    "Sunglasses": lambda a: a.motif(m.sunglasses, a.W / 2, a.H / 2 - 2, a.W * 0.95),
    "Fedora": centred(m.fedora),
    "Balaclava": centred(m.balaclava),
    "Inmate Outfit": centred(m.shirt),
    "Plated Inmate Outfit": centred(lambda a: m.shirt(a, plates=True)),
    "Ballistic Vest": centred(lambda a: m.shirt(a, P["navy"], vest=True)),
    "Riot Gear": centred(m.riot),
    "Parkour Shoes": box(m.shoe, P["silver"]),
    "Parkour Shoes2": box(m.shoe, P["blue"]),
    "Parkour Shoes3": box(m.shoe, P["green"], P["steel"]),
    "Parkour Shoes4": box(m.shoe, P["gold"], P["silver"]),
    "Grenade": centred(m.grenade, 0.7),
    "Grenade2": centred(lambda a: (m.grenade(a, P["dark"]), a.rect(12, 36, 40, 5, P["red"], outline=False)), 0.7),
    "Molotov Cocktail": centred(m.molotov, 0.42),
    "Healthpack": centred(m.medkit),
}
for _name, _fill in ITEMS.items():
    picture(_name)(_fill)


# ---------------------------------------------------------------- skills


def skill(colour, *layers):
    def square(a):
        badge(a, colour)
        for layer in layers:
            layer(a)
    return lambda a: a.motif(square, a.W / 2, a.H / 2, min(a.W, a.H))


def inner(motif, k=0.62, dx=0, dy=0):
    return lambda a: a.motif(motif, 32 + dx, 32 + dy, 64 * k)


def weapon_in(fn, *args, turn=-30, **kw):
    def layer(a):
        with a.at(32, 32, 1, turn):
            fn(a, -24, -9, 48, 18, *args, **kw)
    return layer


UP = m.up_badge
PLUS = m.plus_badge
SPEED = m.speed_badge
CLOCK = m.clock_badge
RED, BLUE, GREEN, GOLD, PURPLE, TEAL = P["darkred"], P["navy"], P["darkgreen"], darker(P["gold"], 0.35), \
    darker(P["purple"], 0.3), darker(P["teal"], 0.3)

SKILLS = {
    "jinZhanGongJi": skill(RED, inner(m.fist), UP),
    "yuanChengGongJi": skill(RED, inner(m.crosshair), UP),
    "shengMingZhi": skill(GREEN, inner(m.heart), PLUS),
    "huJiaZhi": skill(BLUE, inner(m.shield), PLUS),
    "mingZhongLv": skill(BLUE, inner(m.target), UP),
    "jinBiJiaCheng": skill(GOLD, inner(m.coin), PLUS),
    "rongYuJiaCheng": skill(PURPLE, inner(m.medal), PLUS),
    "shouLeiJiaQiang": skill(RED, inner(m.grenade), UP),
    "zhiLiaoJiaQiang": skill(GREEN, inner(m.medkit), UP),
    "yiDongJiaSu": skill(TEAL, inner(lambda a: m.person(a, pose="run"), 0.72)),
    "guoGuanShiJian": skill(TEAL, inner(m.hourglass), PLUS),
    "jiGuanShiJian": skill(TEAL, inner(m.padlock, 0.56, -4, -4), CLOCK),
    "daoJuLengQue": skill(TEAL, inner(m.hand, 0.6, -4, -2), CLOCK),
    "jingZhanGongSu": skill(RED, inner(m.fist, 0.56, 6), SPEED),
    "yuanChengGongSu": skill(RED, lambda a: m.bullet(a, 38, 32, 1.1, turn=90), SPEED),
    "shanBiLv": skill(BLUE, inner(lambda a: m.person(a, pose="crouch"), 0.7), SPEED),
    "baoJiLv": skill(PURPLE, inner(m.target, 0.6), inner(m.bolt, 0.4, 12, -10)),
    "baoJiShangHai": skill(PURPLE, inner(m.burst, 0.72), UP),
    "poJiaZhi": skill(BLUE, inner(m.shield, 0.6), lambda a: m.bullet(a, 32, 30, 1, P["red"], turn=35)),
    "jingYanJiaCheng": skill(TEAL, inner(m.xp, 0.66), PLUS),
    "ranShaoJiaQiang": skill(RED, inner(m.flame, 0.66), UP),
    "dunQiJiaQiang": skill(RED, weapon_in(m.baton), UP),
    "shouQiangJiaQiang": skill(RED, weapon_in(m.pistol, turn=0), UP),
    "zhuangBeiShengMingTiSheng": skill(GREEN, inner(m.heart, 0.6, -4, -2), UP),
    "zhuangBeiHuJiaTiSheng": skill(BLUE, inner(m.shield, 0.6, -4, -2), UP),
    "liQiJiaQiang": skill(PURPLE, inner(m.skull, 0.56, -2, -2), UP),
    "jiQiangJiaQiang": skill(RED, weapon_in(m.smg, turn=0), UP),
    "sanDanLianNuJianQiang": skill(RED, weapon_in(m.crossbow, turn=0), UP),
}
for _name, _fill in SKILLS.items():
    picture(_name)(_fill)


# ---------------------------------------------------------------- drawing one sprite


def draw(name, w, h, border, sizes):
    """The picture of `name` at w x h pixels, or None when the atlas has no picture for it."""
    if name in ("white", "dim_bg"):
        a = Art(w, h)
        plain(a, name)
        return a.surface
    if name in SLICED:
        a = Art(w, h)
        SLICED[name](a, border)
        return a.surface
    if name not in PICTURES:
        return None
    fn, shown = PICTURES[name]
    a = Art(w, h, BETWEEN.get(name) or sizes.get(name, shown))
    fn(a)
    a.surface.flush()
    return a.surface




# ---------------------------------------------------------------- the tutorial's and the conversation's atlas


def guide_panel(fill, rim):
    return lambda a, b: panel(a, fill, rim, b, bevel=False)


def focus_frame(colour, weight):
    def fill(a, b):
        k = a.W / a.w
        for t in range(4):
            with a.at(a.W / 2, a.H / 2, 1, 90 * t):
                d = a.W / 2 - 3 * k
                a.line([(-d, -d + b * k), (-d, -d), (-d + b * k, -d)], weight * k, colour)
    return fill


GUIDE_SLICED = {
    "FocusInminimap": focus_frame(P["yellow"], 4),
    "FocusTopInminimap": focus_frame(P["white"], 3),
    "hint_bg": guide_panel(P["night"], P["yellow"]),
    "bubble_bg": guide_panel(P["white"], P["white"]),
}


@picture("guide_circle")
def guide_circle(a):
    a.glow(32, 32, 32, P["yellow"], 0.4)
    a.ring(32, 32, 27, 4, P["yellow"])


@picture("guide_finger", shown=(64, 80))
def guide_finger(a):
    with a.at(6, 0, 0.8):
        m.pointing_hand(a)


@picture("guide_swipe", shown=(160, 48))
def guide_swipe(a):
    for k, alpha in ((0, 0.3), (1, 0.6)):
        a.poly([(4 + k * 10, 6), (12 + k * 10, 6), (20 + k * 10, 10), (12 + k * 10, 14), (4 + k * 10, 14)], P["white"],
               outline=False, alpha=alpha)
    a.poly([(26, 7), (50, 7), (50, 3), (62, 10), (50, 17), (50, 13), (26, 13)], P["white"])


@picture("next_arrow")
def next_arrow(a):
    a.poly([(12, 18), (52, 18), (32, 50)], P["dark"])


@picture("stage_floor")
def stage_floor(a):
    a.circle(32, 32, 31, P["steel"], outline=False)
    a.circle(32, 32, 24, lighter(P["steel"], 0.15), outline=False)


GUIDE_SIZES = {
    "guide_circle": (96, 96, 0), "guide_finger": (64, 80, 0), "guide_swipe": (160, 48, 0),
    "routeArrowInminimap": (96, 24, 0), "FocusInminimap": (48, 48, 10), "FocusTopInminimap": (48, 48, 10),
    "hint_bg": (48, 48, 14), "bubble_bg": (48, 48, 14), "next_arrow": (32, 32, 0), "stage_floor": (32, 32, 0),
}


def guide(name, w, h, border):
    a = Art(w, h, (96, 24) if name == "routeArrowInminimap" else None)
    if name in GUIDE_SLICED:
        GUIDE_SLICED[name](a, border)
    elif name == "routeArrowInminimap":
        # a long arrow that the tutorial fills from the left
        a.poly([(2, 6), (48, 6), (48, 2), (62, 8), (48, 14), (48, 10), (2, 10)], P["yellow"])
    else:
        PICTURES[name][0](a)
    return a.surface

#!/usr/bin/env python3
"""Writes the reward centre's content: the daily-task, achievement, sign-in and raffle tables under
resources/Data/QDX_TableData/ and the widget trees of the reward centre, its row, day-cell and
prize-slot templates and the video-bonus dialog under resources/UI/. Standard library only.

Run from anywhere: python3 scripts/make_reward_content.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_content import ROOT, TOUCH, label, layered, sprite, touch, write_json  # noqa: E402
from ui_content import button as ui_button  # noqa: E402

# Reward pair types: 1 dollars, 2 gold bars, 3 experience, 4 honor; an item id otherwise; daily tasks
# use 6 for the item named in their own column.
DOLLAR, GOLD, EXP, HONOR, DAILY_ITEM = 1, 2, 3, 4, 6
BATON, FIRE_AXE, PISTOL, COMBAT_SMG, CROSSBOW = 102, 104, 201, 207, 210
CAP, BALLISTIC_VEST, PARKOUR_SHOES2 = 401, 413, 422
GRENADE, MOLOTOV, HEALTHPACK, BULLETS_A1 = 501, 511, 521, 301

# ---- daily tasks: (name, description, type, target level, target, reward type, item, count) ----
DAILY_TASKS = [
    ("Any win", "Win any story level", 1, "", 1, DOLLAR, None, 500),
    ("First level twice", "Win story level 1 twice", 1, "1", 2, EXP, None, 100),
    ("Cleaner", "Take down 10 enemies", 2, "", 10, DOLLAR, None, 800),
    ("Brawler", "Take down 5 enemies in melee", 3, "", 5, DAILY_ITEM, GRENADE, 1),
    ("Marksman", "Take down 5 enemies with a pistol", 4, "", 5, DOLLAR, None, 600),
    ("Gunner", "Shoot down 8 enemies", 5, "", 8, HONOR, None, 2),
    ("Firestarter", "Take down 2 enemies with a Molotov", 6, "", 2, DAILY_ITEM, MOLOTOV, 1),
    ("Thrower", "Take down 3 enemies with thrown items", 7, "", 3, GOLD, None, 2),
    ("Shadow", "Take down 3 enemies from behind", 8, "", 3, EXP, None, 150),
    ("Patched up", "Use 2 health packs", 9, "", 2, DAILY_ITEM, HEALTHPACK, 1),
    ("Lock picker", "Open 1 lock with the needle", 10, "", 1, DOLLAR, None, 500),
    ("Code breaker", "Guess 1 number code", 11, "", 1, DOLLAR, None, 500),
    ("Keypad", "Crack 1 password lock", 12, "", 1, HONOR, None, 2),
    ("Blind spot", "Switch off 1 group of cameras", 13, "", 1, GOLD, None, 1),
    ("Wire cutter", "Cut the right wire once", 14, "", 1, DOLLAR, None, 500),
    ("Tile turner", "Solve 1 rotating-tile puzzle", 15, "", 1, EXP, None, 100),
]

# ---- achievements: chains of (type, target level, [(target, reward type, count, description)]) ----
ACHIEVEMENT_CHAINS = [
    ("Escape artist", 1, "", [(1, DOLLAR, 800, "Win a story level"),
                              (10, HONOR, 5, "Win 10 story levels"),
                              (30, GOLD, 10, "Win 30 story levels")]),
    ("Last door", 1, "30", [(1, GOLD, 30, "Win the last story level")]),
    ("Enforcer", 2, "", [(10, DOLLAR, 1000, "Take down 10 enemies"),
                         (50, GOLD, 5, "Take down 50 enemies"),
                         (200, GOLD, 20, "Take down 200 enemies")]),
    ("Close quarters", 3, "", [(20, DOLLAR, 1500, "Take down 20 enemies in melee"),
                               (100, BATON, 1, "Take down 100 enemies in melee")]),
    ("Sidearm", 4, "", [(20, DOLLAR, 1500, "Take down 20 enemies with a pistol"),
                        (100, GOLD, 10, "Take down 100 enemies with a pistol")]),
    ("Sharpshooter", 5, "", [(30, BULLETS_A1, 2, "Shoot down 30 enemies"),
                             (150, GOLD, 15, "Shoot down 150 enemies")]),
    ("Arsonist", 6, "", [(5, MOLOTOV, 2, "Take down 5 enemies with a Molotov"),
                         (30, GOLD, 10, "Take down 30 enemies with a Molotov")]),
    ("Grenadier", 7, "", [(10, GRENADE, 2, "Take down 10 enemies with thrown items"),
                          (50, GOLD, 10, "Take down 50 enemies with thrown items")]),
    ("Silent hand", 8, "", [(10, EXP, 300, "Take down 10 enemies from behind"),
                            (50, HONOR, 10, "Take down 50 enemies from behind")]),
    ("Field medic", 9, "", [(5, HEALTHPACK, 2, "Use 5 health packs"),
                            (30, DOLLAR, 3000, "Use 30 health packs")]),
    ("Needlework", 10, "", [(5, DOLLAR, 1000, "Open 5 locks with the needle"),
                            (20, GOLD, 5, "Open 20 locks with the needle")]),
    ("Mind reader", 11, "", [(5, DOLLAR, 1000, "Guess 5 number codes"),
                             (20, GOLD, 5, "Guess 20 number codes")]),
    ("Keymaster", 12, "", [(5, DOLLAR, 1000, "Crack 5 password locks"),
                           (20, GOLD, 5, "Crack 20 password locks")]),
    ("Blackout", 13, "", [(3, DOLLAR, 1000, "Switch off 3 groups of cameras"),
                          (15, GOLD, 5, "Switch off 15 groups of cameras")]),
    ("Electrician", 14, "", [(5, DOLLAR, 1000, "Cut the right wire 5 times"),
                             (20, GOLD, 5, "Cut the right wire 20 times")]),
    ("Puzzler", 15, "", [(5, DOLLAR, 1000, "Solve 5 rotating-tile puzzles"),
                         (20, GOLD, 5, "Solve 20 rotating-tile puzzles")]),
    ("Veteran", 16, "", [(5, HONOR, 5, "Reach player level 5"),
                         (10, HONOR, 10, "Reach player level 10"),
                         (20, GOLD, 20, "Reach player level 20")]),
    ("Three stars", 17, "3", [(1, DOLLAR, 2000, "Raise one item to 3 stars"),
                              (3, GOLD, 10, "Raise three items to 3 stars")]),
    ("Five stars", 17, "5", [(1, GOLD, 20, "Raise one item to 5 stars")]),
    ("Tinkerer", 18, "", [(10, EXP, 300, "Upgrade equipment 10 times"),
                          (50, GOLD, 10, "Upgrade equipment 50 times")]),
]

# ---- sign-in: one row per day cell: (frame 1-4, reward type, count, backup type, backup count) ----
SIGN_IN_DAYS = [
    (1, DOLLAR, 300, None, None), (1, GOLD, 2, None, None), (2, EXP, 100, None, None),
    (2, GRENADE, 1, None, None), (3, BATON, 1, DOLLAR, 1500), (1, DOLLAR, 500, None, None),
    (1, HONOR, 2, None, None), (2, HEALTHPACK, 1, None, None), (2, EXP, 200, None, None),
    (4, GOLD, 5, None, None), (1, DOLLAR, 800, None, None), (2, MOLOTOV, 1, None, None),
    (2, HONOR, 3, None, None), (2, EXP, 300, None, None), (3, CAP, 1, GOLD, 5),
    (1, DOLLAR, 1000, None, None), (2, HEALTHPACK, 2, None, None), (3, GOLD, 5, None, None),
    (3, HONOR, 5, None, None), (4, PISTOL, 1, GOLD, 10),
]

# ---- raffle: six sets of ten slots in ring order: (level, frame, pay weight, free weight, pairs) ----
# Sets 1-3 are the dollar draw, 4-6 the gold-bar draw; the "S" slot is the lucky-value prize, and a
# levelled item falls back to its later pairs once owned.
RAFFLE_SETS = {
    1: [("A", 1, 30, 35, [(DOLLAR, 500)]), ("A", 2, 12, 12, [(GRENADE, 1)]),
        ("B", 2, 12, 10, [(EXP, 200)]), ("S", 4, 1, 0, [(FIRE_AXE, 1), (GOLD, 20), (DOLLAR, 5000)]),
        ("A", 1, 15, 15, [(DOLLAR, 800)]), ("B", 2, 10, 10, [(HEALTHPACK, 1)]),
        ("B", 3, 6, 5, [(HONOR, 3)]), ("C", 3, 4, 3, [(BATON, 1), (DOLLAR, 3000), (GOLD, 5)]),
        ("B", 2, 6, 7, [(DOLLAR, 1500)]), ("C", 3, 4, 3, [(GOLD, 5)])],
    2: [("A", 1, 30, 35, [(DOLLAR, 600)]), ("A", 2, 12, 12, [(MOLOTOV, 1)]),
        ("B", 2, 12, 10, [(EXP, 250)]), ("S", 4, 1, 0, [(CROSSBOW, 1), (GOLD, 25), (DOLLAR, 6000)]),
        ("A", 1, 15, 15, [(DOLLAR, 900)]), ("B", 2, 10, 10, [(BULLETS_A1, 1)]),
        ("B", 3, 6, 5, [(HONOR, 3)]), ("C", 3, 4, 3, [(CAP, 1), (DOLLAR, 3000), (GOLD, 5)]),
        ("B", 2, 6, 7, [(DOLLAR, 1500)]), ("C", 3, 4, 3, [(GOLD, 6)])],
    3: [("A", 1, 30, 35, [(DOLLAR, 700)]), ("A", 2, 12, 12, [(HEALTHPACK, 1)]),
        ("B", 2, 12, 10, [(EXP, 300)]), ("S", 4, 1, 0, [(BALLISTIC_VEST, 1), (GOLD, 25), (DOLLAR, 6000)]),
        ("A", 1, 15, 15, [(DOLLAR, 1000)]), ("B", 2, 10, 10, [(GRENADE, 1)]),
        ("B", 3, 6, 5, [(HONOR, 4)]), ("C", 3, 4, 3, [(PARKOUR_SHOES2, 1), (DOLLAR, 3500), (GOLD, 6)]),
        ("B", 2, 6, 7, [(DOLLAR, 2000)]), ("C", 3, 4, 3, [(GOLD, 8)])],
    4: [("A", 2, 30, 0, [(GOLD, 10)]), ("A", 1, 15, 0, [(DOLLAR, 3000)]),
        ("B", 3, 10, 0, [(HONOR, 8)]), ("S", 4, 1, 0, [(COMBAT_SMG, 1), (GOLD, 60), (DOLLAR, 20000)]),
        ("A", 2, 12, 0, [(GRENADE, 3)]), ("B", 3, 10, 0, [(EXP, 800)]),
        ("A", 2, 10, 0, [(HEALTHPACK, 3)]), ("C", 3, 5, 0, [(PISTOL, 1), (GOLD, 30), (DOLLAR, 8000)]),
        ("B", 3, 5, 0, [(GOLD, 25)]), ("C", 4, 2, 0, [(DOLLAR, 10000)])],
    5: [("A", 2, 30, 0, [(GOLD, 12)]), ("A", 1, 15, 0, [(DOLLAR, 3500)]),
        ("B", 3, 10, 0, [(HONOR, 8)]), ("S", 4, 1, 0, [(FIRE_AXE, 1), (GOLD, 60), (DOLLAR, 20000)]),
        ("A", 2, 12, 0, [(MOLOTOV, 3)]), ("B", 3, 10, 0, [(EXP, 900)]),
        ("A", 2, 10, 0, [(BULLETS_A1, 3)]), ("C", 3, 5, 0, [(BALLISTIC_VEST, 1), (GOLD, 30), (DOLLAR, 8000)]),
        ("B", 3, 5, 0, [(GOLD, 25)]), ("C", 4, 2, 0, [(DOLLAR, 12000)])],
    6: [("A", 2, 30, 0, [(GOLD, 15)]), ("A", 1, 15, 0, [(DOLLAR, 4000)]),
        ("B", 3, 10, 0, [(HONOR, 10)]), ("S", 4, 1, 0, [(CROSSBOW, 1), (GOLD, 70), (DOLLAR, 25000)]),
        ("A", 2, 12, 0, [(GRENADE, 3)]), ("B", 3, 10, 0, [(EXP, 1000)]),
        ("A", 2, 10, 0, [(HEALTHPACK, 3)]), ("C", 3, 5, 0, [(PARKOUR_SHOES2, 1), (GOLD, 30), (DOLLAR, 9000)]),
        ("B", 3, 5, 0, [(GOLD, 30)]), ("C", 4, 2, 0, [(DOLLAR, 15000)])],
}


def field(v):
    return "" if v is None else str(v)


def write_table(name, rows):
    path = os.path.join(ROOT, "Data", "QDX_TableData", name + ".txt")
    with open(path, "w", newline="\n") as f:
        for row in rows:
            f.write(">".join(field(v) for v in row) + "\n")


def tables():
    write_table("DailyTaskTable", [
        (i + 1, -1, name, desc, kind, level, target, rtype, item, count)
        for i, (name, desc, kind, level, target, rtype, item, count) in enumerate(DAILY_TASKS)])
    rows = []
    for name, kind, level, links in ACHIEVEMENT_CHAINS:
        previous = -1
        for k, (target, rtype, count, desc) in enumerate(links):
            row_id = len(rows) + 1
            rows.append((row_id, previous, "%s %d" % (name, k + 1), desc, kind, level, target, rtype, count))
            previous = row_id
    write_table("AchievementDataTable", rows)
    write_table("SignInTable", [(i + 1, frame, rtype, count, btype, bcount)
                                for i, (frame, rtype, count, btype, bcount) in enumerate(SIGN_IN_DAYS)])
    rows = []
    for group in sorted(RAFFLE_SETS):
        slots = RAFFLE_SETS[group]
        assert len(slots) == 10 and sum(1 for s in slots if s[0] == "S") == 1
        for level, frame, pay, free, pairs in slots:
            cells = []
            for k in range(3):
                cells += list(pairs[k]) if k < len(pairs) else [None, None]
            # A missing third pair leaves field 10 empty and field 11 out.
            while len(cells) > 5 and cells[-1] is None:
                cells.pop()
            rows.append(tuple([len(rows) + 1, group, level, frame, pay, free] + cells))
    write_table("RaffleTable", rows)


# ---- widget trees ----

# Not the shared node: these templates give every node a transform, after its "active".
def node(name, pos=(0, 0), components=(), children=(), active=True, scale=None, tag=None):
    n = {"name": name}
    if tag:
        n["tag"] = tag  # "Overlay": meant to lie over the rest of the widget it belongs to
    if not active:
        n["active"] = False
    t = {"position": [pos[0], pos[1], 0]}
    if scale is not None:
        t["scale"] = [scale, scale, 1]
    n["transform"] = t
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def tab_button(name, title, pos):
    return node(name, pos, [sprite("yeQianB", 130, 56, 3, True), TOUCH], [
        # At the size the longest title ("LUCKY DRAW") fits on one line, so the four read alike.
        node("Label", (0, 0), [dict(label(title, 14, 104, 30, 4), effect="Outline")]),  # inside the rim
        node("SpriteHintFlag", (56, 20), [sprite("tiShiDian", 20, 20, 5)]),
    ])


def scroll_list(pos, size, cell_w, cell_h, per_line, depth):
    # The scroll view rests at its parent's origin and clips around `pos`, so its own position is
    # the distance scrolled.
    w, h = size
    x, y = pos
    return node("ScrollView", (0, 0), [
        {"type": "UIPanel", "depth": depth, "clipping": "SoftClip", "clipRegion": [x, y, w, h],
         "clipSoftness": [4, 4]},
        {"type": "UIScrollView", "movement": "Vertical", "dragEffect": "MomentumAndSpring",
         "disableDragIfFits": True},
    ], [node("Grid", (x - w / 2 + cell_w / 2, y + h / 2 - cell_h / 2), [
        # A list is one column; a calendar fills rows of `per_line` cells.
        {"type": "UIGrid", "arrangement": "Horizontal" if per_line > 1 else "Vertical", "sorting": "None",
         "pivot": "TopLeft", "maxPerLine": per_line if per_line > 1 else 0, "cellWidth": cell_w,
         "cellHeight": cell_h, "hideInactive": False},
    ])])


def tab_frame():
    return node("SpriteTabBG", (40, -20), [sprite("panel_bg", 600, 400, 1, True)])


def reward_panel():
    left = node("ContainerLeft", (0, 0), [], [
        # Worded like every other screen's way back: the bare icon reads as an empty square.
        ui_button("ContainerBackBtn", (-340, 208), 96, 40, "BACK", 6, "button_bg", 18, inset=(12, 8)),
        node("SpriteVideoAd", (-330, -185), [sprite("ShiPinGuangGao_MeiJin", 96, 56, 6), TOUCH]),
    ])
    tabs = [
        tab_button("SpriteDailyTask", "DAILY", (-330, 110)),
        tab_button("SpriteAchievement", "ACHIEVE", (-330, 45)),
        tab_button("SpriteLuckyDraw", "LUCKY DRAW", (-330, -20)),
        tab_button("SpriteSignin", "SIGN IN", (-330, -85)),
    ]
    daily = node("DailyTaskWidget", (0, 0), [{"type": "UIWidget", "width": 2, "height": 2},
                                             {"type": "DailyTaskUI"}], [
        tab_frame(), scroll_list((40, -20), (580, 380), 560, 64, 1, 13)])
    achieve = node("ContainerAchievement", (0, 0), [{"type": "UIWidget", "width": 2, "height": 2},
                                                   {"type": "AchievementUI"}], [
        tab_frame(), scroll_list((40, -20), (580, 380), 560, 64, 1, 14)])
    raffle = node("RaffleWidget", (0, 0), [{"type": "UIWidget", "width": 2, "height": 2},
                                           {"type": "RaffleUI"}], [
        tab_frame(),
        # The prize grid's frame ends under the mode bar, so the mode buttons' titles stay off its rim.
        node("SpriteBgDownFrame", (42, -14), [sprite("frame_bg", 560, 284, 2, True),
                                             {"type": "TweenAlpha", "from": 1, "to": 0.7, "duration": 1.2,
                                              "style": "PingPong"}]),
        node("SpriteBgTopFrame", (42, 150), [sprite("tab_bg", 560, 44, 2, True),
                                             {"type": "TweenAlpha", "from": 1, "to": 0.6, "duration": 1.0,
                                              "style": "PingPong"}]),
        node("SpriteDollar", (-120, 150), [sprite("yeQianA", 120, 40, 4, True), TOUCH], [
            node("Icon", (-36, 0), [sprite("ZhuJieMian_MeiYuan", 26, 26, 5)]),
            node("Label", (14, 0), [label("DOLLAR", 16, 70, 24, 5)])]),
        node("SpriteDiamond", (20, 150), [sprite("yeQianB", 120, 40, 4, True), TOUCH], [
            node("Icon", (-36, 0), [sprite("ZhuJieMian_ZuanShi", 26, 26, 5)]),
            node("Label", (14, 0), [label("GEM", 16, 70, 24, 5)])]),
        node("SpriteBtnSelectedLight", (-120, 128), [sprite("bar_fill", 110, 6, 5)]),
        node("SpriteRaffleUnit", (200, 150), [sprite("chouJiang_meiYuanTiSheng", 60, 36, 4)]),
        # Under the prize grid, clear of its frame.
        node("LabelLuckvalue", (42, -176), [label("", 18, 260, 26, 4)]),
        # Its mark stands in for the prize until the first draw shows one.
        node("SpriteFrame", (-35, -6), [sprite("frame_bg", 96, 84, 6, True)], [
            node("LabelMark", (0, 0), [dict(label("?", 44, 80, 60, 7, color="ffd54f"), effect="Outline")])]),
        node("SpriteIcon", (-35, 0), [sprite("huoBi_meiYuan", 60, 60, 7)], active=False),
        node("LabelCount", (-35, -34), [label("", 16, 90, 22, 8)], active=False),
        node("SpriteStart", (120, -6), [sprite("button_bg", 120, 60, 6, True), TOUCH,
                                        {"type": "TweenScale", "from": [1, 1, 1], "to": [1.05, 1.05, 1],
                                         "duration": 0.6, "style": "PingPong"}], [
            # The price starts right of the currency icon, so "FREE" without the icon stays near the middle.
            node("SpriteIcon", (-40, 0), [sprite("ZhuJieMian_MeiYuan", 30, 30, 7)]),
            node("LabelCount", (18, 0), [label("", 20, 76, 28, 7, align="Left")])]),
        node("SpriteGlitterItem", (-190, 86), [sprite("tiShiDianQuan", 100, 90, 9)], active=False),
    ])
    signin = node("SignInWidget", (0, 0), [{"type": "UIWidget", "width": 2, "height": 2},
                                           {"type": "SignInUI"}], [
        tab_frame(),
        scroll_list((40, -8), (560, 360), 110, 90, 5, 15),
        node("SpriteSelectFlag", (0, 0), [sprite("tiShiDianQuan", 104, 86, 9)]),
        node("LabelCumulativeTimes", (40, -200), [label("", 18, 520, 26, 4)]),
    ])
    top = node("TopPanel", (0, 0), [{"type": "UIPanel", "depth": 30}], [
        node("EquipItemSprite", (0, 0), [sprite("huoBi_meiYuan", 48, 48, 1)])], active=False)
    down = node("ContainerDown", (0, 0), [], tabs + [daily, achieve, raffle, signin, top])

    def counter(name, icon, pos):
        return node(name, pos, [sprite("bar_bg", 150, 36, 6, True), TOUCH], [
            node("Icon", (-62, 0), [sprite(icon, 32, 32, 7)]),
            node("Label", (10, 0), [label("0", 20, 110, 28, 7)])])

    return node("RewardPanel", (0, 0), [{"type": "UIPanel", "depth": 12}, {"type": "RewardUI"}], [
        node("SpriteBG", (0, 0), [sprite("dim_bg", 1600, 960, 0, True)]),
        left, down,
        counter("ContainerBanknote", "ZhuJieMian_MeiYuan", (150, 210)),
        counter("ContainerDiamond", "ZhuJieMian_ZuanShi", (310, 210)),
    ])


def achievement_item():
    # The row's own collider lets a drag anywhere on it scroll the list.
    return node("ContainerAchievementItem", (0, 0), [sprite("frame_bg", 556, 60, 16, True), TOUCH,
                                                     {"type": "AchievementItemInfo"}], [
        # Up to the reward's icon, at the size the longest description fits, so the rows read alike.
        node("LabelDesc", (-120, 10), [label("", 15, 310, 24, 18, align="Left")]),
        node("LabelProcess", (-150, -14), [label("", 15, 250, 20, 18, color="FFE59F", align="Left")]),
        node("SpriteRewardIcon", (70, 0), [sprite("huoBi_meiYuan", 40, 40, 18)]),
        node("LabelRewardCount", (125, 0), [label("", 17, 70, 24, 18)]),
        node("SpriteBtnClaim", (225, 0), [sprite("AnNiuA", 96, 44, 18, True), TOUCH], [
            node("Label", (0, 0), [dict(label("CLAIM", 17, 84, 24, 19), effect="Outline")])]),
        node("SpriteClaimedFlag", (225, 0), [sprite("equipped", 60, 40, 19)], active=False),
    ])


def signin_item():
    return node("SignInItem", (0, 0), [touch(autoFit=False, size=[96, 84]),
                                       {"type": "SigninItem"}], [
        node("SpriteBGFrame", (0, 0), [sprite("daoJuPinZhi_baiSe", 96, 84, 20)]),
        # A little under the listed size, so the widest reward (the baton) stays inside its cell.
        node("SpriteTypeIcon", (0, 6), [sprite("huoBi_meiYuan", 48, 48, 21)], scale=0.85),
        node("LabelCount", (0, -28), [dict(label("", 16, 88, 22, 22), effect="Outline")]),
        node("SpriteBlackShell", (0, 0), [sprite("dim_bg", 96, 84, 23, True)], active=False, tag="Overlay"),
        node("SpriteClaimFlag", (24, 22), [sprite("equipped", 40, 30, 24)], active=False),
    ])


def raffle_sub_item():
    return node("RaffleSubItem", (0, 0), [touch(autoFit=False, size=[96, 84]),
                                          {"type": "RaffleSubItem"}], [
        node("SpriteBGFrame", (0, 0), [sprite("daoJuPinZhi_baiSe", 96, 84, 5)]),
        # At three quarters of the listed size, so the widest prize stays inside its frame.
        node("SpriteIcon", (0, 8), [sprite("huoBi_meiYuan", 48, 48, 6)], scale=0.75),
        node("LabelCount", (0, -28), [dict(label("", 16, 88, 22, 7), effect="Outline")]),
    ])


def video_ad_panel():
    return node("VideoAdRewardPanel", (0, 0), [{"type": "UIPanel", "depth": 45}, {"type": "VideoAdRewardUI"}], [
        node("SpriteBG", (0, 0), [sprite("dim_bg", 1600, 960, 0, True)]),
        node("SpriteFrame", (0, 0), [sprite("panel_bg", 360, 260, 1, True)]),
        node("LabelTitle", (0, 95), [label("VIDEO BONUS", 24, 300, 32, 2)]),
        node("SpriteIcon", (0, 20), [sprite("dollar2", 130, 78, 2)]),
        node("LabelContent", (0, -40), [label("", 26, 200, 34, 2)]),
        node("SpriteOK", (0, -95), [sprite("button_bg", 140, 48, 2, True), TOUCH], [
            node("Label", (0, 0), [label("OK", 22, 120, 30, 3)])]),
        node("SpriteClose", (160, 110), [sprite("icon_close", 44, 44, 3), TOUCH]),
    ])


def write_template(name, tree):
    root = layered(tree)
    ordered = {"name": root.pop("name"), "layer": root.pop("layer")}
    ordered.update(root)
    write_json("UI/" + name, ordered)


def templates():
    write_template("RewardPanel", reward_panel())
    write_template("ContainerAchievementItem", achievement_item())
    write_template("SignInItem", signin_item())
    write_template("RaffleSubItem", raffle_sub_item())
    write_template("VideoAdRewardPanel", video_ad_panel())


if __name__ == "__main__":
    tables()
    templates()

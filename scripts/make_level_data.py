#!/usr/bin/env python3
"""Writes the story levels, the survival layout and the rows they need from scripts/levels.txt:

  resources/Data/QDX_LevelData/Level_group_C_L.txt       one NPC group per line
  resources/Data/QDX_LevelData/Level_display_C_L_S.txt   born points, group layouts, step records
  resources/Data/QDX_LevelData/Level_door_C_L.txt        the door records of every step
  resources/Data/QDX_TableData/SessionDataTable.txt      the conversations
  resources/Data/QDX_TableData/LevelInfoTable.txt        the scene count of each level (column 2)
  resources/Data/QDX_TableData/EnemyDataTable.txt        every enemy row, by scripts/make_enemy_table.py
  tests/app/levels/story_NN.txt, survival.txt            a headless play-through of each level

The source is a list of lines (# starts a comment); see the head of scripts/levels.txt for the
words. Points are x:z or x:y:z. Standard library only. Run from anywhere:
python3 scripts/make_level_data.py
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_enemy_table  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, "..", "resources")
LEVEL_DIR = os.path.join(RES, "Data", "QDX_LevelData")
TABLE_DIR = os.path.join(RES, "Data", "QDX_TableData")
PLAY_DIR = os.path.join(HERE, "..", "tests", "app", "levels")

# Every door trigger of the level scenes: id -> (target scene, door there); None leads nowhere.
# Interior doors that anyone opens by walking up (the guard post, the archive rooms) are absent:
# their triggers keep the scene's own settings.
DOORS = {
    "prison": {1: ("passageZ", 1), 3: None},
    "passageZ": {1: ("prison", 1), 2: ("playground", 1)},
    "playground": {1: ("passageZ", 2), 2: ("warehouse", 1), 3: ("passageU", 1)},
    "warehouse": {1: ("playground", 2), 2: ("passageL", 1)},
    "passageU": {1: ("playground", 3), 2: ("restroom", 1)},
    "restroom": {1: ("passageU", 2), 2: ("passageR", 1)},
    "passageL": {1: ("warehouse", 2), 2: ("passageR", 3)},
    "passageR": {1: ("restroom", 2), 2: ("office", 1), 3: ("passageL", 2)},
    "office": {1: ("passageR", 2), 2: ("passageT", 1)},
    "passageT": {1: ("office", 2), 2: ("archives", 1)},
    "archives": {1: ("passageT", 2)},
}

TASKS = {"reach": (1, 0), "kill": (2, 1), "talk": (3, 2), "game": (4, 1), "door": (13, 1), "doorgame": (14, 2),
         "brakegame": (15, 1), "monitorgame": (16, 1), "cabtool": (17, 3), "cabprop": (18, 4)}
ITEMS = {"brake": (5, 0), "monitor": (6, 4), "heal": (7, 1), "key": (8, 0), "card": (8, 0), "map": (8, 0),
         "melee": (9, 2), "ranged": (10, 4), "prop": (11, 2), "money": (12, 2)}
TOOL = {"key": "1", "card": "2", "map": "3"}

# NPC model by enemy kind (id // 100): guards and police wear the uniform, prisoners take turns among
# the three prisoner models, the doctor is the doctor.
UNIFORM, DOCTOR = 0, 4
PRISONER_KINDS = (4, 5)


def num(v):
    v = float(v)
    if v >= 0:
        v = math.floor(v * 1000 + 0.5) / 1000
    else:
        v = math.ceil(v * 1000) / 1000
    return str(int(v)) if v == int(v) else repr(v)


def vec(v):
    return "".join(num(x) + "," for x in v)


class SourceError(Exception):
    pass


def point(tok):
    parts = tok.split(":")
    try:
        vals = [float(p) for p in parts]
    except ValueError:
        raise SourceError("bad point " + tok)
    if len(vals) == 2:
        return (vals[0], 0.0, vals[1])
    if len(vals) == 3:
        return tuple(vals)
    raise SourceError("bad point " + tok)


def yaw_of(tok):
    return (0.0, float(tok), 0.0)


class Step:
    def __init__(self, scene):
        self.scene = scene
        self.born = []
        self.groups = []
        self.tasks = []   # (act, content, pos)
        self.items = []   # (id, act, content, pos, facing)
        self.doors = {}   # door id -> (state, lock)
        self.next_item = 101
        self.last_brake = None
        self.task_words = []  # (word, args) of each main task, for the play-through
        self.downed = set()   # groups the play-through has killed so far
        self.loud = False     # whether it has fought in the step yet


class Level:
    def __init__(self, chapter, level):
        self.chapter, self.level = chapter, level
        self.steps = []
        self.title = ""


def members_for(kind, ids, pts, face, states, models):
    n = len(ids)
    out = []
    if kind == "B":
        spots = [pts[i % len(pts)] for i in range(n)]
    elif kind == "A":
        x, y, z = pts[0]
        spots = [(x + 0.9 * (i - (n - 1) / 2), y, z) for i in range(n)]
    else:
        cx = sum(p[0] for p in pts) / len(pts)
        cz = sum(p[2] for p in pts) / len(pts)
        cy = pts[0][1]
        ring = [(0, 0), (0.9, 0), (-0.9, 0), (0, 0.9), (0, -0.9), (0.9, 0.9)]
        spots = [(cx + ring[i % 6][0], cy, cz + ring[i % 6][1]) for i in range(n)]
    prisoner = 0
    for i, eid in enumerate(ids):
        kind_no = eid // 100
        if models:
            model = models[i % len(models)]
        elif kind_no in PRISONER_KINDS:
            model = 1 + prisoner % 3
            prisoner += 1
        elif kind_no == 7:
            model = DOCTOR
        else:
            model = UNIFORM
        out.append((spots[i], (0.0, face[i % len(face)], 0.0), model, states[i % len(states)]))
    return out


def parse(path):
    levels, convs = [], []
    lv = st = None
    with open(path) as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            try:
                words = line.split()
                head = words[0]
                if head == "conv":
                    convs.append((int(words[1]), line.split(None, 2)[2]))
                    continue
                if head == "level":
                    lv = Level(int(words[1]), int(words[2]))
                    lv.title = " ".join(words[3:])
                    levels.append(lv)
                    st = None
                    continue
                if lv is None:
                    raise SourceError("no level")
                if head == "step":
                    st = Step(words[1])
                    if st.scene not in DOORS:
                        raise SourceError("unknown scene " + st.scene)
                    lv.steps.append(st)
                    continue
                if st is None:
                    raise SourceError("no step")
                opts = dict(w.split("=", 1) for w in words[1:] if "=" in w)
                args = [w for w in words[1:] if "=" not in w]
                side = head == "side"
                is_task = head in ("task", "side")
                if is_task:
                    head, args = args[0], args[1:]
                    if head not in TASKS:
                        raise SourceError("unknown task " + head)
                if is_task:
                    act, n = TASKS[head]
                    content = args[:n]
                    pos = point(args[n])
                    if head == "brakegame":
                        if st.last_brake is None:
                            raise SourceError("brakegame before its brake")
                        content = content + [str(st.last_brake)]
                    text = "_".join(content)
                    if side:
                        st.items.append((st.next_item, act, text, pos, (0.0, 0.0, 0.0)))
                        st.next_item += 1
                    else:
                        st.tasks.append((act, text, pos))
                        st.task_words.append((head, args))
                elif head == "born":
                    st.born.append((point(args[0]), yaw_of(args[1] if len(args) > 1 else 0)))
                elif head == "door":
                    st.doors[int(args[0])] = (int(args[1]), int(opts.get("lock", 0)))
                elif head == "group":
                    gid, kind, ids = int(args[0]), args[1], [int(x) for x in args[2].split(",")]
                    if kind not in ("A", "B", "C"):
                        raise SourceError("group kind " + kind)
                    pts = [point(p) for p in args[3].split("/")]
                    face = [float(x) for x in opts.get("face", "0").split(",")]
                    states = [int(x) for x in opts.get("state", "1").split(",")]
                    models = [int(x) for x in opts["model"].split(",")] if "model" in opts else None
                    at = point(opts["at"]) if "at" in opts else pts[0]
                    st.groups.append(dict(
                        id=gid, kind=kind, ids=ids, pts=pts, at=at,
                        speed=float(opts.get("speed", 1.5)), pause=int(opts.get("pause", 30)),
                        reborn=int(opts.get("reborn", 0)), mission=int(opts.get("mission", 0)),
                        camp=int(opts.get("camp", 2)),
                        members=members_for(kind, ids, pts, face, states, models)))
                elif head in ITEMS:
                    act, n = ITEMS[head]
                    content = TOOL[head] if head in TOOL else "_".join(args[:n])
                    pos = point(args[n])
                    facing = yaw_of(args[n + 1]) if len(args) > n + 1 else (0.0, 0.0, 0.0)
                    if head == "brake":
                        st.last_brake = st.next_item
                    st.items.append((st.next_item, act, content, pos, facing))
                    st.next_item += 1
                else:
                    raise SourceError("unknown word " + head)
            except (SourceError, ValueError, IndexError, KeyError) as e:
                sys.exit("%s:%d: %s" % (path, lineno, e))
    return levels, convs


def door_records(lv):
    scenes = [s.scene for s in lv.steps]
    lines = []
    for st in lv.steps:
        task_doors = set()
        for act, content, _ in st.tasks:
            if act == 13:
                task_doors.add(int(content))
            elif act == 14:
                task_doors.add(int(content.split("_")[1]))
        ids = sorted(set(DOORS[st.scene]) | set(st.doors))
        for did in ids:
            lead = DOORS[st.scene].get(did)
            if did in st.doors:
                state, lock = st.doors[did]
            else:
                usable = lead is not None and lead[0] in scenes and did not in task_doors
                state, lock = (1 if usable else 0), 0
            if lead is None or (state in (0, 3) and lead[0] not in scenes):
                target, todoor = "", "_0"
            else:
                target, todoor = lead[0], "%s_%d" % lead
            lines.append(">".join(["door", "%s_%d" % (st.scene, did), str(state), target, todoor, str(lock)]))
    return lines


def write(folder, name, text):
    with open(os.path.join(folder, name + ".txt"), "w", newline="\n") as f:
        f.write(text)


def write_level(lv):
    group_lines = []
    for s, st in enumerate(lv.steps, 1):
        # The group file names the steps: a scene without a group line would be no step.
        if not st.groups:
            sys.exit("level %d %d: step %s has no group" % (lv.chapter, lv.level, st.scene))
        display = "".join(vec(p) + vec(e)[:-1] + "|" for p, e in st.born) + "]"
        counters = {}
        for g in st.groups:
            group_lines.append(">".join([st.scene, str(g["id"]), num(g["speed"]), str(g["pause"]), str(g["reborn"]),
                                         str(g["mission"]), str(g["camp"]), str(len(g["ids"]))] +
                                        [str(i) for i in g["ids"]]))
            counter = counters.get(g["kind"], 0)
            counters[g["kind"]] = counter + 1
            chars = "".join(vec(p) + vec(e) + "%d,%d," % (m, r) + "/" for p, e, m, r in g["members"])
            display += "%s|%d|%d|%s%s|%s|%s|]" % (g["kind"], counter, g["id"], vec(g["at"]), vec((0, 0, 0)),
                                                 "".join(vec(p) for p in g["pts"]), chars)
        for tid, (act, content, pos) in enumerate(st.tasks, 1):
            display += "prefixStepData,%d,%d,%s,%s]" % (tid, act, content, vec(pos))
        for (rid, act, content, pos, facing) in st.items:
            display += "prefixStepData,%d,%d,%s,%s%s]" % (rid, act, content, vec(pos), vec(facing))
        write(LEVEL_DIR, "Level_display_%d_%d_%d" % (lv.chapter, lv.level, s), display)
    write(LEVEL_DIR, "Level_group_%d_%d" % (lv.chapter, lv.level), "\n".join(group_lines) + "\n")
    write(LEVEL_DIR, "Level_door_%d_%d" % (lv.chapter, lv.level), "\n".join(door_records(lv)) + "\n")


def conversation_rows(convs):
    rows = []
    for cid, text in convs:
        lines = [t.strip() for t in text.split("|")]
        for i, t in enumerate(lines):
            who, words = t.split(":", 1)
            me = cid if i == 0 else cid * 100 + i
            nxt = cid * 100 + i + 1 if i + 1 < len(lines) else 0
            rows.append("%d>%s>%d>%d" % (me, words.strip(), 1 if who == "p" else 0, nxt))
    return rows


def patch_tables(levels):
    make_enemy_table.write_table()  # the enemy rows and the police row the story alarms bring
    path = os.path.join(TABLE_DIR, "LevelInfoTable.txt")
    rows = open(path).read().split("\n")
    counts = {lv.level: len(lv.steps) for lv in levels if lv.chapter == 1}
    for i, r in enumerate(rows):
        f = r.split(">")
        if len(f) > 2 and f[0].isdigit() and int(f[0]) in counts:
            f[2] = str(counts[int(f[0])])
            rows[i] = ">".join(f)
    write(TABLE_DIR, "LevelInfoTable", "\n".join(rows))


# ---------------------------------------------------------------------------------------------------
# Play-throughs: what a player does for each task, as script lines for the headless game.

PLAY_HEAD = """# Story level %d, %s: played through from the start as a player would. Written by
# scripts/make_level_data.py from scripts/levels.txt; tests/app/PlayThroughTest.cpp runs it.
tap UIRoot/PrivacyPanel/BtnAccept
until probe level_state eu_running 20
wait 1.5
"""
HINT_LEVELS = (4, 7)  # the surveillance camera; sneaking past fights
# Play-throughs the game cannot finish yet wait in tests/app/levels/waiting/ with the reason on top:
# in the levels with fights not yet won the player, taking on one foe at a time with the attack
# button, still loses.
PLAY_BLOCKED = {}
FIGHTS_WON = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}
# PLAY_TRY_ALL=1 writes every play-through where CI runs it, to see which ones pass now.
TRY_ALL = os.environ.get("PLAY_TRY_ALL") == "1"
SURVIVAL_HEAD = """# A survival run, held for a minute: it starts in any of the run's scenes, at any of its born
# points. The player takes on the nearest foe the radar shows, one after another, until none is left
# in the scene, meets the groups again when they come back, and holds out the rest of the minute.
# Written by scripts/make_level_data.py; tests/app/PlayThroughTest.cpp runs it.
tap UIRoot/PrivacyPanel/BtnAccept
until probe level_state eu_running 20
expect probe level_mode eu_survive_level
"""
SURVIVAL_MINUTE = 60  # game seconds the run must last
SURVIVAL_REACH = 60  # metres: any foe in the scene


def survival_play():
    lines = ["wait 1.5",
             "fight 40 %d" % SURVIVAL_REACH, "until probe groups_killed >0 5",
             "# The groups come back after their reborn time.",
             "until probe level_time >28 40",
             "fight 40 %d" % SURVIVAL_REACH,
             "until probe level_time >45 40",
             "fight 40 %d" % SURVIVAL_REACH,
             "until probe level_time >%d %d" % (SURVIVAL_MINUTE, SURVIVAL_MINUTE),
             "expect probe level_state eu_running", "expect probe player alive", "expect probe groups_killed >1",
             "# Then he stops fighting: up to the nearest foe, one blow to draw it, and he stands there until",
             "# he is killed, which a weak foe can take many minutes over. The run ends on its result",
             "# screen, whose first frame saves the high score.",
             "goto foe 60", "tap BtnAttack", "until probe player dead 1800",
             "until probe top_screen eu_success_ui 30", "wait 1", "expect pref SurviveModeHighScore >0",
             ""]
    return SURVIVAL_HEAD + "\n".join(lines)


MINI_GAMES = {"game", "doorgame", "brakegame", "monitorgame", "cabtool", "cabprop"}
# In the last levels the player uses his prop buttons: a new player's loadout holds three grenades
# in its first slot and three medkits in its second, and the level's props (cabinet props, pick-ups
# walked over) add to them. He heals before each fight after the first (at full health a tap uses
# none) and throws a grenade into a group that stands together before he fights it, while he has
# props left: a tap on an empty slot would offer to buy more.
PROP_LEVELS = {25, 28, 29, 30}
PROPS_AT_START = {"501": 3, "521": 3}
PROP_BUTTONS = {"501": "BtnTool1", "521": "BtnTool2"}
GRENADE, MEDKIT = "501", "521"
GRENADE_FROM = 7.0  # metres from the group where he throws: out of its sight, within the throw's aim


def use_prop(props, prop, lines):
    # The last medkit is left to `fight`, which heals when health runs low and may have used some: a
    # tap on a slot it emptied would offer to buy more.
    if props.get(prop, 0) > (1 if prop == MEDKIT else 0):
        props[prop] -= 1
        lines += ["tap %s" % PROP_BUTTONS[prop], "wait %s" % ("3" if prop == GRENADE else "1")]


def play_where(pos):
    return "%s %s" % (num(pos[0]), num(pos[2]))


def play_fight(lines, reach=None):
    # Up to the nearest foe and swinging, foe after foe, until none is near or after the player.
    lines += ["fight 60" if reach is None else "fight 60 %s" % num(reach)]


def heal_up(st, healed):
    # Walks over the step's medkits not yet taken; the last entry is where the player ends up.
    lines, at = [], None
    for (rid, act, content, pos, facing) in st.items:
        if act == 7 and rid not in healed:
            healed.add(rid)
            lines += ["goto %s 40" % play_where(pos), "wait 0.5"]
            at = pos
    return lines + [at]


def throw_spot(here, middle):
    # Where the player stops to throw into a group: GRENADE_FROM short of its middle, or where he is.
    dx, dz = here[0] - middle[0], here[2] - middle[2]
    d = math.hypot(dx, dz)
    return here if d <= GRENADE_FROM else (middle[0] + dx / d * GRENADE_FROM, 0.0, middle[2] + dz / d * GRENADE_FROM)


def area_middle(group):
    pts = group["pts"]
    return (sum(p[0] for p in pts) / len(pts), 0.0, sum(p[2] for p in pts) / len(pts))


CONSOLE_GUARD_REACH = 4  # metres within which a guard is fought before a camera console
SNEAK_BACK = 2.4     # metres behind a guard where the player takes the offered kill, outside the task's wake range
SNEAK_ALONE = 8.0    # metres to the nearest other member for a guard to count as alone
SNEAK_UNAWARE = 120  # degrees off his facing at least that the player must come from


def flat_angle(yaw, dx, dz):
    # Degrees between a facing of yaw degrees and the flat direction (dx, dz).
    d = math.hypot(dx, dz)
    if d < 1e-6:
        return 0.0
    c = (math.sin(math.radians(yaw)) * dx + math.cos(math.radians(yaw)) * dz) / d
    return math.degrees(math.acos(max(-1.0, min(1.0, c))))


def off_segment(a, b, p):
    # Distance across the ground from p to the segment a-b.
    ax, az, bx, bz = a[0], a[2], b[0], b[2]
    l2 = (bx - ax) ** 2 + (bz - az) ** 2
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((p[0] - ax) * (bx - ax) + (p[2] - az) * (bz - az)) / l2))
    return math.hypot(ax + t * (bx - ax) - p[0], az + t * (bz - az) - p[2])


def play_sneaks(st, group, here, task_pos, lines):
    """Sneak kills on the standing guards of the group who are alone and have their backs to the player,
    while no fight in the step has alarmed them: he squats, creeps up behind each, takes the kill on the
    action button and stands up after. Returns the spots of the members left to fight (None: all of a
    group that does not stand) and where the player is."""
    members = [(m[0], m[1][1], m[3]) for m in group["members"]]
    # Where the step's other living NPCs stand or walk: the nearest one is the one offered.
    others = [p for g in st.groups if g is not group and g["id"] not in st.downed
              for p in [m[0] for m in g["members"]] + g["pts"]]
    taken = []
    # The game puts a standing group's members on its points in a random order: a guard is only
    # known by his spot when every member would face and stand there alike.
    alike = len({(yaw, state) for _, yaw, state in members}) == 1 and len(group["pts"]) == len(members)
    for spot, yaw, state in members if group["kind"] == "B" and alike and not st.loud else []:
        if state not in (1, 9):  # standing, not sitting, lying or scared
            continue
        near = others + [o for o, _, _ in members if o is not spot and o not in taken]
        if any(math.hypot(o[0] - spot[0], o[2] - spot[2]) < SNEAK_ALONE for o in near):
            continue
        if flat_angle(yaw, here[0] - spot[0], here[2] - spot[2]) < SNEAK_UNAWARE:
            continue
        f = (math.sin(math.radians(yaw)), math.cos(math.radians(yaw)))
        behind = (spot[0] - f[0] * SNEAK_BACK, 0.0, spot[2] - f[1] * SNEAK_BACK)
        # The group wakes when the player comes within 1.73 of the task's place: not on the way.
        if off_segment(here, behind, task_pos) < 1.9:
            continue
        if not taken:
            lines += ["tap SpriteMoveType", "wait 0.5"]
        lines += ["goto %s 60" % play_where(behind), "until probe hud_action eu_act_sneak 3", "tap BtnAction",
                  "wait 1", "until probe camera_driver orbit 8", "wait 0.5"]
        taken.append(spot)
        here = (spot[0] - f[0] * 0.89, 0.0, spot[2] - f[1] * 0.89)  # where the kill leaves him
    if taken:
        lines += ["tap SpriteMoveType", "wait 0.5"]  # on his feet again
    left = [spot for spot, _, _ in members if spot not in taken] if group["kind"] == "B" else None
    st.downed.add(group["id"])
    st.loud = st.loud or left is None or bool(left)
    return (left if taken else None), here


def play_level(lv, convs):
    lengths = {cid: len(text.split("|")) for cid, text in convs}
    lines = [PLAY_HEAD % (lv.level, lv.title)]
    here = lv.steps[0].born[0][0]
    fought = False
    props = dict(PROPS_AT_START) if lv.level in PROP_LEVELS else {}
    if lv.level in HINT_LEVELS:  # the level's one-off hint: read it, tap it away
        lines += ["wait 1", "tap UIRoot/TutorialPanel(Clone)/SpriteBg", "wait 1",
                  "expect inactive UIRoot/TutorialPanel(Clone)/SpriteBg"]
    for i, st in enumerate(lv.steps):
        healed = set()
        lines.append("# step %d: %s" % (i + 1, st.scene))
        for (rid, act, content, pos, facing) in st.items:
            if act in (8, 9):  # a tool the doors ask for, a club or knife to fight with
                lines += ["goto %s 40" % play_where(pos), "wait 0.5"]
                here = pos
            elif act == 11 and content.split("_")[0] in props:
                lines += ["goto %s 40" % play_where(pos), "wait 0.5"]
                props[content.split("_")[0]] += int(content.split("_")[1])
                here = pos
        left = len(st.tasks)
        for n, ((act, content, pos), (word, args)) in enumerate(zip(st.tasks, st.task_words), 1):
            last = n == len(st.tasks)
            if pos[1] > 0.5:  # an upper floor: walk to the task's marker, which stands on it
                marker = "Effect_zhanDouBiaoJi(Clone)" if word == "kill" else "PosFlag(Clone)"
                if word == "kill" and fought:
                    use_prop(props, MEDKIT, lines)
                lines += ["goto %s 60" % marker, "wait 0.5"]
                if word == "kill":
                    play_fight(lines)
                else:  # foes that came after the player up there are fought off first
                    lines += ["fight 60 0", "goto %s 60" % marker, "wait 0.5"]
            elif word == "kill":
                # One foe at a time: up to each guard of a standing group in turn, else to the group.
                if fought:  # hurt from the fights before: the step's medkit first
                    lines += heal_up(st, healed)
                    here = lines.pop() or here
                    use_prop(props, MEDKIT, lines)
                group = next(g for g in st.groups if g["id"] == int(args[0]))
                spots = [m[0] for m in group["members"]] if group["kind"] == "B" else [pos]
                left_to_fight, here = play_sneaks(st, group, here, pos, lines)
                if left_to_fight is not None:
                    spots = left_to_fight
                if group["kind"] == "C" and len(group["ids"]) > 1 and props.get(GRENADE):
                    here = throw_spot(here, area_middle(group))
                    lines += ["goto %s 40" % play_where(here), "wait 0.5"]
                    use_prop(props, GRENADE, lines)
                for spot in spots:
                    # The fight walks up to them: a goto would be stopped by the first foe that comes.
                    reach = max(10, math.hypot(spot[0] - here[0], spot[2] - here[2]) + 3)
                    play_fight(lines, reach)
                    here = spot
                # The task counts the group's fall once the player has stood on its marker.
                lines += ["goto %s 40" % play_where(pos), "wait 0.5"]
                play_fight(lines)
            else:
                lines += ["goto %s 40" % play_where(pos), "wait 0.5"]
                # Foes that came after the player on the way are fought off first, then back to it.
                lines += ["fight 60 0", "goto %s 40" % play_where(pos), "wait 0.5"]
            here = pos
            if word == "kill":
                fought = True
                lines += heal_up(st, healed)
                here = lines.pop() or here
            elif word == "talk":
                lines += ["tap BtnAction", "wait 1"]
                for _ in range(lengths[int(args[1])]):
                    lines += ["tap ClickArea", "wait 1"]
            elif word in MINI_GAMES:
                # The brake box is worked first; the picture puzzle is played piece by piece, every
                # other game is won by paying for its skip; then the display is back on top.
                win = "puzzle 80" if args[0] == "1" else "tap SpriteSkipBtn"
                if args[0] == "1":  # a guard who walks up meanwhile is fought first: the puzzle has no skip
                    back = "goto PosFlag(Clone) 60" if pos[1] > 0.5 else "goto %s 40" % play_where(pos)
                    # Before the console that turns the cameras off, only a guard already near is
                    # fought: one chased across the room may lead the player into a camera's view,
                    # and the police it calls keep the button hidden while they are after him.
                    reach = " %s" % num(CONSOLE_GUARD_REACH) if word == "monitorgame" else ""
                    lines += ["fight 60" + reach, back, "wait 0.5"]
                lines += ["tap BtnAction", "wait %s" % ("3" if word == "brakegame" else "1.5"), win,
                          "until probe top_screen eu_control_ui 10", "wait 1"]
                if word in ("cabtool", "cabprop"):
                    lines.append("wait 4")
                if word == "cabprop" and args[2] in props:
                    props[args[2]] += int(args[3])
            elif word == "door":
                lines.append("tap BtnAction")
            left -= 1
            if last and word in ("door", "doorgame") and i + 1 < len(lv.steps):
                here = lv.steps[i + 1].born[0][0]
                lines += ["until probe level_step %d 15" % (i + 1), "wait 1.5"]
            elif not (last and i + 1 == len(lv.steps)):
                # A fight may down the next task's group as well, so fewer tasks may be left.
                lines.append("until probe level_tasks_left <%d 15" % (left + 1))
    lines += ["until probe level_state eu_end 15", "until probe top_screen eu_success_ui 15",
              "# The win is kept: once the result screen has saved it, the level is unlocked and counted.",
              "wait 1", "expect pref UNLOCK_LEVEL_ID %d" % lv.level,
              "expect pref levelSuccessTimes%d 1" % (lv.level - 1), ""]
    return "\n".join(lines)


def main():
    levels, convs = parse(os.path.join(HERE, "levels.txt"))
    for name in os.listdir(LEVEL_DIR):
        if re.match(r"Level_(group|display|door)_\d+_\d+(_\d+)?\.txt$", name):
            os.remove(os.path.join(LEVEL_DIR, name))
    waiting = os.path.join(PLAY_DIR, "waiting")
    for folder in (PLAY_DIR, waiting):
        os.makedirs(folder, exist_ok=True)
        for name in os.listdir(folder):
            if re.match(r"(story_\d+|survival)\.txt$", name):
                os.remove(os.path.join(folder, name))
    for lv in levels:
        write_level(lv)
        if lv.chapter != 1:
            continue
        script = play_level(lv, convs)
        fights = any(word == "kill" for st in lv.steps for word, _ in st.task_words)
        why = PLAY_BLOCKED.get(lv.level) or (None if lv.level in FIGHTS_WON or TRY_ALL or not fights else "the fights")
        if why:
            write(waiting, "story_%02d" % lv.level, "# Waits for %s.\n" % why + script)
        else:
            write(PLAY_DIR, "story_%02d" % lv.level, script)
    write(PLAY_DIR, "survival", survival_play())
    write(TABLE_DIR, "SessionDataTable", "\n".join(conversation_rows(convs)) + "\n")
    patch_tables(levels)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the level files under resources/Data/QDX_LevelData from the layouts below: per level a
group file (one NPC group per line), one display file per step (born points, group layouts, step
records) and a door file. Run from the repository root."""
import os

OUT = "resources/Data/QDX_LevelData"


def num(v):
    v = round(float(v), 3)
    return str(int(v)) if v == int(v) else repr(v)


def vec(v):
    return "".join(num(x) + "," for x in v)


# (chapter, level): steps in play order; each step is one scene.
LEVELS = {
    # Story level 1: out of the cell block.
    (1, 1): [
        {
            "scene": "prison",
            "born": [((-12, 0, 5), (0, 90, 0))],
            "groups": [
                # id, speed, pause %, reborn s, mission, camp, enemy ids, type, place, points, members
                (1, 1.5, 30, 0, 0, 2, [101, 102], "B", ((-8, 0, 0), (0, 0, 0)),
                 [(-8, 0, 0), (-6, 0, 0)],
                 [((-8, 0, 0), (0, 90, 0), 1, 0), ((-6, 0, 0), (0, 270, 0), 2, 0)]),
            ],
            # record id, act, content, position, facing (items only)
            "records": [
                (1, 1, "", (-12, 0, 2.5)),
                (2, 2, "1", (-7, 0, 0)),
                (101, 12, "1_50", (-10, 0, 4), (0, 0, 0)),
            ],
            "doors": [],
        },
        {
            "scene": "passageZ",
            "born": [],
            "groups": [(2, 1.5, 30, 0, 0, 2, [101], "B", ((0, 0, 0), (0, 0, 0)), [(0, 0, 0)],
                        [((0, 0, 0), (0, 0, 0), 1, 6)])],
            "records": [(1, 1, "", (0, 0, 4))],
            "doors": [],
        },
        {
            "scene": "playground",
            "born": [((-16, 0, 0), (0, 90, 0))],
            "groups": [(3, 1.5, 30, 0, 0, 2, [102], "B", ((-10, 0, 0), (0, 0, 0)), [(-10, 0, 0)],
                        [((-10, 0, 0), (0, 180, 0), 2, 6)])],
            "records": [(1, 1, "", (-4, 0, 0))],
            "doors": [],
        },
    ],
    # The survival layout: a random one of these scenes, at a random born point.
    (0, 1): [
        {"scene": "prison", "born": [((-12, 0, 5), (0, 90, 0))],
         "groups": [(1, 1.5, 30, 20, 0, 2, [101], "C", ((-8, 0, 0), (0, 0, 0)),
                     [(-9, 0, -1), (-7, 0, -1), (-7, 0, 1)], [((-8, 0, 0), (0, 0, 0), 1, 3)])],
         "records": [], "doors": []},
        {"scene": "playground", "born": [((-16, 0, 0), (0, 90, 0))],
         "groups": [(1, 1.5, 30, 20, 0, 2, [101], "C", ((-10, 0, 0), (0, 0, 0)),
                     [(-11, 0, -1), (-9, 0, -1), (-9, 0, 1)], [((-10, 0, 0), (0, 0, 0), 2, 3)])],
         "records": [], "doors": []},
        {"scene": "warehouse", "born": [((0, 0, -8), (0, 0, 0))],
         "groups": [(1, 1.5, 30, 20, 0, 2, [101], "C", ((0, 0, -3), (0, 0, 0)),
                     [(-1, 0, -4), (1, 0, -4), (1, 0, -2)], [((0, 0, -3), (0, 0, 0), 3, 3)])],
         "records": [], "doors": []},
    ],
}


def write(name, text):
    with open(os.path.join(OUT, name + ".txt"), "w", newline="\n") as f:
        f.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    for (chapter, level), steps in LEVELS.items():
        group_lines, door_lines = [], []
        for s, step in enumerate(steps, 1):
            display = "".join(vec(p) + vec(e)[:-1] + "|" for p, e in step["born"]) + "]"
            counters = {}
            for (gid, speed, pause, reborn, mission, camp, ids, kind, place, points, members) in step["groups"]:
                group_lines.append(">".join([step["scene"], str(gid), num(speed), str(pause), str(reborn),
                                             str(mission), str(camp), str(len(ids))] + [str(i) for i in ids]))
                counter = counters.get(kind, 0)
                counters[kind] = counter + 1
                chars = "".join(vec(p) + vec(e) + "%d,%d," % (t, r) + "/" for p, e, t, r in members)
                display += "%s|%d|%d|%s%s|%s|%s|]" % (kind, counter, gid, vec(place[0]), vec(place[1]),
                                                     "".join(vec(p) for p in points), chars)
            for rec in step["records"]:
                rid, act, content, pos = rec[:4]
                facing = vec(rec[4]) if rid > 100 else ""
                display += "prefixStepData,%d,%d,%s,%s%s]" % (rid, act, content, vec(pos), facing)
            write("Level_display_%d_%d_%d" % (chapter, level, s), display)
            for door in step["doors"]:
                door_lines.append(">".join(str(x) for x in door))
        write("Level_group_%d_%d" % (chapter, level), "\n".join(group_lines) + "\n")
        if any(step["doors"] for step in steps):
            write("Level_door_%d_%d" % (chapter, level), "\n".join(door_lines) + "\n")


if __name__ == "__main__":
    main()

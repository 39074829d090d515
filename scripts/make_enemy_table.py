#!/usr/bin/env python3
"""Writes resources/Data/QDX_TableData/EnemyDataTable.txt from a compact rule: one base curve per
stat over the enemy level 1-50 (a guard's), times each kind's factors, plus the kind's weapons,
drops and fight stages. Row 650 is the police the story alarms bring, written apart.

The balance: a player of the same level, bare-handed, downs a guard in about three seconds at level 1
and about six at level 30, while the guard's blows cost him about the same share of his health at
every level (his health and armour grow with his level as the enemy's power does). So a fight of one
group at a time stays winnable with a little care, and longer fights make the later levels harder.

Standard library only. Run from anywhere: python3 scripts/make_enemy_table.py
(scripts/make_level_data.py writes the table too, through write_table).
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "resources", "Data", "QDX_TableData", "EnemyDataTable.txt")

LEVELS = range(1, 51)


def base(level):
    """A guard's stats at an enemy level."""
    n = level - 1
    return {
        "exp": 14 + 4 * n,
        "dollar": 7 + 2 * n,
        "melee": 20 + 5 * n,  # power of a blow; the player's health grows 100 a level
        "ranged": 15 + 3.75 * n,  # a gun never stops to close in, so its shots hit softer
        "hp": 110 + 3 * n,  # bare hands take about 35 a second off a foe of the player's level
        "defend": 22 + 12 * n,
    }


def tens(level):
    return level // 10


# id base, name, factors on the base curves, seconds between blows and shots, weapons by level
# (first level: id), drops ({d} is the dollar count, {b} the bullets by level), drop percents, stages.
KINDS = [
    dict(id=100, name="Guard", exp=1, dollar=1, melee=1, ranged=0, hp=1, defend=1, blow=1.5, shot=0,
         melee_ids={1: 102}, ranged_ids={1: 0}, drops="1:{d},521:1,4:1", dollars=(5, 1), percents="40,8,10",
         stages="1>1>1"),
    dict(id=200, name="Pistol Guard", exp=1.1, dollar=1.1, melee=0.8, ranged=0.8, hp=0.9, defend=0.9,
         blow=1.5, shot=1.2, melee_ids={1: 102}, ranged_ids={1: 204, 11: 201, 21: 203, 31: 202},
         drops="{b}:1,1:{d},4:1", bullets={1: 301, 21: 302}, dollars=(5, 1), percents="30,35,10", stages="3>3>2"),
    dict(id=300, name="Rifle Guard", exp=1.3, dollar=1.3, melee=0.8, ranged=0.4, hp=1, defend=1, blow=1.5,
         shot=0.5, melee_ids={1: 102}, ranged_ids={1: 205, 21: 206, 31: 207, 41: 208},
         drops="{b}:1,1:{d},2:1", bullets={1: 303, 31: 304}, dollars=(8, 1), percents="30,30,5", stages="4>3>3"),
    dict(id=400, name="Prisoner", exp=0.8, dollar=0.6, melee=0.8, ranged=0, hp=0.8, defend=0.6, blow=1.3,
         shot=0, melee_ids={1: 0}, ranged_ids={1: 0}, drops="1:{d},521:1", dollars=(3, 1), percents="35,5",
         stages="1>1>1"),
    dict(id=500, name="Armed Prisoner", exp=0.9, dollar=0.8, melee=1, ranged=0, hp=0.9, defend=0.7,
         blow=1.3, shot=0, melee_ids={1: -3, 11: -2, 21: -1, 31: 101, 41: 103}, ranged_ids={1: 0},
         drops="1:{d},501:1", dollars=(4, 1), percents="35,6", stages="1>1>1"),
    dict(id=600, name="Police", exp=1.5, dollar=1.5, melee=1.1, ranged=0.88, hp=1.2, defend=1.2, blow=1.4,
         shot=1.1, melee_ids={1: 102}, ranged_ids={1: 201, 21: 203, 31: 202, 41: 205},
         drops="302:1,1:{d},2:1,4:2", dollars=(10, 2), percents="25,30,6,10", stages="2>3>3"),
    dict(id=700, name="Doctor", exp=0.5, dollar=0.5, melee=0.5, ranged=0, hp=0.6, defend=0.4, blow=1.6,
         shot=0, melee_ids={1: 0}, ranged_ids={1: 0}, drops="521:1,1:{d}", dollars=(5, 1), percents="40,30",
         stages="1>1>1"),
    dict(id=800, name="Shotgun Guard", exp=1.6, dollar=1.6, melee=1, ranged=1.44, hp=1.2, defend=1.1,
         blow=1.6, shot=1.6, melee_ids={1: 104}, ranged_ids={1: 209}, drops="305:1,1:{d},502:1",
         dollars=(10, 1), percents="30,30,5", stages="3>3>4"),
    dict(id=900, name="Crossbow Guard", exp=1.4, dollar=1.4, melee=0.9, ranged=1.12, hp=1, defend=0.9,
         blow=1.4, shot=1.5, melee_ids={1: 101}, ranged_ids={1: 210}, drops="1:{d},2:1,4:2", dollars=(8, 1),
         percents="35,8,12", stages="4>4>3"),
    dict(id=1000, name="Riot Guard", exp=1.6, dollar=1.5, melee=1.3, ranged=0, hp=1.6, defend=1.5,
         blow=1.8, shot=0, melee_ids={1: 102, 11: 103, 31: 104}, ranged_ids={1: 0}, drops="1:{d},2:1,501:1",
         dollars=(10, 1), percents="40,6,8", stages="1>1>1"),
]

# The police the story alarms bring: a match for a new prisoner, who can fight a few or run.
ALARM_POLICE = "650>50>Police>102>201>24>12>302:1,1:12,2:1,4:2>25,30,6,10>26>1.6>70>65>16>1.4>55>45>300>20>5>0.5>3>2>3>3"


def whole(x):
    return int(x + 1e-6)


def num(x):
    x = round(x, 3)
    return str(int(x)) if x == int(x) else ("%.3f" % x).rstrip("0")


def by_level(table, level):
    return table[max(k for k in table if k <= level)]


def row(kind, level):
    b = base(level)
    k = kind
    t = tens(level)
    ranged = by_level(k["ranged_ids"], level)
    first, per = k["dollars"]
    cells = [
        str(k["id"] + level), str(level), k["name"], str(by_level(k["melee_ids"], level)), str(ranged),
        str(whole(k["exp"] * b["exp"])), str(whole(k["dollar"] * b["dollar"])),
        k["drops"].format(d=first + per * level, b=by_level(k.get("bullets", {1: 0}), level)), k["percents"],
        num(k["melee"] * b["melee"]), num(k["blow"]), "80", str(75 + t),
        num(k["ranged"] * b["ranged"]) if ranged else "0", num(k["shot"]) if ranged else "0",
        "70" if ranged else "0", str(55 + t) if ranged else "0",
        str(whole(k["hp"] * b["hp"])), str(whole(k["defend"] * b["defend"])),
        str(5 + t), "0.5", str(3 + t), k["stages"],
    ]
    return ">".join(cells)


def rows():
    out = []
    for kind in KINDS:
        for level in LEVELS:
            out.append(ALARM_POLICE if kind["id"] + level == 650 else row(kind, level))
    return out


def write_table():
    with open(TABLE, "w", newline="\n") as f:
        f.write("\n".join(rows()) + "\n")


if __name__ == "__main__":
    write_table()

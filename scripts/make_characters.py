#!/usr/bin/env python3
"""Writes the character models (resources/Model/) and their animation clips (resources/Anim/).

The figures are articulated people (and one dog) built of primitive shapes hung from named bones;
the clips are key poses of those bones. Everything comes from the tables below: the CLIPS table
holds every clip's name, length and key poses, so clip lengths (which drive attack durations, hit
windows and sequence waits) are tuned in one place. The output is the same on every run.

    scripts/make_characters.py [RESOURCES_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_content import dump_json  # noqa: E402

# ---- the human figure ------------------------------------------------------------------------------

HIPS_HEIGHT = 0.95

# bone: (parent, local position)
BONES = [
    ("Hips", None, (0, HIPS_HEIGHT, 0)),
    ("Spine", "Hips", (0, 0.08, 0)),
    ("Spine1", "Spine", (0, 0.14, 0)),
    ("Spine2", "Spine1", (0, 0.14, 0)),
    ("Neck", "Spine2", (0, 0.3, 0)),
    ("Head", "Neck", (0, 0.07, 0)),
    ("LeftArm", "Spine2", (-0.25, 0.25, 0)),
    ("LeftForeArm", "LeftArm", (0, -0.29, 0)),
    ("LeftHand", "LeftForeArm", (0, -0.26, 0)),
    ("LeftFinger", "LeftHand", (0, -0.1, 0)),
    ("RightArm", "Spine2", (0.25, 0.25, 0)),
    ("RightForeArm", "RightArm", (0, -0.29, 0)),
    ("RightHand", "RightForeArm", (0, -0.26, 0)),
    ("RightFinger", "RightHand", (0, -0.1, 0)),
    ("LeftUpLeg", "Hips", (-0.1, -0.05, 0)),
    ("LeftLeg", "LeftUpLeg", (0, -0.43, 0)),
    ("LeftFoot", "LeftLeg", (0, -0.42, 0)),
    ("RightUpLeg", "Hips", (0.1, -0.05, 0)),
    ("RightLeg", "RightUpLeg", (0, -0.43, 0)),
    ("RightFoot", "RightLeg", (0, -0.42, 0)),
]
ANIMATED = [b[0] for b in BONES if not b[0].endswith("Finger")]

# bone: [(part name, shape, local position, scale, colour slot)]
PARTS = {
    "Hips": [("Pelvis", "box", (0, -0.02, 0), (0.34, 0.18, 0.21), "legs")],
    "Spine1": [("Belly", "box", (0, 0.06, 0), (0.34, 0.2, 0.2), "shirt")],
    "Spine2": [("Chest", "box", (0, 0.14, 0), (0.44, 0.3, 0.24), "shirt")],
    "Neck": [("NeckPart", "cylinder", (0, 0.02, 0), (0.1, 0.05, 0.1), "skin")],
    "Head": [("HeadPart", "sphere", (0, 0.13, 0.01), (0.22, 0.26, 0.24), "skin"),
             ("Hair", "sphere", (0, 0.19, -0.02), (0.23, 0.17, 0.23), "hair"),
             ("Nose", "box", (0, 0.12, 0.12), (0.04, 0.05, 0.04), "skin")],
    "LeftArm": [("LeftUpperArmPart", "capsule", (0, -0.14, 0), (0.11, 0.16, 0.11), "sleeve")],
    "LeftForeArm": [("LeftForeArmPart", "capsule", (0, -0.13, 0), (0.09, 0.14, 0.09), "arm")],
    "LeftHand": [("LeftHandPart", "box", (0, -0.05, 0.01), (0.07, 0.11, 0.09), "skin")],
    "RightArm": [("RightUpperArmPart", "capsule", (0, -0.14, 0), (0.11, 0.16, 0.11), "sleeve")],
    "RightForeArm": [("RightForeArmPart", "capsule", (0, -0.13, 0), (0.09, 0.14, 0.09), "arm")],
    "RightHand": [("RightHandPart", "box", (0, -0.05, 0.01), (0.07, 0.11, 0.09), "skin")],
    "LeftUpLeg": [("LeftThigh", "capsule", (0, -0.21, 0), (0.15, 0.22, 0.15), "legs")],
    "LeftLeg": [("LeftShin", "capsule", (0, -0.2, 0), (0.12, 0.21, 0.12), "legs")],
    "LeftFoot": [("LeftFootPart", "box", (0, -0.02, 0.05), (0.11, 0.08, 0.25), "shoes")],
    "RightUpLeg": [("RightThigh", "capsule", (0, -0.21, 0), (0.15, 0.22, 0.15), "legs")],
    "RightLeg": [("RightShin", "capsule", (0, -0.2, 0), (0.12, 0.21, 0.12), "legs")],
    "RightFoot": [("RightFootPart", "box", (0, -0.02, 0.05), (0.11, 0.08, 0.25), "shoes")],
}

# Extra parts per look: (bone, part name, shape, position, scale, colour slot).
CAP = [("Head", "Cap", "cylinder", (0, 0.27, 0.01), (0.25, 0.04, 0.25), "cap"),
       ("Head", "CapPeak", "box", (0, 0.25, 0.14), (0.2, 0.02, 0.1), "cap"),
       ("Spine2", "Badge", "box", (0.11, 0.2, 0.125), (0.06, 0.06, 0.01), "badge"),
       ("Hips", "Belt", "box", (0, 0.06, 0), (0.36, 0.05, 0.23), "belt")]
COAT = [("Hips", "CoatSkirt", "box", (0, -0.17, 0), (0.38, 0.36, 0.25), "shirt"),
        ("Head", "HairBack", "box", (0, 0.08, -0.1), (0.22, 0.24, 0.06), "hair"),
        ("Spine2", "Collar", "box", (0, 0.27, 0.06), (0.2, 0.06, 0.14), "inner")]
TANK = [("Spine2", "Number", "box", (0, 0.16, 0.125), (0.16, 0.08, 0.01), "badge")]
SPOTS = [("Spine2", "Number", "box", (-0.1, 0.2, 0.125), (0.12, 0.05, 0.01), "badge")]

SKIN = "e0b08c"
LOOKS = {
    # model: colours of the slots, extra parts
    "Police_1": ({"shirt": "2b3f73", "sleeve": "2b3f73", "arm": "2b3f73", "legs": "1c2440", "shoes": "141414",
                  "skin": SKIN, "hair": "2a1d14", "cap": "1a2650", "badge": "e8c547", "belt": "151515"}, CAP),
    "Prisoner_1": ({"shirt": "d9d4c7", "sleeve": "d9d4c7", "arm": "c9a07e", "legs": "8f8a80", "shoes": "3a3a3a",
                    "skin": "c9a07e", "hair": "111111", "badge": "333333"}, SPOTS),
    "Prisoner_2": ({"shirt": "4d6f99", "sleeve": "4d6f99", "arm": "4d6f99", "legs": "2f4766", "shoes": "2a2a2a",
                    "skin": "8d5a3b", "hair": "0d0d0d", "badge": "e6e6e6"}, SPOTS),
    "Prisoner_3": ({"shirt": "5c6b3a", "sleeve": "5c6b3a", "arm": "e5bf9c", "legs": "474f2e", "shoes": "2b2216",
                    "skin": "e5bf9c", "hair": "7a4b22", "badge": "e6e6e6"}, SPOTS),
    "FemaleDoctor": ({"shirt": "f4f4f4", "sleeve": "f4f4f4", "arm": "f4f4f4", "legs": "8fb8d9", "shoes": "f0f0f0",
                      "skin": "f0c8a8", "hair": "3d2314", "inner": "8fb8d9"}, COAT),
    "man_01_new": ({"shirt": "f07a1a", "sleeve": "f07a1a", "arm": "d9a57f", "legs": "e06a10", "shoes": "1e1e1e",
                    "skin": "d9a57f", "hair": "1a120c", "badge": "1e1e1e"}, TANK),
}
LOOKS["ManDisplay"] = LOOKS["man_01_new"]

# ---- key poses ------------------------------------------------------------------------------------
# A pose maps a bone to local Euler degrees (x, y, z); "pos" is the hips' local position. Unnamed
# bones stay at rest. Signs: arm or thigh forward is -x, elbow bend -x, knee bend +x, lean forward
# +x on the spine; right arm out is +z, left arm out -z; a yaw of -y turns the right shoulder forward.

REST = {"RightArm": (0, 0, 7), "LeftArm": (0, 0, -7), "RightForeArm": (-8, 0, 0), "LeftForeArm": (-8, 0, 0)}


def pose(*parts, **bones):
    out = dict(REST)
    for p in parts:
        out.update(p)
    for k, v in bones.items():
        out[k] = v
    return out


def down(h):
    """The hips lowered by h metres."""
    return {"pos": (0, HIPS_HEIGHT - h, 0)}


def crouch(h=0.25, knee=70):
    return {"pos": (0, HIPS_HEIGHT - h, 0), "LeftUpLeg": (-knee * 0.6, 0, 0), "RightUpLeg": (-knee * 0.6, 0, 0),
            "LeftLeg": (knee, 0, 0), "RightLeg": (knee, 0, 0), "LeftFoot": (-knee * 0.4, 0, 0),
            "RightFoot": (-knee * 0.4, 0, 0), "Spine": (15, 0, 0)}


GUARD = {"RightArm": (-45, -10, 20), "RightForeArm": (-115, 0, 0), "LeftArm": (-50, 10, -20),
         "LeftForeArm": (-115, 0, 0), "RightHand": (0, 0, 0), "Spine1": (5, 10, 0), "Head": (-5, -10, 0)}
STANCE = {"LeftUpLeg": (-15, 0, -3), "LeftLeg": (20, 0, 0), "RightUpLeg": (8, 0, 3), "RightLeg": (15, 0, 0),
          "pos": (0, HIPS_HEIGHT - 0.04, 0)}
AIM_PISTOL = {"RightArm": (-85, -5, 0), "RightForeArm": (-5, 0, 0), "LeftArm": (-75, 35, 0),
              "LeftForeArm": (-20, 0, 0), "Spine1": (0, 15, 0), "Head": (0, -15, 0)}
HOLD_RIFLE = {"RightArm": (-40, -10, 10), "RightForeArm": (-70, 0, 0), "LeftArm": (-70, 30, 0),
              "LeftForeArm": (-40, 0, 0), "Spine1": (0, 20, 0), "Head": (0, -20, 0)}
AIM_RIFLE = {"RightArm": (-70, -20, 10), "RightForeArm": (-70, 0, 0), "LeftArm": (-85, 35, 0),
             "LeftForeArm": (-10, 0, 0), "Spine1": (0, 25, 0), "Head": (5, -25, 0)}
AIM_BOW = {"RightArm": (-80, 20, 0), "RightForeArm": (-120, 0, 0), "LeftArm": (-88, 0, -5),
           "LeftForeArm": (0, 0, 0), "Spine1": (0, 30, 0), "Head": (0, -30, 0)}
CLUB_READY = {"RightArm": (-60, 0, 25), "RightForeArm": (-80, 0, 0), "LeftArm": (-35, 10, -15),
              "LeftForeArm": (-80, 0, 0)}
CLUB_UP = {"RightArm": (-160, 0, 15), "RightForeArm": (-50, 0, 0), "Spine": (-8, 0, 0), "Spine1": (0, 15, 0)}
CLUB_DOWN = {"RightArm": (-50, 0, 5), "RightForeArm": (-10, 0, 0), "Spine": (20, 0, 0), "Spine1": (0, -15, 0)}
KNIFE_READY = {"RightArm": (-40, 0, 15), "RightForeArm": (-60, 0, 0), "LeftArm": (-40, 10, -15),
               "LeftForeArm": (-90, 0, 0), "Spine": (8, 0, 0)}
HOLD_CHEST = {"RightArm": (-35, 30, 10), "RightForeArm": (-110, 30, 0), "LeftArm": (-35, -30, -10),
              "LeftForeArm": (-110, -30, 0)}
HANDS_UP = {"RightArm": (-150, 0, 20), "RightForeArm": (-40, 0, 0), "LeftArm": (-150, 0, -20),
            "LeftForeArm": (-40, 0, 0)}
COVER_HEAD = {"RightArm": (-140, -20, 30), "RightForeArm": (-120, 0, 0), "LeftArm": (-140, 20, -30),
              "LeftForeArm": (-120, 0, 0), "Head": (25, 0, 0)}
SIT = {"pos": (0, 0.5, -0.05), "LeftUpLeg": (-90, 0, -4), "RightUpLeg": (-90, 0, 4), "LeftLeg": (90, 0, 0),
       "RightLeg": (90, 0, 0), "RightArm": (-30, 0, 8), "LeftArm": (-30, 0, -8), "RightForeArm": (-40, 0, 0),
       "LeftForeArm": (-40, 0, 0)}
LIE_BACK = {"pos": (0, 0.13, -0.05), "Hips": (-90, 0, 0), "RightArm": (0, 0, 50), "LeftArm": (0, 0, -45),
            "RightForeArm": (-10, 0, 0), "LeftForeArm": (-20, 0, 0), "Head": (-10, 15, 0), "LeftUpLeg": (0, 0, -8),
            "RightUpLeg": (-10, 0, 10), "RightLeg": (15, 0, 0), "LeftFoot": (40, 0, 0), "RightFoot": (40, 0, 0)}
LIE_FRONT = {"pos": (0, 0.14, 0.05), "Hips": (88, 0, 0), "RightArm": (-150, 0, 30), "LeftArm": (-10, 0, -30),
             "RightForeArm": (-30, 0, 0), "Head": (-40, -30, 0), "LeftUpLeg": (0, 0, -10), "RightUpLeg": (-15, 0, 8),
             "RightLeg": (30, 0, 0), "LeftFoot": (-30, 0, 0), "RightFoot": (-30, 0, 0)}
LIE_SIDE = {"pos": (0, 0.18, 0), "Hips": (0, 0, 88), "RightArm": (-40, 0, 20), "LeftArm": (-70, 0, -10),
            "LeftUpLeg": (-30, 0, 0), "LeftLeg": (40, 0, 0), "RightUpLeg": (-10, 0, 0), "Head": (0, 0, -30)}


def legs(phase, swing, knee, lift=0.0, lean=0):
    """One moment of a walk or run cycle: phase 0 right leg forward, 0.5 left leg forward."""
    import math
    s = math.cos(phase * 2 * math.pi)
    r_knee = knee * max(0.0, -math.sin(phase * 2 * math.pi)) + 8
    l_knee = knee * max(0.0, math.sin(phase * 2 * math.pi)) + 8
    bob = lift * abs(math.sin(phase * 2 * math.pi))
    return {"RightUpLeg": (-swing * s - knee * 0.25 * (r_knee > 10), 0, 2),
            "LeftUpLeg": (swing * s - knee * 0.25 * (l_knee > 10), 0, -2),
            "RightLeg": (r_knee, 0, 0), "LeftLeg": (l_knee, 0, 0),
            "pos": (0, HIPS_HEIGHT - 0.02 - bob, 0), "Spine": (lean, 0, 0)}


def arms_swing(phase, swing, elbow):
    import math
    s = math.cos(phase * 2 * math.pi)
    return {"RightArm": (swing * s, 0, 8), "LeftArm": (-swing * s, 0, -8),
            "RightForeArm": (-elbow, 0, 0), "LeftForeArm": (-elbow, 0, 0)}


def cycle(steps, swing, knee, arm_swing, elbow, upper=None, lift=0.02, lean=0, yaw=0):
    """Evenly spaced key poses of a looping gait (first and last equal)."""
    keys = []
    for i in range(steps + 1):
        ph = i / steps
        p = pose(arms_swing(ph, arm_swing, elbow), legs(ph, swing, knee, lift, lean))
        if upper:
            p.update(upper)
        if yaw:
            p["Hips"] = (0, yaw, 0)
            p["Spine1"] = (0, -yaw * 0.7, 0)
        keys.append((ph, p))
    return keys


def hold(p):
    return [(0, p), (1, p)]


def breathe(p, amount=2.5):
    """A looping idle: a slow breath of the upper body."""
    q = dict(p)
    base = q.get("Spine1", (0, 0, 0))
    q["Spine1"] = (base[0] - amount, base[1], base[2])
    return [(0, p), (0.5, q), (1, p)]


def seq(*keys):
    return list(keys)


WALK = cycle(4, 25, 35, 20, 15)
RUN = cycle(4, 42, 80, 40, 80, lift=0.05, lean=12)


def run_with(upper):
    return cycle(4, 42, 80, 0, 0, upper=upper, lift=0.05, lean=10)


STAND = pose()
PUNCH_R = pose(GUARD, STANCE, RightArm=(-88, -5, 5), RightForeArm=(-5, 0, 0), Spine1=(5, -25, 0), Head=(-5, 20, 0))
PUNCH_L = pose(GUARD, STANCE, LeftArm=(-88, 5, -5), LeftForeArm=(-5, 0, 0), Spine1=(5, 25, 0), Head=(-5, -20, 0))
KICK = pose(GUARD, RightUpLeg=(-85, 0, 5), RightLeg=(5, 0, 0), RightFoot=(-30, 0, 0), LeftLeg=(10, 0, 0),
            Spine=(-15, 0, 0), pos=(0, HIPS_HEIGHT - 0.02, 0))
KICK_CHAMBER = pose(GUARD, RightUpLeg=(-75, 0, 5), RightLeg=(100, 0, 0), Spine=(-5, 0, 0))
READY = pose(GUARD, STANCE)
HIT_LEFT = pose(Spine1=(0, 0, 18), Head=(0, 20, 20), RightArm=(-20, 0, 35), LeftArm=(-10, 0, -20))
HIT_RIGHT = pose(Spine1=(0, 0, -18), Head=(0, -20, -20), LeftArm=(-20, 0, -35), RightArm=(-10, 0, 20))
HIT_BACK_L = pose(Spine=(-20, 15, 0), Head=(-25, 0, 10), RightArm=(20, 0, 30), LeftArm=(20, 0, -30),
                  LeftUpLeg=(-20, 0, 0), LeftLeg=(20, 0, 0))
HIT_BACK_R = pose(Spine=(-20, -15, 0), Head=(-25, 0, -10), RightArm=(20, 0, 30), LeftArm=(20, 0, -30),
                  RightUpLeg=(-20, 0, 0), RightLeg=(20, 0, 0))
DOUBLED = pose(crouch(0.18, 50), Spine=(40, 0, 0), Spine1=(20, 0, 0), RightArm=(-50, -30, 0),
               RightForeArm=(-100, 0, 0), LeftArm=(-50, 30, 0), LeftForeArm=(-100, 0, 0))
CHOKE = pose(STANCE, RightArm=(-70, -40, 0), RightForeArm=(-100, -20, 0), LeftArm=(-70, 40, 0),
             LeftForeArm=(-100, 20, 0), Spine=(10, 0, 0))
VICTIM_CHOKED = pose(Head=(-30, 0, 0), RightArm=(-60, 30, 0), RightForeArm=(-120, 0, 0), LeftArm=(-60, -30, 0),
                     LeftForeArm=(-120, 0, 0), Spine=(-10, 0, 0))
KNEEL = pose(pos=(0, 0.55, 0), LeftUpLeg=(-90, 0, 0), LeftLeg=(90, 0, 0), RightUpLeg=(0, 0, 5), RightLeg=(90, 0, 0),
             RightFoot=(40, 0, 0), Spine=(15, 0, 0), Head=(20, 0, 0), RightArm=(0, 0, 10), LeftArm=(0, 0, -10))
SNEAK = pose(crouch(0.28, 75), RightArm=(-30, 0, 15), LeftArm=(-30, 0, -15), RightForeArm=(-60, 0, 0),
             LeftForeArm=(-60, 0, 0), Spine=(30, 0, 0), Head=(-20, 0, 0))
CONSOLE = pose(RightArm=(-55, 10, 0), RightForeArm=(-50, 0, 0), LeftArm=(-55, -10, 0), LeftForeArm=(-50, 0, 0),
               Spine=(10, 0, 0), Head=(20, 0, 0))
CONSOLE_B = pose(CONSOLE, RightForeArm=(-65, 0, 0), LeftForeArm=(-35, 0, 0))
TALK_A = pose(RightArm=(-40, 0, 25), RightForeArm=(-80, 0, 0), Head=(0, 10, 0))
TALK_B = pose(RightArm=(-60, 0, 45), RightForeArm=(-40, 0, 0), LeftArm=(-30, 0, -25), LeftForeArm=(-70, 0, 0),
              Head=(-5, -10, 0))
DEFEND = pose(RightArm=(-110, -30, 10), RightForeArm=(-120, 0, 0), LeftArm=(-110, 30, -10),
              LeftForeArm=(-120, 0, 0), Spine=(10, 0, 0), Head=(15, 0, 0), pos=(0, HIPS_HEIGHT - 0.05, 0))
AFRAID = pose(crouch(0.35, 95), COVER_HEAD, Spine=(35, 0, 0))
AFRAID_B = pose(AFRAID, Spine1=(5, 5, 0))
PUSH = pose(RightArm=(-85, 15, 0), RightForeArm=(-15, 0, 0), LeftArm=(-85, -15, 0), LeftForeArm=(-15, 0, 0),
            Spine=(15, 0, 0), LeftUpLeg=(10, 0, 0), RightUpLeg=(-25, 0, 0), RightLeg=(20, 0, 0))
REACH = pose(RightArm=(-80, -15, 0), RightForeArm=(-20, 0, 0), Spine=(8, 0, 0))
PULL = pose(RightArm=(-45, 40, 30), RightForeArm=(-60, 0, 0), Spine1=(0, 25, 0), Head=(0, 10, 0))
PEEK = pose(Spine=(20, 0, 0), Spine1=(5, 20, 0), Head=(10, 25, 0), RightArm=(-70, 0, 0), RightForeArm=(-40, 0, 0))
THROW_WIND = pose(STANCE, RightArm=(-150, 20, 40), RightForeArm=(-80, 0, 0), LeftArm=(-70, 0, -10),
                  Spine=(-12, 0, 0), Spine1=(0, 35, 0), Head=(0, -30, 0))
THROW_RELEASE = pose(STANCE, RightArm=(-70, -20, 10), RightForeArm=(-5, 0, 0), LeftArm=(10, 0, -15),
                     Spine=(20, 0, 0), Spine1=(0, -25, 0), Head=(0, 20, 0))
GRENADE_READY = pose(STANCE, RightArm=(-100, 10, 30), RightForeArm=(-90, 0, 0), LeftArm=(-50, 0, -10),
                     LeftForeArm=(-40, 0, 0))
BURNING = pose(LIE_BACK, RightArm=(-150, 0, 30), LeftArm=(-150, 0, -30), RightLeg=(60, 0, 0), LeftUpLeg=(-40, 0, 0))
ROLL_TUCK = dict(crouch(0.45, 120), RightArm=(-80, 0, 10), LeftArm=(-80, 0, -10), RightForeArm=(-100, 0, 0),
                 LeftForeArm=(-100, 0, 0), Spine=(50, 0, 0), Head=(40, 0, 0))
DOG_HOLD = {}


def roll(p_hips_x, h, z):
    p = pose(ROLL_TUCK)
    p["Hips"] = (p_hips_x, 0, 0)
    p["pos"] = (0, h, z)
    return p


def die(lie, direction=(0, 0), fall_start=None, over=None):
    """Stand, buckle, lie: a death of about 1.2 s."""
    mid = pose(over or {}, Spine=(20, 0, 0), Head=(30, 0, 0), LeftLeg=(35, 0, 0), RightLeg=(45, 0, 0),
               pos=(direction[0] * 0.2, HIPS_HEIGHT - 0.3, direction[1] * 0.2))
    start = fall_start or STAND
    return [(0, start), (0.3, mid), (0.75, pose(lie, Head=(lie.get("Head", (0, 0, 0))[0] - 10, 0, 0))),
            (0.85, pose(lie)), (1, pose(lie))]


def shoot(aim, kick):
    recoil = dict(aim)
    ra = aim["RightArm"]
    recoil["RightArm"] = (ra[0] - kick, ra[1], ra[2])
    recoil["Spine1"] = (-kick * 0.3, aim.get("Spine1", (0, 0, 0))[1], 0)
    return [(0, pose(aim)), (0.2, pose(recoil)), (1, pose(aim))]


def raise_to(aim, start=None):
    return [(0, start or pose()), (1, pose(aim))]


def drop_from(aim):
    return [(0, pose(aim)), (1, pose())]


CLIPS = {
    # name: (length in seconds, wrap mode of the clip file, key poses [(normalized time, pose)])
    "player_stand": (2.0, "loop", breathe(pose())),
    "prisoner_stand_standard": (2.0, "once", breathe(pose(RightArm=(0, 0, 4), LeftArm=(0, 0, -4)))),
    "manWalk": (1.0, "loop", WALK),
    "manRun": (0.66, "loop", RUN),
    "man_run_quick": (0.5, "loop", cycle(4, 55, 95, 55, 85, lift=0.06, lean=20)),
    "run_left": (0.66, "loop", cycle(4, 35, 70, 30, 80, lift=0.04, lean=8, yaw=-60)),
    "run_right": (0.66, "loop", cycle(4, 35, 70, 30, 80, lift=0.04, lean=8, yaw=60)),
    "back_run": (0.7, "loop", cycle(4, -30, 60, 20, 70, lift=0.03, lean=-6)),
    "attack_with_walk_barehand": (1.0, "loop", cycle(4, 22, 35, 0, 0, upper=GUARD)),
    # Bare-hand combo: right punch, left punch, kick (durations 0.5, 0.5 and 0.6 s at their speeds).
    # Blows reach out by the hit windows of their clips' normalized time: right punch 0.36 to 0.52,
    # left punch 0.48 to 0.58, kick 0.36 to 0.5, knife 0.43 to 0.5, baton and wrench 0.4 to 0.5.
    "attack1_1": (0.65, "once", seq((0, READY), (0.34, PUNCH_R), (0.55, PUNCH_R), (1, READY))),
    "attack1_2": (0.65, "once", seq((0, READY), (0.45, PUNCH_L), (0.62, PUNCH_L), (1, READY))),
    "attack1_3": (0.9, "once", seq((0, READY), (0.2, KICK_CHAMBER), (0.35, KICK), (0.55, KICK),
                                   (0.75, KICK_CHAMBER), (1, READY))),
    "attack_atstand": (1.2, "loop", breathe(READY, 3)),
    "die_back": (1.2, "once", die(LIE_BACK, (0, -1), over={"Spine": (-20, 0, 0), "Head": (-30, 0, 0)})),
    "die_front": (1.2, "once", die(LIE_FRONT, (0, 1))),
    "die_shot_back": (1.1, "once", die(LIE_BACK, (0, -1), over=HIT_BACK_L)),
    "die_shot_front": (1.1, "once", die(LIE_FRONT, (0, 1), over=DOUBLED)),
    "die_shot_left": (1.1, "once", die(pose(LIE_SIDE, Hips=(0, 0, 88)), (-1, 0), over=HIT_LEFT)),
    "die_shot_right": (1.1, "once", die(pose(LIE_SIDE, Hips=(0, 0, -88)), (1, 0), over=HIT_RIGHT)),
    "die_bounce_updown": (1.3, "once", seq((0, STAND), (0.25, pose(HANDS_UP, Hips=(-40, 0, 0), pos=(0, 1.6, -0.4))),
                                           (0.6, pose(LIE_BACK, pos=(0, 0.3, -1.0))),
                                           (0.75, pose(LIE_BACK, pos=(0, 0.25, -1.1), Hips=(-80, 0, 0))),
                                           (1, pose(LIE_BACK, pos=(0, 0.13, -1.1))))),
    "gethit_left": (0.5, "once", seq((0, STAND), (0.3, HIT_LEFT), (1, STAND))),
    "gethit_right": (0.5, "once", seq((0, STAND), (0.3, HIT_RIGHT), (1, STAND))),
    "gethit_left_back": (0.65, "once", seq((0, STAND), (0.3, HIT_BACK_L), (1, STAND))),
    "gethit_right_back": (0.65, "once", seq((0, STAND), (0.3, HIT_BACK_R), (1, STAND))),
    "gethitted_3": (0.9, "once", seq((0, STAND), (0.2, DOUBLED), (0.7, DOUBLED), (1, STAND))),
    # Clubs: baton, axe and the improvised weapons share the baton clips.
    # Sneak kills pair a killer's clip with its victim's: the killing blow falls when the victim
    # cries out (bare hand at 1 s, knife 0.85 s then 1.4 s, club blows at 1 s and 1.85 s).
    "baton_stand": (2.0, "once", breathe(pose(RightArm=(-20, 0, 12), RightForeArm=(-40, 0, 0)))),
    "baton_atstand": (1.2, "loop", breathe(pose(CLUB_READY, STANCE))),
    "baton_attack": (0.8, "once", seq((0, pose(CLUB_READY, STANCE)), (0.3, pose(CLUB_UP, STANCE)),
                                      (0.48, pose(CLUB_DOWN, STANCE)), (1, pose(CLUB_READY, STANCE)))),
    "baton_special_attack": (2.0, "once", seq((0, SNEAK), (0.3, pose(CLUB_UP, STANCE)), (0.5, pose(CLUB_DOWN, STANCE)),
                                              (0.72, pose(CLUB_UP, STANCE)), (0.9, pose(CLUB_DOWN, STANCE)),
                                              (1, pose(CLUB_READY)))),
    "baton_special_get_hit": (2.0, "once", seq((0, STAND), (0.45, STAND), (0.52, pose(HIT_BACK_L, Head=(40, 0, 0))),
                                               (0.75, KNEEL), (0.92, pose(LIE_FRONT)), (1, pose(LIE_FRONT)))),
    "wrench_stand": (2.0, "once", breathe(pose(RightArm=(-20, 0, 12), RightForeArm=(-40, 0, 0)))),
    "wrench_atstand": (1.2, "loop", breathe(pose(CLUB_READY, STANCE))),
    "wrench_attack": (0.8, "once", seq((0, pose(CLUB_READY, STANCE)), (0.3, pose(CLUB_UP, STANCE, Spine1=(0, 40, 0))),
                                       (0.48, pose(CLUB_DOWN, STANCE, Spine1=(0, -35, 0))),
                                       (1, pose(CLUB_READY, STANCE)))),
    "knife_stand": (2.0, "once", breathe(pose(RightArm=(-15, 0, 10), RightForeArm=(-50, 0, 0)))),
    "knife_atstand": (1.2, "loop", breathe(pose(KNIFE_READY, STANCE))),
    "knife_attack": (0.6, "once", seq((0, pose(KNIFE_READY, STANCE)),
                                      (0.3, pose(KNIFE_READY, STANCE, RightArm=(-20, 0, 30), RightForeArm=(-100, 0, 0))),
                                      (0.44, pose(KNIFE_READY, STANCE, RightArm=(-85, -20, 0), RightForeArm=(-5, 0, 0),
                                                 Spine1=(10, -25, 0))),
                                      (1, pose(KNIFE_READY, STANCE)))),
    "knife_overlay_run": (0.66, "loop", run_with(KNIFE_READY)),
    "sneak_by_knife": (1.6, "once", seq((0, SNEAK), (0.2, CHOKE),
                                        (0.4, pose(CHOKE, RightArm=(-150, 0, 20), RightForeArm=(-40, 0, 0))),
                                        (0.53, pose(CHOKE, RightArm=(-60, -30, 0), RightForeArm=(-60, 0, 0))),
                                        (0.85, CHOKE), (1, READY))),
    "sneak_by_knife_hitted": (1.6, "once", seq((0, STAND), (0.2, VICTIM_CHOKED), (0.53, VICTIM_CHOKED),
                                               (0.6, pose(VICTIM_CHOKED, Spine=(-25, 0, 0))), (0.78, KNEEL),
                                               (0.9, pose(LIE_FRONT)), (1, pose(LIE_FRONT)))),
    "sneak_by_barehand": (2.0, "once", seq((0, SNEAK), (0.2, CHOKE), (0.45, pose(CHOKE, Spine1=(0, 20, 0))),
                                           (0.52, pose(CHOKE, Spine1=(0, -25, 0))), (0.8, CHOKE), (1, READY))),
    "sneak_by_barehand_hitted": (2.0, "once", seq((0, STAND), (0.2, VICTIM_CHOKED),
                                                  (0.45, pose(VICTIM_CHOKED, Head=(-30, 30, 0))),
                                                  (0.52, pose(VICTIM_CHOKED, Head=(50, -20, 0))),
                                                  (0.7, pose(VICTIM_CHOKED, Head=(50, -20, 0), pos=(0, 0.7, 0))),
                                                  (0.85, pose(LIE_FRONT)), (1, pose(LIE_FRONT)))),
    "sneak_attack": (2.0, "once", seq((0, SNEAK), (0.2, CHOKE), (0.7, pose(CHOKE, Spine1=(0, -25, 0))), (1, READY))),
    "sneak_move": (1.2, "loop", [(ph, pose(SNEAK, {k: v for k, v in legs(ph, 25, 40).items() if k != "pos"}))
                                 for ph in (0, 0.25, 0.5, 0.75, 1)]),
    "sneak_idle": (2.0, "loop", breathe(SNEAK, 3)),
    "sneak_lookaround": (2.0, "once", seq((0, SNEAK), (0.3, pose(SNEAK, Head=(-20, 50, 0))),
                                          (0.7, pose(SNEAK, Head=(-20, -50, 0))), (1, SNEAK))),
    # Guns.
    "pistol_raise": (0.5, "once", raise_to(AIM_PISTOL)),
    "pistol_drop": (0.4, "once", drop_from(AIM_PISTOL)),
    "pistol_shoot": (0.35, "once", shoot(AIM_PISTOL, 25)),
    "pistol_stand": (2.0, "once", breathe(pose(RightArm=(-15, 0, 10), RightForeArm=(-30, 0, 0)))),
    "pistol_atstand": (1.2, "loop", breathe(pose(AIM_PISTOL, STANCE), 1.5)),
    "pistol_overlay_run": (0.66, "loop", run_with(AIM_PISTOL)),
    "pistol_stand_ui": (2.0, "loop", breathe(pose(RightArm=(-30, 0, 10), RightForeArm=(-60, 0, 0)))),
    "ak47_atstand": (1.2, "loop", breathe(pose(AIM_RIFLE, STANCE), 1.5)),
    "ak47_shoot": (0.15, "once", shoot(AIM_RIFLE, 6)),
    "ak47_run": (0.66, "once", run_with(HOLD_RIFLE)),
    "ak47_stand_ui": (2.0, "once", breathe(pose(HOLD_RIFLE))),
    "shotgun_atstand": (1.2, "loop", breathe(pose(AIM_RIFLE, STANCE), 1.5)),
    "shotgun_shoot": (0.7, "once", shoot(AIM_RIFLE, 20)),
    "shotgun_overlay_run": (0.66, "loop", run_with(HOLD_RIFLE)),
    "shotgun_stand_ui": (2.0, "loop", breathe(pose(HOLD_RIFLE))),
    "crossbow_raise": (0.5, "once", raise_to(AIM_BOW)),
    "crossbow_drop": (0.4, "once", drop_from(AIM_BOW)),
    "crossbow_shoot": (0.6, "once", seq((0, pose(AIM_BOW)), (0.15, pose(AIM_BOW, RightForeArm=(-60, 0, 0),
                                                                          RightArm=(-88, 0, 20))),
                                        (1, pose(AIM_BOW)))),
    "crossbow_stand": (2.0, "once", breathe(pose(LeftArm=(-20, 0, -10), LeftForeArm=(-40, 0, 0)))),
    "crossbow_atstand": (1.2, "loop", breathe(pose(AIM_BOW, STANCE), 1.5)),
    "crossbow_overlay_run": (0.66, "loop", run_with(AIM_BOW)),
    # Throws.
    "grenade_atstand": (0.4, "once", raise_to(GRENADE_READY)),
    "grenade_attack": (1.0, "once", seq((0, GRENADE_READY), (0.4, THROW_WIND), (0.6, THROW_RELEASE),
                                        (1, pose(STANCE)))),
    # Moves, doors, cabinets and consoles.
    "man_roll_front2": (0.9, "once", seq((0, pose(crouch(0.2, 40))), (0.15, roll(60, 0.45, 0.3)),
                                         (0.4, roll(180, 0.5, 0.9)), (0.65, roll(300, 0.4, 1.5)),
                                         (0.8, roll(360, 0.55, 1.8)), (1, pose(crouch(0.1, 20), pos=(0, 0.85, 2.0))))),
    "man_unlock": (1.5, "once", seq((0, STAND), (0.2, CONSOLE), (0.4, CONSOLE_B), (0.6, CONSOLE),
                                    (0.8, CONSOLE_B), (1, STAND))),
    "man_operate": (1.5, "once", seq((0, STAND), (0.2, CONSOLE), (0.5, CONSOLE_B), (0.8, CONSOLE), (1, STAND))),
    "man_talk_threw_hand": (2.0, "once", seq((0, STAND), (0.25, TALK_A), (0.5, TALK_B), (0.75, TALK_A), (1, STAND))),
    "open_enter_door": (1.2, "once", seq((0, STAND), (0.3, REACH), (0.6, pose(PUSH)), (1, STAND))),
    "man_twohands_opendoor": (1.2, "once", seq((0, STAND), (0.4, PUSH), (0.7, pose(PUSH, Spine=(25, 0, 0))),
                                               (1, STAND))),
    "walk_into_door": (1.0, "loop", WALK),
    "open_cabinet": (1.4, "once", seq((0, STAND), (0.3, REACH), (0.7, PULL), (1, STAND))),
    "close_cabinet": (1.4, "once", seq((0, STAND), (0.3, PULL), (0.7, REACH), (1, STAND))),
    "lookover_cabinet": (2.0, "once", seq((0, STAND), (0.25, PEEK), (0.75, pose(PEEK, Head=(10, -20, 0))),
                                          (1, STAND))),
    # The NPCs' postures.
    "prisoner_sit": (3.0, "loop", breathe(pose(SIT))),
    "prisoner_bow_sit": (3.0, "once", breathe(pose(SIT, Spine=(35, 0, 0), Head=(25, 0, 0),
                                                   RightArm=(-60, 0, 5), LeftArm=(-60, 0, -5)))),
    "prisoner_sit_talk": (2.0, "once", seq((0, pose(SIT)), (0.3, pose(SIT, TALK_A, pos=SIT["pos"])),
                                           (0.7, pose(SIT, TALK_B, pos=SIT["pos"])), (1, pose(SIT)))),
    "prisoner_stand_talk": (2.0, "once", seq((0, STAND), (0.3, TALK_B), (0.7, TALK_A), (1, STAND))),
    "prisoner_stand_holdthechest": (2.0, "once", breathe(pose(HOLD_CHEST))),
    "prisoner_stand_defend_hit": (1.0, "once", seq((0, STAND), (0.3, DEFEND), (0.8, DEFEND), (1, STAND))),
    "prisoner_afraid": (0.8, "loop", [(0, AFRAID), (0.5, AFRAID_B), (1, AFRAID)]),
    "stand_to_afraid": (0.5, "once", seq((0, STAND), (1, AFRAID))),
    "run_afraid": (0.6, "loop", cycle(4, 45, 85, 0, 0, upper=HANDS_UP, lift=0.05, lean=10)),
    "stand_to_falldown": (1.0, "once", seq((0, STAND), (0.4, pose(HIT_BACK_L, pos=(0, 0.6, -0.2))),
                                           (0.8, pose(LIE_BACK)), (1, pose(LIE_BACK)))),
    "roll_in_fire": (0.8, "pingpong", seq((0, pose(BURNING)), (1, pose(BURNING, Hips=(-90, 0, 70), pos=(0.3, 0.2, 0))))),
    "man_lay_ground": (3.0, "once", breathe(pose(LIE_BACK), 1.5)),
    "man_getup": (1.5, "once", seq((0, pose(LIE_BACK)), (0.4, pose(SIT, pos=(0, 0.3, 0))), (0.7, KNEEL), (1, STAND))),
    # The doctor's own clips.
    "female_doctor_stand1": (2.0, "loop", breathe(pose(HOLD_CHEST))),
    "female_doctor_stand2": (2.0, "loop", breathe(pose(RightArm=(-10, 10, 5), LeftArm=(-10, -10, -5),
                                                       RightForeArm=(-50, 20, 0), LeftForeArm=(-50, -20, 0)))),
    "female_doctor_walk": (1.1, "loop", cycle(4, 20, 30, 15, 20)),
    "female_doctor_talk": (2.0, "loop", seq((0, STAND), (0.3, TALK_A), (0.7, TALK_B), (1, STAND))),
}

# ---- the dog ---------------------------------------------------------------------------------------

DOG_BONES = [
    ("Body", None, (0, 0.5, 0)),
    ("DogNeck", "Body", (0, 0.08, 0.33)),
    ("DogHead", "DogNeck", (0, 0.14, 0.06)),
    ("Tail", "Body", (0, 0.07, -0.34)),
    ("FrontLeftLeg", "Body", (-0.09, -0.06, 0.27)),
    ("FrontRightLeg", "Body", (0.09, -0.06, 0.27)),
    ("BackLeftLeg", "Body", (-0.09, -0.06, -0.27)),
    ("BackRightLeg", "Body", (0.09, -0.06, -0.27)),
]
DOG_PARTS = {
    "Body": [("Torso", "box", (0, 0, 0), (0.26, 0.26, 0.72), "coat"),
             ("Saddle", "box", (0, 0.1, -0.05), (0.27, 0.08, 0.5), "dark")],
    "DogNeck": [("NeckFur", "box", (0, 0.05, 0), (0.17, 0.22, 0.16), "coat")],
    "DogHead": [("Skull", "box", (0, 0.04, 0.04), (0.18, 0.17, 0.2), "coat"),
                ("Snout", "box", (0, 0.0, 0.2), (0.1, 0.09, 0.16), "dark"),
                ("LeftEar", "box", (-0.06, 0.15, 0.0), (0.04, 0.1, 0.05), "dark"),
                ("RightEar", "box", (0.06, 0.15, 0.0), (0.04, 0.1, 0.05), "dark")],
    "Tail": [("TailPart", "capsule", (0, 0.05, -0.12), (0.05, 0.12, 0.05), "dark")],
    "FrontLeftLeg": [("FrontLeftLegPart", "capsule", (0, -0.19, 0), (0.07, 0.2, 0.07), "coat")],
    "FrontRightLeg": [("FrontRightLegPart", "capsule", (0, -0.19, 0), (0.07, 0.2, 0.07), "coat")],
    "BackLeftLeg": [("BackLeftLegPart", "capsule", (0, -0.19, 0), (0.08, 0.2, 0.08), "coat")],
    "BackRightLeg": [("BackRightLegPart", "capsule", (0, -0.19, 0), (0.08, 0.2, 0.08), "coat")],
}
DOG_COLOURS = {"coat": "a8743f", "dark": "2e2218"}
DOG_REST = {"Tail": (-40, 0, 0)}


def dog_pose(**bones):
    out = dict(DOG_REST)
    out.update(bones)
    return out


def dog_trot(phase):
    import math
    s = 30 * math.sin(phase * 2 * math.pi)
    return dog_pose(FrontLeftLeg=(s, 0, 0), BackRightLeg=(s, 0, 0), FrontRightLeg=(-s, 0, 0),
                    BackLeftLeg=(-s, 0, 0), Tail=(-40, s, 0), DogHead=(0, 0, 0))


DOG_CLIPS = {
    "dog_walk": (0.6, "loop", [(p, dog_trot(p)) for p in (0, 0.25, 0.5, 0.75, 1)]),
    "dog_stand": (2.0, "loop", [(0, dog_pose()), (0.5, dog_pose(DogHead=(5, 20, 0), Tail=(-45, 15, 0))),
                                (1, dog_pose())]),
    "dog_attack": (0.6, "loop", [(0, dog_pose(Body=(-10, 0, 0), DogHead=(-10, 0, 0))),
                                 (0.4, dog_pose(Body=(-25, 0, 0), DogHead=(-25, 0, 0), FrontLeftLeg=(-50, 0, 0),
                                                FrontRightLeg=(-50, 0, 0), pos=(0, 0.62, 0.1))),
                                 (1, dog_pose(Body=(-10, 0, 0), DogHead=(-10, 0, 0)))]),
    "dog_die": (1.2, "once", [(0, dog_pose()), (0.6, dog_pose(Body=(0, 0, 50), pos=(0, 0.35, 0))),
                              (1, dog_pose(Body=(0, 0, 88), pos=(0, 0.14, 0), FrontLeftLeg=(-20, 0, 0),
                                           Tail=(0, 0, 0)))]),
    "dog_poisoning": (3.0, "once", [(0, dog_pose()), (0.2, dog_pose(DogHead=(40, 0, 0), DogNeck=(20, 0, 0))),
                                    (0.4, dog_pose(DogHead=(40, 0, 0), DogNeck=(20, 0, 0), Body=(0, 0, 5))),
                                    (0.6, dog_pose(Body=(0, 0, -8), DogHead=(20, 15, 0))),
                                    (1, dog_pose(Body=(0, 0, 88), pos=(0, 0.14, 0), Tail=(0, 0, 0)))]),
}

# Which model carries which clips in its template; the others are loaded from "Anim/" on first use.
NPC_EXTRA_CLIPS = ["man_run_quick", "player_stand", "prisoner_stand_standard", "sneak_lookaround", "prisoner_sit", "prisoner_bow_sit",
                   "prisoner_sit_talk", "prisoner_stand_talk", "prisoner_stand_holdthechest",
                   "prisoner_stand_defend_hit", "run_afraid", "stand_to_falldown", "roll_in_fire", "man_lay_ground",
                   "man_getup", "die_shot_back", "die_shot_front", "die_shot_left", "die_shot_right",
                   "die_bounce_updown", "man_unlock"]
DISPLAY_CLIPS = ["player_stand", "knife_atstand", "baton_atstand", "wrench_atstand", "pistol_stand_ui",
                 "ak47_stand_ui", "shotgun_stand_ui", "crossbow_atstand"]
DOCTOR_CLIPS = ["female_doctor_stand1", "female_doctor_stand2", "female_doctor_walk", "female_doctor_talk"]

CHARACTER_LAYER = 10
SHADOW = {"type": "CharacterShadow", "lightNess": 0.3, "castingDistance": 10, "textureSize": 512,
          "shadowCasterLayer": (1 << CHARACTER_LAYER) | (1 << 19), "shadowReceiverLayer": -1}

# ---- writing ---------------------------------------------------------------------------------------


def r3(v):
    return [round(float(x), 4) for x in v]


def clip_json(name, length, wrap, keys, bones, rest_pos):
    tracks = []
    times = [round(t * length, 4) for t, _ in keys]
    for bone in bones:
        rot = [r3(k.get(bone, (0, 0, 0))) for _, k in keys]
        track = {"path": bone, "times": times, "rotation": rot}
        if bone == bones[0]:
            track["position"] = [r3(k.get("pos", rest_pos)) for _, k in keys]
        tracks.append(track)
    return {"name": name, "length": length, "frameRate": 30, "wrapMode": wrap, "bones": tracks}


def part_nodes(parts, colours):
    nodes = []
    for name, shape, pos, scale, slot in parts:
        nodes.append({"name": name, "layer": CHARACTER_LAYER,
                      "transform": {"position": r3(pos), "scale": r3(scale)},
                      "components": [{"type": "MeshFilter", "shape": shape},
                                     {"type": "MeshRenderer", "material": {"color": colours[slot]}}]})
    return nodes


def skeleton(bones, parts, colours, extras=()):
    nodes = {}
    roots = []
    for name, parent, pos in bones:
        node = {"name": name, "layer": CHARACTER_LAYER, "transform": {"position": r3(pos)}, "children": []}
        node["children"].extend(part_nodes(parts.get(name, []), colours))
        nodes[name] = node
        (nodes[parent]["children"] if parent else roots).append(node)
    for bone, name, shape, pos, scale, slot in extras:
        nodes[bone]["children"].extend(part_nodes([(name, shape, pos, scale, slot)], colours))
    return roots, nodes


def bone_path(name, bones=BONES):
    parents = {b[0]: b[1] for b in bones}
    path = []
    while name:
        path.append(name)
        name = parents[name]
    return "/".join(reversed(path))


def human_model(name, clips, anim_control=True):
    colours, extras = LOOKS[name]
    roots, _ = skeleton(BONES, PARTS, colours, extras)
    components = [{"type": "Animation", "playAutomatically": False, "clips": ["Anim/" + c for c in clips]}]
    if anim_control:
        components.append({"type": "AnimControl",
                           "render": bone_path("Spine2") + "/Chest",
                           "_trsLeftFinger": bone_path("LeftFinger"),
                           "_trsRightFinger": bone_path("RightFinger"),
                           "_trsRightHand": bone_path("RightHand"),
                           "_trsSpine": bone_path("Spine"),
                           "_trsSpine1": bone_path("Spine1"),
                           "_trsSpine2": bone_path("Spine2")})
    components.append(dict(SHADOW))
    return {"name": name, "layer": CHARACTER_LAYER, "components": components, "children": roots}


def display_model():
    """The menu's figure: a stand that places it before the menu camera, and the man that turns and
    holds the chosen weapon."""
    man = human_model("ManDisplay", DISPLAY_CLIPS, False)
    man["name"] = "man_01_new"
    man["components"].append({"type": "CharacterReloading", "trsRightHand": "man_01_new/" + bone_path("RightHand")})
    return {"name": "ManDisplay", "layer": CHARACTER_LAYER,
            "transform": {"position": [-1.25, 0, 0], "rotation": [0, 160, 0]}, "children": [man]}


def dog_model():
    roots, _ = skeleton(DOG_BONES, DOG_PARTS, DOG_COLOURS)
    return {"name": "Dog", "layer": CHARACTER_LAYER,
            "components": [{"type": "Animation", "clip": "dog_walk", "playAutomatically": True,
                            "clips": ["Anim/" + c for c in DOG_CLIPS]}, dict(SHADOW)],
            "children": roots}


def npc_shell():
    return {"name": "npc", "layer": CHARACTER_LAYER,
            "components": [{"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8},
                           {"type": "Rigidbody", "mass": 70, "useGravity": True, "constraints": 116},
                           {"type": "NavMeshAgent", "speed": 2, "angularSpeed": 360, "acceleration": 8,
                            "stoppingDistance": 0.5, "radius": 0.3, "height": 1.8}]}


def player_shell():
    # The player: controller capsule, motor and manager, with the man's model just above the capsule foot.
    return {"name": "Player", "tag": "Player", "layer": CHARACTER_LAYER,
            "components": [{"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8,
                            "slopeLimit": 45, "stepOffset": 0.3},
                           {"type": "ThirdPersonControl"},
                           {"type": "PlayerMgr"}],
            "children": [{"template": "Model/man_01_new", "transform": {"position": [0, 0.06, 0]}}]}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources")
    human_bones = ANIMATED
    for name, (length, wrap, keys) in CLIPS.items():
        dump_json(os.path.join(root, "Anim", name + ".json"),
                  clip_json(name, length, wrap, keys, human_bones, (0, HIPS_HEIGHT, 0)), indent=1)
    dog_animated = [b[0] for b in DOG_BONES]
    for name, (length, wrap, keys) in DOG_CLIPS.items():
        dump_json(os.path.join(root, "Anim", name + ".json"),
                  clip_json(name, length, wrap, keys, dog_animated, DOG_BONES[0][2]), indent=1)
    for name in ("Police_1", "Prisoner_1", "Prisoner_2", "Prisoner_3", "man_01_new"):
        dump_json(os.path.join(root, "Model", name + ".json"), human_model(name, NPC_EXTRA_CLIPS), indent=1)
    dump_json(os.path.join(root, "Model", "FemaleDoctor.json"), human_model("FemaleDoctor", DOCTOR_CLIPS), indent=1)
    dump_json(os.path.join(root, "Model", "ManDisplay.json"), display_model(), indent=1)
    dump_json(os.path.join(root, "Model", "Dog.json"), dog_model(), indent=1)
    dump_json(os.path.join(root, "Model", "npc.json"), npc_shell(), indent=1)
    dump_json(os.path.join(root, "Model", "Player.json"), player_shell(), indent=1)


if __name__ == "__main__":
    main()

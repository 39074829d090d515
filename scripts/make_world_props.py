#!/usr/bin/env python3
"""Writes the world's fixture and pick-up templates and the surveillance fan's two textures:

  resources/Prop/Brake.json, Prop/Monitor.json, Prop/Magazine.json    brake box, camera, magazine
  resources/Model/Drop<Kind>.json, Model/DropEquipParent.json         the pick-ups and the weapon holder
  resources/Model/GrenadeThrow01.json, GrenadeThrow02.json            the two hand grenades
  resources/Partical/EffectGlow.json                                  the pick-ups' sparkle
  resources/Texture/SpecialEffects_saoMiaoQuYuA.png / ...B.png        the fan, calm and alarmed

The textures are written by cairo (python3-cairo). Run from anywhere: /usr/bin/python3 scripts/make_world_props.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_content import write_json, write_png  # noqa: E402

MAT = "SceneModel/Materials/"


def shape(name, pos, size, colour, kind="box", rot=None, collider=False):
    tr = {"position": list(pos), "scale": list(size)}
    if rot:
        tr["rotation"] = list(rot)
    comps = [{"type": "MeshFilter", "shape": kind}, {"type": "MeshRenderer", "material": {"color": colour}}]
    if collider:
        comps.append({"type": "BoxCollider"})
    return {"name": name, "layer": 8 if collider else 0, "transform": tr, "components": comps}


def clip(name, length, bones, wrap="clampforever"):
    return {"name": name, "length": length, "wrapMode": wrap, "bones": bones}


def turn(times, angles, axis=1):
    rot = []
    for a in angles:
        r = [0, 0, 0]
        r[axis] = a
        rot.append(r)
    return [{"path": ".", "times": times, "rotation": rot}]


# The brake box on a wall: its lid swings open, its lever pulls down; the zone in front is off until
# the close-monitor task arms it.
BRAKE = {
    "name": "Brake",
    "components": [{"type": "ElectricBrake", "_objBoxDoor": "Lid", "_objBrake": "Box/Lever"},
                   {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, -0.9], "size": [1.6, 2, 1.6],
                    "enabled": False}],
    "children": [
        {"name": "Box", "children": [
            shape("Case", [0, 1.3, 0.1], [0.7, 0.9, 0.25], "6a7078", collider=True),
            {"name": "Lever", "transform": {"position": [0, 1.3, -0.05]},
             "components": [{"type": "Animation", "playAutomatically": False,
                             "clips": [clip("PullDownBrakeAnim", 0.5, turn([0, 0.5], [0, 70], axis=0))]}],
             "children": [shape("Handle", [0, 0.15, 0], [0.06, 0.3, 0.06], "b33b2e")]}]},
        {"name": "Lid", "transform": {"position": [-0.35, 0, -0.03]},
         "components": [{"type": "Animation", "playAutomatically": False,
                         "clips": [clip("OpenElectricBrakeDoorAnim", 0.6, turn([0, 0.6], [0, -110]))]}],
         "children": [shape("Panel", [0.35, 1.3, 0], [0.7, 0.9, 0.04], "8a9098")]},
    ],
}

# The camera on its mast and its view fan on the floor, sweeping to and fro: 140 degrees in 3 s,
# then a 2 s halt at each end, so a player who watches it can time a dash past behind it (a level's
# record scales the pace).
SWEEP = ([0, 3, 5, 8, 10], [-70, 70, 70, -70, -70])
MONITOR = {
    "name": "Monitor",
    "components": [{"type": "MonitorMoveAnim", "m_oSector": "SectorParent/Sector", "_objSectorParent": "SectorParent"}],
    "children": [
        shape("Mast", [0, 1.5, 0], [0.12, 3.0, 0.12], "41566b"),
        {"name": "SectorParent",
         "components": [{"type": "Animation", "playAutomatically": False,
                         "clips": [clip("MinitorMoveAnimation", SWEEP[0][-1], turn(*SWEEP), "loop")]}],
         "children": [
             shape("Camera", [0.25, 3.0, 0], [0.5, 0.22, 0.22], "20262c"),
             {"name": "Sector", "transform": {"position": [0, 0.05, 0]},
              "components": [{"type": "MeshFilter"},
                             {"type": "MeshRenderer", "material": {"shader": "Unlit/Transparent", "renderQueue": 3000,
                                                                   "mainTexture": "Texture/SpecialEffects_saoMiaoQuYuA"}},
                             {"type": "DrawSector", "m_iRadiusPrecision": 1, "m_iAngleDegreePrecision": 1}]}]},
    ],
}

# A magazine left on the floor for the NPCs to find.
MAGAZINE = {
    "name": "Magazine",
    "components": [{"type": "Books"}, {"type": "BoxCollider", "isTrigger": True, "size": [1.6, 1.6, 1.6]}],
    "children": [shape("Cover", [0, 0.02, 0], [0.3, 0.03, 0.4], "d8506a"),
                 shape("Title", [0, 0.04, 0.1], [0.24, 0.01, 0.1], "f2e8c8")],
}

# Pick-ups: kind, component fields and a small model.
DROPS = {
    "DropKey": ([shape("Key", [0, 0.3, 0], [0.35, 0.08, 0.12], "e0b030"),
                 shape("Ring", [-0.2, 0.3, 0], [0.15, 0.08, 0.15], "e0b030", kind="sphere")], {}),
    "DropDollar": ([shape("Bills", [0, 0.25, 0], [0.4, 0.12, 0.22], "4f9a4a")], {}),
    "DropDiamond": ([shape("Bar", [0, 0.3, 0], [0.3, 0.15, 0.18], "f0c040", rot=[0, 45, 0])], {}),
    "DropHealPack": ([shape("Pack", [0, 0.25, 0], [0.35, 0.25, 0.25], "f2f2f2"),
                      shape("Cross", [0, 0.38, 0], [0.2, 0.02, 0.06], "d03030")], {"m_iHealCapacity": 50}),
    "DropMedkit": ([shape("Kit", [0, 0.25, 0], [0.4, 0.25, 0.3], "c03030"),
                    shape("Cross", [0, 0.38, 0], [0.06, 0.02, 0.2], "f2f2f2")], {}),
    "DropAccessCard": ([shape("Card", [0, 0.3, 0], [0.3, 0.02, 0.2], "3a6fd0", rot=[0, 20, 0])], {}),
    "DropMapPaper": ([shape("Paper", [0, 0.3, 0], [0.4, 0.02, 0.3], "e6dcb8", rot=[0, -15, 0])], {}),
    "DropBulletBox": ([shape("Box", [0, 0.2, 0], [0.35, 0.25, 0.25], "5d6b3a")], {}),
    "DropHonor": ([shape("Medal", [0, 0.35, 0], [0.3, 0.3, 0.05], "a060d0", kind="cylinder", rot=[90, 0, 0])], {}),
}


def drop(kind, model, fields):
    comp = {"type": kind}
    comp.update(fields)
    return {"name": kind, "components": [comp, {"type": "SphereCollider", "isTrigger": True, "radius": 0.6,
                                                "center": [0, 0.5, 0]}],
            "children": model}


EQUIP_PARENT = {
    "name": "DropEquipParent",
    "components": [{"type": "DropEquip", "objFloatAnimPrent": "FloatAnim"},
                   {"type": "SphereCollider", "isTrigger": True, "radius": 0.7, "center": [0, 0.5, 0]}],
    "children": [{"name": "FloatAnim", "transform": {"position": [0, 0.4, 0]},
                  "components": [{"type": "Animation", "clips": [clip("FloatAnim", 2.0, [
                      {"path": ".", "times": [0, 1, 2], "position": [[0, 0.4, 0], [0, 0.6, 0], [0, 0.4, 0]],
                       "rotation": [[0, 0, 0], [0, 180, 0], [0, 360, 0]]}], "loop")]}]}],
}

# The hand grenades as they lie in a drop holder or fly.
GRENADES = {
    "GrenadeThrow01": [shape("Body", [0, 0, 0], [0.12, 0.15, 0.12], "4a5a32", kind="sphere"),
                       shape("Lever", [0.03, 0.08, 0], [0.02, 0.08, 0.03], "8a9098")],
    "GrenadeThrow02": [shape("Body", [0, 0, 0], [0.1, 0.18, 0.1], "5a4a32", kind="cylinder"),
                       shape("Cap", [0, 0.1, 0], [0.06, 0.04, 0.06], "8a9098")],
}

GLOW = {
    "name": "EffectGlow",
    "components": [{"type": "ParticleSystem", "loop": True, "startLifetime": 0.8, "startSpeed": 0.4,
                    "startSize": 0.12, "startColor": "fff2a0", "emissionRate": 12, "maxParticles": 16,
                    "spreadAngle": 30}, {"type": "DropPartical", "_particleSystem": "."}],
}


def png(path, w, h, pixel):
    write_png(path, w, h, [c for y in range(h) for x in range(w) for c in pixel(x, y)])


def fan(rgb):
    # Brighter towards the rim: the texture coordinates run from the fan's tip (0, 0) outwards.
    def f(x, y):
        d = min(1.0, ((x / 15.0) ** 2 + (y / 15.0) ** 2) ** 0.5)
        return (*rgb, int(70 + 110 * d))
    return f


def main():
    write_json("Prop/Brake", BRAKE, indent=1)
    write_json("Prop/Monitor", MONITOR, indent=1)
    write_json("Prop/Magazine", MAGAZINE, indent=1)
    for kind, (model, fields) in DROPS.items():
        write_json("Model/%s" % kind, drop(kind, model, fields), indent=1)
    write_json("Model/DropEquipParent", EQUIP_PARENT, indent=1)
    write_json("Partical/EffectGlow", GLOW, indent=1)
    for name, model in GRENADES.items():
        write_json("Model/%s" % name, {"name": name, "children": model}, indent=1)
    png("Texture/SpecialEffects_saoMiaoQuYuA", 16, 16, fan((120, 220, 90)))
    png("Texture/SpecialEffects_saoMiaoQuYuB", 16, 16, fan((235, 60, 50)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the weapons, projectiles and thrown items into resources/.

- Model/MuzzleFlash (the weapon models themselves come from make_weapon_models.py); the projectiles Model/InstantBullet, Model/shotgunFire (slug and pellets),
  Weapons/BowBolt and the case Model/BulletShells.
- Thrown items: Model/GrenadeParent (the carrier), Model/GrenadeModelInHand01/02 (the flying
  models Model/GrenadeThrow01/02 come with the world props), the blast Model/Bomb, Weapons/MolotovBottle and its fire
  Model/EffectMolotovCocktail.
- Scenes/WeaponRange: a floor, the level manager's pools and a director that fires them across the
  view (`cellblock --scene WeaponRange`).

    scripts/make_weapons.py [RESOURCES_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_content import dump_json  # noqa: E402

CHARACTER_LAYER = 10

GLASS = "3f8f5a"
# Grenade looks: name -> colour.
GRENADES = {"01": "3d5a2a", "02": "4a4a52"}


def r3(v):
    return [round(x, 4) for x in v]


def shape_node(name, shape, pos, scale, material, rot=None, layer=None):
    node = {"name": name, "transform": {"position": r3(pos), "scale": r3(scale)},
            "components": [{"type": "MeshFilter", "shape": shape}, {"type": "MeshRenderer", "material": material}]}
    if rot:
        node["transform"]["rotation"] = r3(rot)
    if layer is not None:
        node["layer"] = layer
    return node


def lit(colour):
    return {"color": colour, "floats": {"_IsExistLightProbe": 1}}


def particles(colour, duration, lifetime, speed, size, rate, spread, loop=False):
    return {"type": "ParticleSystem", "duration": duration, "loop": loop, "playOnAwake": False,
            "startLifetime": lifetime, "startSpeed": speed, "startSize": size, "startColor": colour,
            "emissionRate": rate, "maxParticles": 200, "spreadAngle": spread}


def muzzle_flash():
    return {"name": "MuzzleFlash", "layer": CHARACTER_LAYER, "components": [{"type": "MuzzleFlashAnim"}],
            "children": [shape_node("Flash", "sphere", (0, 0, 0), (0.12, 0.12, 0.2), {"color": "ffd75a"})]}


def instant_bullet():
    return {"name": "InstantBullet", "components": [
        {"type": "SimpleBullet", "_trsBullet": "Bullet", "_trsBulletBody": "Bullet/Body", "_objLight": "Bullet/Light"}],
        "children": [{"name": "Bullet", "children": [
            shape_node("Body", "capsule", (0, 0, 0), (0.03, 0.12, 0.03), {"color": "e8c15a"}, rot=(90, 0, 0)),
            shape_node("Light", "capsule", (0, 0, -0.25), (0.05, 0.3, 0.05), {"color": "fff2b0"}, rot=(90, 0, 0))]}]}


PELLETS = [(0.03, 0.02, 0), (-0.03, 0.02, 0), (0, -0.03, 0), (0.02, -0.02, 0.02), (-0.02, -0.01, 0.02)]


def shotgun_fire():
    pellets = [shape_node("Pellet%d" % i, "sphere", p, (0.025, 0.025, 0.025), {"color": "c9c9c9"})
               for i, p in enumerate(PELLETS)]
    return {"name": "shotgunFire", "components": [
        {"type": "ShotgunBullet", "_trsBullet": "Bullet", "_trsBulletBody": "Bullet/Body", "_objBulletLight": "Bullet/Light",
         "arrSmallBullet": ["Pellet%d" % i for i in range(len(PELLETS))]}],
        "children": [{"name": "Bullet", "children": [
            shape_node("Body", "sphere", (0, 0, 0), (0.06, 0.06, 0.08), {"color": "b8b8b8"}),
            shape_node("Light", "capsule", (0, 0, -0.3), (0.08, 0.35, 0.08), {"color": "ffe08a"}, rot=(90, 0, 0))]}] + pellets}


def bow_bolt():
    return {"name": "BowBolt", "components": [
        {"type": "ArrowFly", "trsArrow": "Arrow", "trsArrowBody": "Arrow/Body", "trsArrowHead": "Arrow/Head"}],
        "children": [{"name": "Arrow", "children": [
            shape_node("Body", "cylinder", (0, 0, -0.3), (0.012, 0.3, 0.012), {"color": "8a6a3a"}, rot=(90, 0, 0)),
            shape_node("Head", "box", (0, 0, 0.02), (0.025, 0.025, 0.06), {"color": "6f767d"})]}]}


def bullet_shells():
    return {"name": "BulletShells", "components": [{"type": "ShellsOfBullet"}],
            "children": [shape_node("Case", "cylinder", (0, 0, 0), (0.012, 0.02, 0.012), {"color": "d9a93a"}, rot=(90, 0, 0))]}


def grenade_model(name, colour):
    return {"name": name, "children": [
        shape_node("Body", "sphere", (0, 0, 0), (0.08, 0.1, 0.08), {"color": colour}),
        shape_node("Lever", "box", (0, 0.06, 0.02), (0.015, 0.03, 0.05), {"color": "8a8f94"})]}


def grenade_parent():
    return {"name": "GrenadeParent", "components": [{"type": "Grenate"}]}


def bomb():
    return {"name": "Bomb", "children": [
        {"name": "Fireball", "transform": {"rotation": [-90, 0, 0]},
         "components": [dict(particles("ff8a1e", 0.4, 0.9, 6, 0.6, 300, 180), playOnAwake=True)]},
        {"name": "Smoke", "transform": {"rotation": [-90, 0, 0]},
         "components": [dict(particles("4a4a4a", 0.8, 1.6, 2, 0.9, 80, 120), playOnAwake=True)]}]}


def molotov_bottle():
    return {"name": "MolotovBottle", "components": [{"type": "MolotovCocktail", "_objMolotovBottle": "Bottle"}],
            "children": [{"name": "Bottle", "children": [
                shape_node("Glass", "cylinder", (0, 0, 0), (0.07, 0.1, 0.07), lit(GLASS), rot=(90, 0, 0)),
                shape_node("Rag", "box", (0, 0, 0.14), (0.03, 0.03, 0.06), {"color": "d8c7a0"})]}]}


def fire_effect():
    return {"name": "EffectMolotovCocktail", "components": [
        {"type": "FireParticalSystemController", "_arrFireParticelSystem": ["Flames", "Embers"]}],
        "children": [
            {"name": "Flames", "transform": {"rotation": [-90, 0, 0]},
             "components": [particles("ff6a10", 6, 0.9, 1.6, 0.5, 120, 40, loop=True)]},
            {"name": "Embers", "transform": {"rotation": [-90, 0, 0]},
             "components": [particles("ffd04a", 6, 1.4, 2.4, 0.12, 40, 25, loop=True)]}]}


def weapon_range():
    camera = {"name": "Main Camera", "tag": "MainCamera",
              "transform": {"position": [0, 2.2, -7.5], "rotation": [10, 0, 0]},
              "components": [{"type": "Camera", "fieldOfView": 45, "clearFlags": 2, "backgroundColor": "2b3440"}]}
    floor = {"name": "Floor", "layer": 8, "transform": {"position": [0, -0.05, 0], "scale": [20, 0.1, 14]},
             "components": [{"type": "MeshFilter", "shape": "box"}, {"type": "MeshRenderer", "material": {"color": "8a8f94"}},
                            {"type": "BoxCollider"}]}
    level = {"name": "GameManager", "components": [{"type": "GameMgr"}]}
    director = {"name": "Range", "components": [{"type": "WeaponRange", "grenadeGap": 0.12}]}
    return {"objects": [camera, floor, level, director]}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources")
    dump_json(os.path.join(root, "Model", "MuzzleFlash.json"), muzzle_flash(), indent=1)
    dump_json(os.path.join(root, "Model", "InstantBullet.json"), instant_bullet(), indent=1)
    dump_json(os.path.join(root, "Model", "shotgunFire.json"), shotgun_fire(), indent=1)
    dump_json(os.path.join(root, "Weapons", "BowBolt.json"), bow_bolt(), indent=1)
    dump_json(os.path.join(root, "Model", "BulletShells.json"), bullet_shells(), indent=1)
    for key, colour in GRENADES.items():
        dump_json(os.path.join(root, "Model", "GrenadeModelInHand%s.json" % key), grenade_model("GrenadeModelInHand" + key, colour), indent=1)
    dump_json(os.path.join(root, "Model", "GrenadeParent.json"), grenade_parent(), indent=1)
    dump_json(os.path.join(root, "Model", "Bomb.json"), bomb(), indent=1)
    dump_json(os.path.join(root, "Weapons", "MolotovBottle.json"), molotov_bottle(), indent=1)
    dump_json(os.path.join(root, "Model", "EffectMolotovCocktail.json"), fire_effect(), indent=1)
    dump_json(os.path.join(root, "Scenes", "WeaponRange.json"), weapon_range(), indent=1)


if __name__ == "__main__":
    main()

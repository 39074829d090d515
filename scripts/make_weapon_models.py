#!/usr/bin/env python3
"""Writes the weapon models held in the hand (resources/Weapons/*.json): each a few boxes in the
weapon's colours, long along its local z. Standard library only.

Run from anywhere: python3 scripts/make_weapon_models.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_content import write_json  # noqa: E402

CHARACTER_LAYER = 10

# name: [(part, position, scale, colour)], metres in the hand's space.
BLADE, GRIP, METAL, WOOD, GOLD, DARK = "c8ccd0", "3a2a1c", "5a5f66", "8a5a2b", "d4af37", "26282b"
MODELS = {
    "Knife": [("Blade", (0, 0, 0.09), (0.012, 0.03, 0.14), BLADE), ("Grip", (0, 0, -0.02), (0.02, 0.025, 0.08), GRIP)],
    "Baton": [("Shaft", (0, 0, 0.2), (0.03, 0.03, 0.5), DARK)],
    "Wrench": [("Shaft", (0, 0, 0.12), (0.025, 0.015, 0.3), METAL), ("Jaw", (0, 0.03, 0.28), (0.03, 0.07, 0.04), METAL)],
    "Axe": [("Shaft", (0, 0, 0.15), (0.03, 0.03, 0.45), WOOD), ("Head", (0, 0.06, 0.35), (0.015, 0.14, 0.1), "b22222")],
    "Pistol1": [("Slide", (0, 0.02, 0.06), (0.03, 0.035, 0.17), DARK), ("Grip", (0, -0.04, 0), (0.028, 0.09, 0.04), DARK)],
    "Pistol2": [("Slide", (0, 0.02, 0.06), (0.03, 0.035, 0.2), METAL), ("Grip", (0, -0.04, 0), (0.028, 0.09, 0.04), DARK)],
    "Pistol3": [("Slide", (0, 0.02, 0.06), (0.03, 0.035, 0.15), WOOD), ("Grip", (0, -0.04, 0), (0.028, 0.09, 0.04), GRIP)],
    "MachineGun": [("Body", (0, 0.02, 0.1), (0.04, 0.06, 0.3), DARK), ("Mag", (0, -0.05, 0.1), (0.025, 0.1, 0.04), DARK)],
    "ak47gun_normal": [("Body", (0, 0.02, 0.15), (0.04, 0.06, 0.55), WOOD), ("Mag", (0, -0.06, 0.15), (0.025, 0.12, 0.05), DARK)],
    "ak47gun_gold": [("Body", (0, 0.02, 0.15), (0.04, 0.06, 0.55), GOLD), ("Mag", (0, -0.06, 0.15), (0.025, 0.12, 0.05), GOLD)],
    "m4a1gun_1": [("Body", (0, 0.02, 0.15), (0.04, 0.06, 0.55), DARK), ("Mag", (0, -0.06, 0.12), (0.025, 0.12, 0.05), METAL)],
    "m4a1gun_2": [("Body", (0, 0.02, 0.15), (0.04, 0.06, 0.55), "4b5320"), ("Mag", (0, -0.06, 0.12), (0.025, 0.12, 0.05), DARK)],
    "ShotGun": [("Barrel", (0, 0.02, 0.2), (0.035, 0.04, 0.6), DARK), ("Stock", (0, -0.02, -0.12), (0.035, 0.07, 0.16), WOOD)],
    "Bow": [("Limb", (0, 0, 0.05), (0.02, 0.5, 0.03), WOOD), ("String", (0, 0, -0.02), (0.004, 0.48, 0.004), "eeeeee")],
    "Hammer": [("Shaft", (0, 0, 0.1), (0.025, 0.025, 0.3), WOOD), ("Head", (0, 0, 0.26), (0.1, 0.04, 0.04), METAL)],
    "Pan": [("Handle", (0, 0, 0.05), (0.03, 0.015, 0.2), DARK), ("Pan", (0, 0, 0.25), (0.2, 0.02, 0.2), DARK)],
    "GlassBottle": [("Bottle", (0, 0, 0.12), (0.06, 0.06, 0.22), "2e8b57")],
    "Knuckle": [("Ring", (0, 0, 0), (0.09, 0.03, 0.02), METAL)],
}


def model(name, parts):
    children = [{"name": p, "layer": CHARACTER_LAYER,
                 "transform": {"position": list(pos), "scale": list(scale)},
                 "components": [{"type": "MeshFilter", "shape": "box"},
                                {"type": "MeshRenderer",
                                 "material": {"color": colour, "floats": {"_IsExistLightProbe": 1}}}]}
                for p, pos, scale, colour in parts]
    return {"name": name, "layer": CHARACTER_LAYER, "children": children}


def main():
    for name, parts in MODELS.items():
        write_json("Weapons/" + name, model(name, parts), indent=1)
    print(f"{len(MODELS)} weapon models")


if __name__ == "__main__":
    main()

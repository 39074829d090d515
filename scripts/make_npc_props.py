#!/usr/bin/env python3
"""Writes the NPC-side lure objects, the placeable guard dog and the guide arrow:

  resources/Prop/Dog.json          the dog model (Model/Dog.json, from make_characters.py) with its brain
  resources/Prop/Prop_Radio.json   the radio lure
  resources/Prop/Donut.json        the poisoned donut a dog can be sent to
  resources/Prop/Cigarette.json    the poisoned cigarette: an NPC touching it stands still
  resources/Model/GuideArrow.json  one arrow of the ground guide line, pointing along +z

Standard library only. Run after make_characters.py: python3 scripts/make_npc_props.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_content import ROOT, write_json  # noqa: E402


def shape(name, pos, size, colour, kind="box", rot=None):
    tr = {"position": list(pos), "scale": list(size)}
    if rot:
        tr["rotation"] = list(rot)
    return {"name": name, "transform": tr,
            "components": [{"type": "MeshFilter", "shape": kind}, {"type": "MeshRenderer", "material": {"color": colour}}]}


RADIO = {
    "name": "Prop_Radio",
    "components": [{"type": "Radio"}],
    "children": [shape("Case", [0, 0.12, 0], [0.36, 0.22, 0.12], "3b3f46"),
                 shape("Speaker", [-0.08, 0.12, -0.065], [0.12, 0.12, 0.01], "16181c", kind="cylinder", rot=[90, 0, 0]),
                 shape("Dial", [0.1, 0.15, -0.065], [0.05, 0.05, 0.01], "c8a030", kind="cylinder", rot=[90, 0, 0]),
                 shape("Aerial", [0.14, 0.38, 0], [0.01, 0.3, 0.01], "9aa0a8", rot=[0, 0, -15])],
}

DONUT = {
    "name": "Donut",
    "children": [shape("Ring", [0, 0.04, 0], [0.16, 0.04, 0.16], "c98a4a", kind="cylinder"),
                 shape("Icing", [0, 0.08, 0], [0.15, 0.01, 0.15], "7fcf5a", kind="cylinder"),
                 shape("Hole", [0, 0.085, 0], [0.05, 0.012, 0.05], "2a2a2a", kind="cylinder")],
}

# The trigger is wide enough for a walking NPC's capsule to enter it.
CIGARETTE = {
    "name": "Cigarette",
    "components": [{"type": "Cigarette"},
                   {"type": "SphereCollider", "isTrigger": True, "radius": 0.6, "center": [0, 0.5, 0]}],
    "children": [shape("Paper", [0, 0.015, 0], [0.012, 0.07, 0.012], "f2efe6", kind="cylinder", rot=[0, 0, 90]),
                 shape("Filter", [0.055, 0.015, 0], [0.013, 0.02, 0.013], "d9903a", kind="cylinder", rot=[0, 0, 90]),
                 shape("Ember", [-0.072, 0.015, 0], [0.014, 0.014, 0.014], "e04020", kind="sphere")],
}

# Flat on the ground, 0.9 m long: a shaft and a head.
GUIDE_ARROW = {
    "name": "GuideArrow",
    "children": [shape("Shaft", [0, 0.03, 0], [0.18, 0.02, 0.6], "f0d040"),
                 shape("HeadLeft", [-0.12, 0.03, 0.32], [0.08, 0.02, 0.36], "f0d040", rot=[0, 40, 0]),
                 shape("HeadRight", [0.12, 0.03, 0.32], [0.08, 0.02, 0.36], "f0d040", rot=[0, -40, 0])],
}


def placed_dog():
    with open(os.path.join(ROOT, "Model", "Dog.json")) as f:
        dog = json.load(f)
    dog["components"] = [c for c in dog["components"] if c.get("type") != "Dog"] + [{"type": "Dog"}]
    return dog


def main():
    write_json("Prop/Dog", placed_dog(), indent=1)
    write_json("Prop/Prop_Radio", RADIO, indent=1)
    write_json("Prop/Donut", DONUT, indent=1)
    write_json("Prop/Cigarette", CIGARETTE, indent=1)
    write_json("Model/GuideArrow", GUIDE_ARROW, indent=1)


if __name__ == "__main__":
    main()

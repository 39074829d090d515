#!/usr/bin/env python3
"""Writes the fight's hit effects and ragdolls into resources/.

- Model/Effect_Gethit_blast_01: the blood blast of melee and ranged hits (a short red burst).
- Partical/HealthPack: the green glow played on the player when it heals.
- Ragdoll/<model>: each character model's figure with a rigid body and capsule on every limb.

The ragdolls reuse the figures of make_characters.py, so a ragdoll matches its model bone for bone.

    scripts/make_combat_effects.py [RESOURCES_DIR]
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(__file__))
import make_characters as mc  # noqa: E402

# name: (colour, seconds of emission, particle lifetime, speed, size, rate, spread)
BLASTS = {
    "Effect_Gethit_blast_01": ("8a0303", 0.3, 0.45, 2.2, 0.07, 80, 70),
}
HEAL_GLOW = ("5cff7a", 1.5, 0.8, 0.6, 0.12, 40, 180)

# Limb bones of a ragdoll: (bone, capsule radius, capsule height, mass)
LIMBS = [("Hips", 0.17, 0.35, 15), ("Spine1", 0.17, 0.45, 12), ("Head", 0.12, 0.26, 5),
         ("LeftArm", 0.06, 0.3, 2), ("LeftForeArm", 0.05, 0.3, 1.5), ("RightArm", 0.06, 0.3, 2),
         ("RightForeArm", 0.05, 0.3, 1.5), ("LeftUpLeg", 0.08, 0.45, 7), ("LeftLeg", 0.06, 0.44, 4),
         ("RightUpLeg", 0.08, 0.45, 7), ("RightLeg", 0.06, 0.44, 4)]
RAGDOLLS = {"Police_1": "Police_1", "Prisoner_1": "Prisoner_1", "Prisoner_2": "Prisoner_2",
            "Prisoner_3": "Prisoner_3", "man_01": "man_01_new"}


def particles(colour, duration, lifetime, speed, size, rate, spread):
    return {"type": "ParticleSystem", "duration": duration, "loop": False, "playOnAwake": False,
            "startLifetime": lifetime, "startSpeed": speed, "startSize": size, "startColor": colour,
            "emissionRate": rate, "maxParticles": 64, "spreadAngle": spread}


def blast(name, spec):
    return {"name": name, "components": [{"type": "BloodSplatter", "_particleSystem": "Blast"}],
            "children": [{"name": "Blast", "transform": {"rotation": [-90, 0, 0]},
                          "components": [particles(*spec)]}]}


def heal_glow():
    return {"name": "HealthPack", "components": [{"type": "HealthPack", "_HealthPartical": "Glow"},
                                                  {"type": "DestroyParticle"}],
            "children": [{"name": "Glow", "transform": {"position": [0, 0.9, 0], "rotation": [-90, 0, 0]},
                          "components": [particles(*HEAL_GLOW)]}]}


def ragdoll(name, look):
    colours, extras = mc.LOOKS[look]
    roots, nodes = mc.skeleton(mc.BONES, mc.PARTS, colours, extras)
    for bone, radius, height, mass in LIMBS:
        nodes[bone].setdefault("components", []).extend([
            {"type": "CapsuleCollider", "center": [0, -height / 2 if bone not in ("Hips", "Spine1", "Head") else 0.1, 0],
             "radius": radius, "height": height},
            {"type": "Rigidbody", "mass": mass, "useGravity": True}])
    return {"name": name, "layer": mc.CHARACTER_LAYER,
            "components": [{"type": "RagdollControll", "_rigidbody": "Hips"}], "children": roots}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources")
    for name, spec in BLASTS.items():
        mc.write(os.path.join(root, "Model", name + ".json"), blast(name, spec))
    mc.write(os.path.join(root, "Partical", "HealthPack.json"), heal_glow())
    for name, look in RAGDOLLS.items():
        mc.write(os.path.join(root, "Ragdoll", name + ".json"), ragdoll(name, look))


if __name__ == "__main__":
    main()

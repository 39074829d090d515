#!/usr/bin/env python3
"""Writes the menu scene, resources/Scenes/UIScene.json: the menu camera, the UI root, the screen manager
with its templates, the menu's audio, the start-up object and the stage the main menu's figure stands on
(a cell-block floor with its yellow line, the block's back wall and a barred cell behind the figure).

The figure itself (Model/ManDisplay) stands at (-1.25, 0, 0) before the camera at (0, 1, -6), which looks
down 5 degrees with a 50 degree view: the stage reaches past the picture's edges from 4:3 to 21:9.

Standard library only. Run from anywhere: python3 scripts/make_menu_scene.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_content import UI_LAYER, write_json  # noqa: E402

MATERIALS = "SceneModel/Materials/"

# Where the back wall stands (metres along the camera's view) and how far the stage spreads sideways.
# The figure's shadow is cast along the view (the menu has no light of its own) and lands on the first
# surface within ten metres behind him, else on the floor at his feet: the wall stands beyond that,
# and nothing else stands on that line.
WALL_Z = 11
HALF_WIDTH = 20


def box(name, pos, scale, material):
    return {"name": name, "transform": {"position": list(pos), "scale": list(scale)},
            "components": [{"type": "MeshFilter", "shape": "box"},
                           {"type": "MeshRenderer", "material": MATERIALS + material}]}


def cell(x0, x1):
    """A barred cell front set into the wall, dark inside, bars every 0.29 m between x0 and x1."""
    parts = [box("Inside", ((x0 + x1) / 2, 1.8, WALL_Z - 0.14), (x1 - x0 + 0.2, 3.6, 0.02), "Screen"),
             box("Rail", ((x0 + x1) / 2, 3.5, WALL_Z - 0.3), (x1 - x0, 0.08, 0.08), "Bars"),
             box("Sill", ((x0 + x1) / 2, 0.04, WALL_Z - 0.3), (x1 - x0, 0.08, 0.08), "Bars")]
    count = int(round((x1 - x0) / 0.29))
    for i in range(count + 1):
        x = x0 + (x1 - x0) * i / count
        parts.append(box("Bar%d" % i, (round(x, 3), 1.75, WALL_Z - 0.3), (0.06, 3.5, 0.06), "Bars"))
    return {"name": "Cell", "children": parts}


def pillar(name, x, z):
    return box(name, (x, 6, z), (0.6, 12, 0.6), "Concrete")


def stage():
    return {"name": "MenuStage", "children": [
        box("Floor", (0, -0.1, (WALL_Z - 8) / 2), (2 * HALF_WIDTH, 0.2, WALL_Z + 8), "CellFloor"),
        box("Line", (0, 0.005, WALL_Z - 1.1), (2 * HALF_WIDTH, 0.01, 0.12), "Stripe"),
        box("BackWall", (0, 6, WALL_Z + 0.15), (2 * HALF_WIDTH, 12, 0.3), "CellWall"),
        box("Skirting", (0, 0.15, WALL_Z - 0.02), (2 * HALF_WIDTH, 0.3, 0.05), "Metal"),
        dict(cell(-7.5, -2.5), name="CellLeft"),
        dict(cell(-1.5, 3.5), name="CellRight"),
        pillar("PillarLeft", -5, 4),
        pillar("PillarRight", 4.5, 5),
    ]}


def scene():
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera",
         "transform": {"position": [0, 1, -6], "rotation": [5, 0, 0]},
         # Past the stage (on the widest screens) a dark wall rather than an empty sky.
         "components": [{"type": "Camera", "fieldOfView": 50, "clearFlags": 2, "backgroundColor": "1c2024"},
                        {"type": "AudioListener"}]},
        {"name": "UIRoot", "layer": UI_LAYER,
         "components": [{"type": "UIRoot", "scaling": "FitDesign"}, {"type": "UIPanel"}, {"type": "UICamera"}]},
        {"name": "UIMgr", "components": [{"type": "UIMgr", "m_prefabDialogUI": "UI/DialogPanel",
                                          "m_prefabMiniMapUI": "UI/MiniMapPanel",
                                          "m_prefabAttackEffectPanel": "UI/AttackEffectPanel",
                                          "m_prefabTransitionUI": "UI/TransitionPanel"}]},
        {"name": "UIAudio", "components": [{"type": "UIAudio"}]},
        {"name": "StartGame", "components": [{"type": "StartGame"}]},
        stage(),
    ]}


def main():
    write_json("Scenes/UIScene", scene())
    print("menu scene")


if __name__ == "__main__":
    main()

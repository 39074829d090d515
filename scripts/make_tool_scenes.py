#!/usr/bin/env python3
"""Writes the scenes of the developers' tools, for the 800 x 480 design screen:

  resources/Scenes/Blackjack.json        the blackjack table on a felt of its own (`--scene Blackjack`)
  resources/Scenes/DebugScripts.json     the developers' test and debug scripts (`--scene DebugScripts`):
                                         touches on a label, a recycled list, A/S/D pulse, P atlas dump,
                                         a grey-scale camera
  resources/Scenes/LevelAuthoring.json   a level step laid out for the authoring tools (`--scene LevelAuthoring`):
                                         born points, a patrol group, a standing group, a step marker and a
                                         door; it writes Data/QDX_LevelData/Level_display_9_1_1.txt and flies
                                         its camera with W/A/S/D and the arrows
  resources/FakeModel/*.json             the stand-in bodies the group components place for their members

Standard library only. Run from anywhere: python3 scripts/make_tool_scenes.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_content import UI_LAYER, button, label, node, sprite, widget, write_json  # noqa: E402

# ---- the camera and UI root ----


def camera():
    return node("Main Camera", comps=[{"type": "Camera", "fieldOfView": 50, "clearFlags": 2,
                                       "backgroundColor": "123322"}, {"type": "AudioListener"}])


def ui_root(children):
    return node("UIRoot", layer=UI_LAYER,
                comps=[{"type": "UIRoot", "scaling": "FitDesign"}, {"type": "UIPanel"}, {"type": "UICamera"}], children=children)


# ---- the blackjack table ----
# The hands lie at (0, 160) and (0, -30), so that the cards the code sends in from (360, 30) and
# (360, 220) under them start at the deck spot (360, 190) where the shuffle leaves the deck; the
# cards (UI/Poker) are small enough for a deck there to stay on the design screen.


def hand(name, pos, title):
    return node(name, pos, [widget(10, 10, 1)], [
        # Right-aligned a clear gap left of the first card (70 wide, centred on the hand).
        node("labPoints", (-92, 0), [label("", 30, 70, 40, 6, color="ffe27a", align="Right")]),
        node("labTitle", (-92, 40), [label(title, 16, 90, 24, 6, color="cfe8d6", align="Right")]),
    ])


def gamble_panel():
    felt = node("Felt", comps=[{"type": "UIPanel", "depth": 1}], children=[
        node("SpriteFelt", (0, 0), [sprite("white", 1600, 960, 0, color="1f5a3a")]),
        node("SpriteRim", (0, 60), [sprite("frame_bg", 600, 330, 1, sliced=True, color="2f7a4e", alpha=0.6)]),
    ])
    insurance = node("BuyInsuranceWidget", (0, 60), [{"type": "UIPanel", "depth": 30}], [
        node("SpriteFrame", (0, 0), [sprite("panel_bg", 340, 130, 1, sliced=True)]),
        node("labQuestion", (0, 30), [label("Buy insurance for 25?", 22, 300, 34, 4)]),
        button("BtnYes", (-75, -28), 120, 44, "YES", bg="AnNiuA"),
        button("BtnNo", (75, -28), 120, 44, "NO"),
    ], active=False)
    return node("GamblePanel", layer=UI_LAYER, comps=[{"type": "UIPanel", "depth": 10}, {"type": "GambleUI"}],
                children=[
                    felt,
                    hand("MakerPokerParent", (0, 160), "DEALER"),
                    hand("PlayerPokerParent", (0, -30), "YOU"),
                    node("labMakerRes", (-250, 160), [label("", 28, 140, 40, 6, color="ffffff")]),
                    node("labPlayerRes", (-250, -30), [label("", 28, 140, 40, 6, color="ffffff")]),
                    node("labBlackJack", (0, 70), [label("BLACKJACK!", 44, 400, 60, 40, color="ffd21f")],
                         active=False),
                    node("labBet", (-250, -222), [label("Your Bet: 0", 20, 220, 28, 6, align="Left")]),
                    node("labCredits", (250, -222), [label("Credits: 1000", 20, 220, 28, 6, align="Right")]),
                    button("BtnDeal", (0, -168), 160, 50, "DEAL", bg="AnNiuA", size=24),
                    button("BtnDouble", (-240, -168), 140, 50, "DOUBLE"),
                    button("BtnHit", (-80, -168), 140, 50, "HIT"),
                    button("BtnStand", (80, -168), 140, 50, "STAND"),
                    button("BtnOK", (240, -168), 140, 50, "NEXT", bg="AnNiuA"),
                    button("BtnQuit", (-330, 205), 110, 40, "QUIT", size=18),
                    button("BtnShuffle", (330, 95), 120, 40, "SHUFFLE", size=18),
                    insurance,
                ])


def blackjack_scene():
    return {"objects": [camera(), ui_root([gamble_panel()])]}


# ---- the test and debug scripts ----


def debug_scene():
    cam = camera()
    cam["components"].append({"type": "TestCameraImg", "_shader": "Unlit/Texture", "_grayScaleAmount": 1})
    touches = node("LabTouches", (-390, 230), [label("", 14, 380, 200, 5, align="Left") | {"pivot": "TopLeft"},
                                               {"type": "TestInputTouches", "lab": "UIRoot/Panel/LabTouches"}])
    pulse = node("SpritePulse", (-200, -120), [sprite("AnNiuA", 160, 60, 3, sliced=True),
                                               {"type": "TestTweenAnim", "testObj": "UIRoot/Panel/SpritePulse"}],
                 [node("Label", (0, 0), [label("A / S / D", 20, 140, 40, 5)])])
    lst = node("ScrollList", (200, 0), [
        {"type": "UIPanel", "depth": 5, "clipping": "SoftClip", "clipRegion": [0, 0, 360, 400]},
        {"type": "UIScrollView", "movement": "Vertical", "dragEffect": "MomentumAndSpring"},
    ], [node("Grid", (0, 150), [{"type": "UIGrid", "arrangement": "Vertical", "cellWidth": 272, "cellHeight": 176},
                                {"type": "TestMultiWrap", "_grid": "UIRoot/Panel/ScrollList/Grid",
                                 "_scrollivew": "UIRoot/Panel/ScrollList"}])])
    panel = node("Panel", comps=[{"type": "UIPanel", "depth": 1}, {"type": "DebugAtlasName"}],
                 children=[touches, pulse, lst])
    return {"objects": [cam, ui_root([panel])]}


# ---- the level-authoring scene ----

# Stand-in bodies by EuCharacter value: (template name, colour).
FAKE_MODELS = {0: ("Police_1", "2b3f73"), 1: ("Prisoner_1", "d07a2a"), 2: ("Prisoner_2", "b8a030"),
               3: ("Prisoner_3", "8a5a3a"), 4: ("Femaledoctor_001_T", "e8e8f0")}


def mesh(shape, color, pos=(0, 0, 0), scale=None, name="Body"):
    n = {"name": name, "transform": {"position": list(pos)}, "components": [
        {"type": "MeshFilter", "shape": shape}, {"type": "MeshRenderer", "material": {"color": color}}]}
    if scale:
        n["transform"]["scale"] = list(scale)
    return n


def fake_model(body):
    name, color = FAKE_MODELS[body]
    return {"name": name, "components": [{"type": "RecordCharacterData", "m_euCharacterType": body}],
            "children": [mesh("capsule", color, (0, 0.9, 0), (0.6, 0.9, 0.6)),
                         mesh("box", "202020", (0, 1.5, 0.28), (0.3, 0.12, 0.1), name="Face")]}


def obj(name, pos=(0, 0, 0), rot=None, comps=None, children=None):
    n = {"name": name, "transform": {"position": list(pos)}}
    if rot:
        n["transform"]["rotation"] = list(rot)
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def member(index, body, reserve, pos, rot=(0, 0, 0)):
    """A member's stand-in body as the group component leaves it in the scene."""
    n = fake_model(body)
    n["name"] = f"{index}:{FAKE_MODELS[body][0]}"
    n["transform"] = {"position": list(pos), "rotation": list(rot)}
    n["components"][0]["m_iReserveData"] = reserve
    return n


def points(*places):
    return [obj(f"point_{i}", p, children=[mesh("sphere", "ffffff", scale=(0.3, 0.3, 0.3), name="Marker")])
            for i, p in enumerate(places)]


def group(kind, gid, pos, members, marks, rot=None):
    # Members and points are placed relative to the group object.
    path = f"LevelEditor/Group{kind}_{gid}"
    return obj(f"Group{kind}_{gid}", pos, rot,
               [{"type": f"Group{kind}", "trsNPC": path + "/NPC", "trsPath": path + "/Path", "m_iID": gid}]
               + ([{"type": "TestGroupA"}] if kind == "A" else []),
               [obj("NPC", children=members), obj("Path", children=marks)])


def level_authoring_scene():
    cam = {"name": "Main Camera", "tag": "MainCamera",
           "transform": {"position": [0, 9, -15], "rotation": [30, 0, 0]},
           "components": [{"type": "Camera", "fieldOfView": 50, "clearFlags": 2, "backgroundColor": "2b3440"},
                          {"type": "AudioListener"},
                          {"type": "ControlCamera_LevelEditor", "MoveSpeed": 4, "RotateAngle": 30}]}
    floor = {"name": "Floor", "layer": 8, "transform": {"position": [0, -0.05, 0], "scale": [24, 0.1, 20]},
             "components": [{"type": "MeshFilter", "shape": "box"},
                            {"type": "MeshRenderer", "material": {"color": "6f757a"}}, {"type": "BoxCollider"}]}
    born = obj("BornPoints", children=[
        obj("BornPoint_0", (0, 0, -6), children=[mesh("box", "40c040", (0, 0.05, 0), (0.8, 0.1, 0.8), "Pad")]),
        obj("BornPoint_1", (2.5, 0, -6), (0, 90, 0),
            children=[mesh("box", "40c040", (0, 0.05, 0), (0.8, 0.1, 0.8), "Pad")]),
    ])
    editor = obj("LevelEditor", comps=[{"type": "LevelEditor", "BornPointRoot": "LevelEditor/BornPoints",
                                        "ChapterID": 9, "LevelID": 1, "taskStepID": 1}], children=[
        born,
        group("A", 1, (-5, 0, 0), [member(0, 0, 0, (0, 0, 0)), member(1, 0, 3, (1, 0, -1))],
              points((0, 0, 0), (0, 0, 6), (5, 0, 6))),
        obj("Step_1", (4, 0, 4), (0, 180, 0), [{"type": "StepData", "StepId": 1, "m_stepAct": 1,
                                                "stepContent": "reach the yard gate"}],
            [mesh("cylinder", "e0c030", (0, 0.5, 0), (0.4, 0.5, 0.4), "Marker")]),
        group("B", 2, (5, 0, -2), [member(0, 1, 6, (-1, 0, 0)), member(1, 4, 11, (1, 0, 0), (0, 180, 0))],
              points((-1, 0, 0), (1, 0, 0), (0, 0, -2))),
    ])
    door_leaf = mesh("box", "8a6a4a", (0.5, 1, 0), (1, 2, 0.1), "Leaf")
    doors = obj("Doors", (0, 0, 8), children=[
        obj("DoorHinge", (-0.5, 0, 0), children=[
            door_leaf, obj("DoorTool", (0, 0, 0), comps=[{"type": "AddDoorTriggerTool"}])]),
    ])
    return {"objects": [cam, floor, editor, doors]}


def main():
    write_json("Scenes/Blackjack", blackjack_scene(), indent=1)
    write_json("Scenes/DebugScripts", debug_scene(), indent=1)
    write_json("Scenes/LevelAuthoring", level_authoring_scene(), indent=1)
    for body in FAKE_MODELS:
        write_json("FakeModel/" + FAKE_MODELS[body][0], fake_model(body), indent=1)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the in-level screens the tutorial and the conversations use (their atlas, GuideAtlas, is drawn by
make_ui_atlas.py):

  resources/UI/TutorialPanel.json             the tutorial overlay
  resources/UI/CharacterSessionUI.json        the conversation screen
  resources/UI/LevelInfoPanel.json            the level-information popup
  resources/UI/MiniMapPanel.json              the full-screen map
  resources/UI/FingerGuide.json               the finger pointer at a prop button
  resources/UI/SmallMapPanel.json             the display's minimap (laid into the display's tree)
  resources/UI/ControlUI.json                 the heads-up display on its 800 x 480 design screen
  resources/Model/SessionDisplay.json         the conversation stage (drawn on layer 21)
  resources/Model/SelectedFlag.json           the ring laid on the ground under a locked target
  resources/Texture/xuanZeBiaoJi_red.png      its ring for a target that can be hit
  resources/Texture/xuanZeBiaoJi_green.png    its ring for one that cannot

The ring textures are written by cairo (python3-cairo).
Run from anywhere: /usr/bin/python3 scripts/make_hud_screens.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_content import GAME_ATLAS, UI_LAYER, write_json, write_png  # noqa: E402

ATLAS = "UI/Atlas/GuideAtlas"
STAGE_LAYER = 21
# A cool-down cover darkens the part of its button still waiting.
COOL_DOWN = {"color": "000000", "alpha": 0.6}

# ---------------------------------------------------------------------------------------------------------
# The target ring's texture: a function of (x, y) in [0, 1]^2 (y up) giving an RGBA tuple or None.


def ring(r_in, r_out, rgb):
    def f(x, y):
        d = math.hypot(x - 0.5, y - 0.5) * 2
        return (*rgb, 255) if r_in <= d <= r_out else None
    return f


# ---------------------------------------------------------------------------------------------------------
# Widget trees.


def node(name, pos=(0, 0, 0), components=(), children=(), **extra):
    n = {"name": name, "transform": {"position": list(pos)}}
    n.update(extra)
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def sprite(name, w, h, depth, atlas=ATLAS, **extra):
    return {"type": "UISprite", "atlas": atlas, "spriteName": name, "width": w, "height": h, "depth": depth} | extra


def label(text, w, h, depth, size=20, **extra):
    return {"type": "UILabel", "text": text, "fontSize": size, "depth": depth, "width": w, "height": h} | extra


def touch():
    return {"type": "UITouchCollider"}


def screen(name, depth, component, children, **extra):
    return {"name": name, "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": depth}, {"type": component} | extra],
            "children": children}


def click_area(name):
    # The circle's group carries the pulse; the finger taps in towards the circle's centre.
    return node(name, children=[
        node("SpriteCircle", components=[
            {"type": "TweenScale", "enabled": False, "from": [0.6, 0.6, 1], "to": [1.25, 1.25, 1],
             "duration": 0.6, "method": "EaseOut"}],
            children=[node("SpriteCircle", components=[sprite("guide_circle", 96, 96, 52)])]),
        node("SpriteFinger", (34, -46, 0), components=[
            sprite("guide_finger", 64, 80, 53),
            {"type": "TweenPosition", "enabled": False, "from": [34, -46, 0], "to": [18, -30, 0],
             "duration": 0.35, "method": "EaseInOut"}]),
    ])


def tutorial_panel():
    return screen("TutorialPanel", 70, "TutorialUI", [
        # Wider than the design so that wide screens stay dimmed; below anything lifted onto the overlay.
        node("SpriteBg", components=[sprite("dim_bg", 1600, 960, -10, GAME_ATLAS, alpha=0.85), touch()]),
        click_area("ClickArea"),
        click_area("ClickArea2"),
        node("SpriteArrow", (0, 30, 0), components=[
            sprite("guide_swipe", 160, 48, 40),
            {"type": "TweenPosition", "enabled": False, "from": [-140, 30, 0], "to": [140, 30, 0],
             "duration": 1.2, "style": "Loop", "method": "EaseInOut"}]),
        node("routeArrowInminimap", components=[
            sprite("routeArrowInminimap", 96, 24, 45, spriteType="Filled", fillDirection="Horizontal")]),
        node("FocusInminimap", components=[sprite("FocusInminimap", 240, 240, 42, spriteType="Sliced")]),
        node("FocusTopInminimap", components=[sprite("FocusTopInminimap", 200, 120, 44, spriteType="Sliced")]),
        # Room for three lines (the longest hint, the surveillance camera's); the box reaches past them
        # on every side, and its light band at the top (a third of it) stays clear of the first line.
        node("LabelHint", components=[label("", 390, 58, 51, 16, overflow="ShrinkContent")],
             children=[node("bg", (0, 12, 0), components=[sprite("hint_bg", 420, 106, 50, spriteType="Sliced")])]),
    ])


def bubble(name, x):
    # The label types the line; its background holds the spot where the next-line arrow sits.
    return node(name, (x, 150, 0), components=[
        label("", 300, 84, 21, 20, overflow="ShrinkContent", color="202028"), {"type": "TypewriterEffect"}],
        children=[node("bg", components=[sprite("bubble_bg", 340, 124, 20, spriteType="Sliced")],
                       children=[node("nextPos", (150, -50, 0))])])


def session_screen():
    return screen("CharacterSessionUI", 40, "CharacterSessionUI", [
        node("ClickArea", components=[{"type": "UIWidget", "width": 1600, "height": 960, "depth": 0}, touch()]),
        bubble("SessionA", -190),
        bubble("SessionB", 190),
        node("SpriteNext", components=[sprite("next_arrow", 32, 32, 25), touch()]),
    ])


def session_stage():
    # The camera looks along +z (a little down) from the stage's origin and draws only the stage's layer, over the level.
    return {"name": "SessionDisplay", "layer": STAGE_LAYER, "children": [
        {"name": "SessionCamera", "layer": STAGE_LAYER, "transform": {"position": [0, 0, 0], "rotation": [4, 0, 0]},
         "components": [{"type": "Camera", "fieldOfView": 52, "depth": 5, "clearFlags": 3,
                         "cullingMask": 1 << STAGE_LAYER}]},
    ]}


def minimap_screen():
    # The map grows in from a fifth of its size; its texture and size are set when the screen shows.
    return screen("MiniMapPanel", 30, "MiniMapUI", [
        node("SpriteBG", components=[sprite("dim_bg", 1600, 960, 0, GAME_ATLAS, alpha=0.9), touch()]),
        node("ScaleContainer", components=[
            {"type": "TweenScale", "enabled": False, "from": [0.2, 0.2, 1], "to": [1, 1, 1], "duration": 0.25,
             "method": "EaseOut"}],
            children=[node("TextureMap", components=[{"type": "UITexture", "width": 510, "height": 346, "depth": 2}])]),
    ])


def level_info_popup():
    # What the two labels show is the level's to fill; the popup only starts the level.
    return screen("LevelInfoPanel", 30, "LevelInfoUI", [
        node("SpriteBG", components=[sprite("dim_bg", 1600, 960, 0, GAME_ATLAS, alpha=0.7), touch()]),
        node("Box", components=[sprite("panel_bg", 420, 260, 1, GAME_ATLAS, spriteType="Sliced")]),
        node("IconDollar", (-120, 50, 0), components=[sprite("huoBi_meiYuan", 40, 40, 2, GAME_ATLAS)]),
        node("LabelDollar", (10, 50, 0), components=[label("", 200, 36, 3, 22, alignment="Left")]),
        node("IconExp", (-120, -5, 0), components=[sprite("huoBi_EXP", 40, 40, 2, GAME_ATLAS)]),
        node("LabelExp", (10, -5, 0), components=[label("", 200, 36, 3, 22, alignment="Left")]),
        node("SpriteBtnStart", (0, -80, 0), components=[sprite("button_bg", 160, 56, 2, GAME_ATLAS,
                                                               spriteType="Sliced"), touch()],
             children=[node("Label", components=[label("START", 140, 40, 4, 24)])]),
    ])


def small_map_panel():
    # The display's minimap, a clipped view of 112 x 112: the picture and the destination move with the
    # map widget; the player's arrow stays at the view's centre until the map reaches its edges. A
    # destination beyond the view waits 45 from the centre, so the view's half leaves room for its ring.
    return {"name": "SmallMapPanel", "layer": UI_LAYER, "components": [
        {"type": "UIPanel", "depth": 0, "clipping": "SoftClip", "clipRegion": [0, 0, 112, 112],
         "clipSoftness": [2, 2]},
        {"type": "SmallMap"}], "children": [
        node("Bg", components=[sprite("dim_bg", 116, 116, 0, GAME_ATLAS)]),
        node("MapWidget", children=[
            node("TextureMap", components=[{"type": "UITexture", "width": 100, "height": 100, "depth": 1}]),
            node("SpriteTaskStepPoint", components=[sprite("tiShiDian", 14, 14, 4, GAME_ATLAS)], children=[
                node("SpriteCircle", components=[sprite("tiShiDianQuan", 22, 22, 3, GAME_ATLAS)])]),
        ]),
        node("SpritePlayer", components=[sprite("icon_arrow_up", 12, 12, 6, GAME_ATLAS)]),
        node("Frame", components=[sprite("FocusTopInminimap", 116, 116, 7, spriteType="Sliced")]),
    ]}


def finger_guide():
    # A finger that keeps tapping beside a prop button. The display puts the template's root beside the
    # button, so the tap moves the picture, a child, about that place rather than the root itself.
    return {"name": "FingerGuide", "layer": UI_LAYER, "children": [
        node("SpriteFinger", components=[
            sprite("guide_finger", 48, 60, 30),
            {"type": "TweenPosition", "from": [0, 0, 0], "to": [-10, 12, 0], "duration": 0.4,
             "style": "PingPong", "method": "EaseInOut"}])]}


def button(name, pos, bg, size, depth=10, children=()):
    return node(name, pos, components=[sprite(bg, size, size, depth, GAME_ATLAS), touch()], children=children)


def shade(name, size, depth, picture):
    # A cool-down cover that empties clockwise: its button's own picture darkened, so the wipe keeps to
    # the button's shape.
    return node(name, components=[sprite(picture, size, size, depth, GAME_ATLAS, spriteType="Filled",
                                         fillDirection="Radial360", fillAmount=0, **COOL_DOWN)])


def bar(name, pos, width, height, fill, depth):
    # Left-pinned, so a shorter width empties from the right; the child's width is the full width.
    return node(name, pos, components=[sprite(fill, width, height, depth + 1, GAME_ATLAS, pivot="Left")],
                children=[node("Sprite", (0, 0, 0), components=[
                    sprite("bar_bg", width, height, depth, GAME_ATLAS, pivot="Left", spriteType="Sliced")])])


def tool(name, pos):
    return button(name, pos, "AnJian01", 60, children=[
        # The picture above, the count below it, both inside the key's face, clear of its rim.
        node("Sprite", (0, 9, 0), components=[sprite("Grenade", 28, 34, 11, GAME_ATLAS)]),
        node("Label", (0, -14, 0), components=[label("x0", 30, 16, 13, 13)]),
        node("CDShell", components=[sprite("AnJian01", 60, 60, 12, GAME_ATLAS, spriteType="Filled",
                                           fillDirection="Radial360", enabled=False, **COOL_DOWN)]),
    ])


def carried(name, icon, pos):
    return node(name, pos, children=[
        node("Icon", components=[sprite(icon, 52, 36, 6, GAME_ATLAS)]),
        node("Label", (34, -10, 0), components=[label("x1", 40, 20, 7, 16, alignment="Left")]),
    ])


def pickup_prompt(name):
    return node(name, (0, -140, 0), active=False, children=[
        node("Icon", components=[sprite("DropProps_yaoShi", 70, 48, 31, GAME_ATLAS)]),
        node("Label", (60, 0, 0), components=[label("x1", 60, 28, 32, 22, alignment="Left")]),
    ])


# The look-around area fills the design screen, keeping this far from every button.
LOOK_AROUND_BOUNDS = (-400, -240, 400, 240)
LOOK_AROUND_MARGIN = 4
LOOK_AROUND_THINNEST = 20


def touch_rects(children):
    # The rectangles (left, bottom, right, top) of the touchable direct children, by their widget's size.
    rects = []
    for child in children:
        comps = child.get("components", [])
        if not any(c["type"] == "UITouchCollider" for c in comps):
            continue
        sized = [c for c in comps if "width" in c and "height" in c]
        x, y = child["transform"]["position"][:2]
        w, h = sized[0]["width"], sized[0]["height"]
        rects.append((x - w / 2, y - h / 2, x + w / 2, y + h / 2))
    return rects


def look_around_pieces(buttons):
    # The free space around the buttons as rectangles that neither overlap nor touch a button: the
    # plane is cut along every button's edges, and the largest rectangle of free cells is taken, again
    # and again, until what is left is too thin for a finger.
    x0, y0, x1, y1 = LOOK_AROUND_BOUNDS
    m = LOOK_AROUND_MARGIN
    grown = [(l - m, b - m, r + m, t + m) for l, b, r, t in buttons]
    xs = sorted({x0, x1} | {v for l, _, r, _ in grown for v in (l, r) if x0 < v < x1})
    ys = sorted({y0, y1} | {v for _, b, _, t in grown for v in (b, t) if y0 < v < y1})
    nx, ny = len(xs) - 1, len(ys) - 1
    free = [[not any(l < (xs[i] + xs[i + 1]) / 2 < r and b < (ys[j] + ys[j + 1]) / 2 < t
                     for l, b, r, t in grown) for i in range(nx)] for j in range(ny)]
    pieces = []
    while True:
        best = None
        for j0 in range(ny):
            column = [True] * nx
            for j1 in range(j0, ny):
                column = [c and f for c, f in zip(column, free[j1])]
                height = ys[j1 + 1] - ys[j0]
                i = 0
                while i < nx:
                    if not column[i]:
                        i += 1
                        continue
                    start = i
                    while i < nx and column[i]:
                        i += 1
                    width = xs[i] - xs[start]
                    if min(width, height) >= LOOK_AROUND_THINNEST and (
                            best is None or width * height > best[0]):
                        best = (width * height, start, j0, i, j1 + 1)
        if best is None:
            break
        _, i0, j0, i1, j1 = best
        for j in range(j0, j1):
            for i in range(i0, i1):
                free[j][i] = False
        pieces.append((xs[i0], ys[j0], xs[i1], ys[j1]))
    return pieces


def look_around_area(children):
    # Pieces of one name: a finger on any of them is on the area, and none lies under a button, so a
    # finger resting on attack or sprint does not stop the turn of another on the area. They are on the
    # layer of the display's touch colliders, which its look-around check casts against.
    return [node("SlideScreen", ((l + r) / 2, (b + t) / 2, 0), layer=UI_LAYER,
                 components=[{"type": "UIWidget", "width": r - l, "height": t - b, "depth": 0}, touch()])
            for l, b, r, t in look_around_pieces(touch_rects(children))]


def control_ui():
    # Centre origin, y up: the stick bottom left, attack and action bottom right, status top left,
    # the clock top centre, the minimap top right and the props in a column beside it.
    full = {"type": "UIWidget", "width": 800, "height": 480, "depth": 0}
    children = [
        # The stick: its centre may go anywhere the whole 2 x radius square stays inside the area.
        node("JoystickArea", (-260, -120, 0), components=[{"type": "UIWidget", "width": 280, "height": 240,
                                                          "depth": 1}, touch()], children=[
            node("UIJoystick", (-40, -15, 0), components=[
                {"type": "UIWidget", "width": 200, "height": 200, "depth": 1},
                {"type": "Joystick", "radius": 100, "minAlpha": 0.3, "bg": "JoystickArea/UIJoystick/Bg",
                 "thumb": "JoystickArea/UIJoystick/Thumb"}],
                 children=[node("Bg", components=[sprite("joystick_bg", 150, 150, 2, GAME_ATLAS)]),
                           node("Thumb", components=[sprite("joystick_thumb", 64, 64, 3, GAME_ATLAS)])]),
        ]),
        button("BtnAttack", (320, -160, 0), "AnNiuA", 110, children=[
            node("Sprite", components=[sprite("Game_QuanTou", 56, 56, 11, GAME_ATLAS)]),
            node("LabelCount", (0, -38, 0), components=[label("", 80, 22, 13, 18)]),
            shade("AttackShadow", 110, 12, "AnNiuA"),
        ]),
        button("BtnACC", (190, -195, 0), "AnNiuB", 76, children=[
            node("Icon", components=[sprite("yiDongJiaSu", 40, 40, 11, GAME_ATLAS)]), shade("AccShadow", 76, 12, "AnNiuB")]),
        button("BtnShiftAttack", (205, -90, 0), "AnNiuB", 64, children=[
            node("Icon", components=[sprite("icon_arrow_right", 30, 30, 11, GAME_ATLAS)])]),
        button("BtnAction", (320, -45, 0), "AnNiuC", 88, children=[
            node("Sprite", components=[sprite("Game_CiSha", 52, 52, 11, GAME_ATLAS)])]),
        node("BtnAction2", (230, 10, 0), active=False, components=[sprite("AnNiuC", 88, 88, 10, GAME_ATLAS),
                                                                     touch()],
             children=[node("Sprite", components=[sprite("Game_CiSha", 52, 52, 11, GAME_ATLAS)])]),
        # Left of the minimap, so that a pointer at a prop, below and to the right of its button, stays
        # on the screen and clear of the minimap and the second action button.
        tool("BtnTool1", (110, 60, 0)),
        tool("BtnTool2", (110, 125, 0)),
        tool("BtnTool3", (110, 190, 0)),
        button("SpriteMoveType", (-90, -205, 0), "AnNiuB", 60, children=[
            node("SpriteMoveIcon", components=[sprite("Game_XingZou", 22, 58, 11, GAME_ATLAS)]),
            shade("MoveTypeShadow", 60, 12, "AnNiuB")]),
        button("BtnPause", (-370, 210, 0), "AnJian01", 44, children=[
            node("Label", components=[label("II", 40, 30, 11, 22)])]),
        bar("SpriteHP", (-330, 215, 0), 200, 18, "bar_fill", 4),
        node("LabelHP", (-230, 215, 0), components=[label("", 120, 20, 7, 16)]),
        bar("SpriteEXP", (-330, 195, 0), 200, 8, "loading_bar_fill", 4),
        node("LabelExp", (-230, 182, 0), components=[label("", 120, 16, 7, 12)]),
        node("LabelLevel", (-96, 215, 0), components=[label("LV.1", 60, 22, 7, 18, alignment="Left")]),
        node("LabelLeftTime", (0, 212, 0), components=[label("", 140, 36, 7, 28)]),
        # Shown in survival only, under the number at the top, which is the score there.
        node("LabelScoreTitle", (0, 186, 0), components=[
            label("SCORE", 90, 18, 7, 14, color="f2c224", enabled=False)]),
        node("MessagePrompt", (0, 0, 0), active=False, components=[
            label("LEVEL UP!", 420, 36, 40, 24, color="ffd54f")]),
        node("MonitorAlarm", active=False, components=[
            sprite("select_frame", 800, 480, 35, GAME_ATLAS, spriteType="Sliced", color="ff2020"),
            {"type": "TweenAlpha", "enabled": False, "from": 1, "to": 0.2, "duration": 0.5, "style": "PingPong"}]),
        node("ContainerNpcDrop", (0, -20, 0), active=False, children=[
            node("IconDollar", (-70, 0, 0), components=[sprite("huoBi_meiYuan", 28, 28, 30, GAME_ATLAS)]),
            node("LabelDollarAdd", (-30, 0, 0), components=[label("", 60, 24, 31, 20, alignment="Left")]),
            node("IconExp", (30, 0, 0), components=[sprite("huoBi_EXP", 28, 28, 30, GAME_ATLAS)]),
            node("LabelExpAdd", (70, 0, 0), components=[label("", 60, 24, 31, 20, alignment="Left")]),
        ]),
        pickup_prompt("PickupPrompt"),
        pickup_prompt("PickupPrompt2"),
        carried("PickupTmpMappaper", "DropProps_tuZhi", (-360, 150, 0)),
        carried("PickupTmpKey", "DropProps_yaoShi", (-360, 110, 0)),
        carried("PickupTmpAccesscard", "DropProps_menJinKa", (-360, 70, 0)),
        node("SpriteInteractionOfNPC", active=False, components=[sprite("Game_CiSha", 44, 44, 20, GAME_ATLAS)]),
        node("SpriteTmpSelectedNPCFlag", active=False, components=[sprite("tiShiDian", 20, 20, 20, GAME_ATLAS)]),
        node("ShieldOperateWidget", active=False, components=[full | {"depth": 60}, touch()]),
        {"name": "SmallMapPanel", "template": "UI/SmallMapPanel", "transform": {"position": [270, 170, 0]}},
        # A tap on the minimap opens the full-screen map; the map's own panel lies under the display's.
        node("BtnMiniMap", (270, 170, 0), components=[{"type": "UIWidget", "width": 116, "height": 116,
                                                       "depth": 8}, touch()]),
    ]
    # The input shield covers everything while it shows; the area keeps clear of the rest.
    buttons = [c for c in children if c.get("name") != "ShieldOperateWidget"]
    return screen("ControlUI", 10, "ControlUI", look_around_area(buttons) + children)


def selected_flag():
    # A flat plane of 1.2 m, drawn after the opaque world so the ring's clear middle shows the ground.
    return {"name": "SelectedFlag", "children": [
        {"name": "Ring", "transform": {"scale": [0.12, 1, 0.12]}, "components": [
            {"type": "MeshFilter", "shape": "plane"},
            {"type": "MeshRenderer", "material": {"shader": "Unlit/Transparent", "renderQueue": 3000,
                                                  "mainTexture": "Texture/xuanZeBiaoJi_red"}}]}]}


def write_ring_texture(name, rgb):
    size = 64
    paint = ring(0.72, 0.96, rgb)
    pixels = bytearray(size * size * 4)
    for py in range(size):
        for px in range(size):
            c = paint((px + 0.5) / size, 1 - (py + 0.5) / size)
            if c:
                i = (py * size + px) * 4
                pixels[i:i + 4] = bytes(c)
    write_png("Texture/" + name, size, size, pixels)


def main():
    write_json("UI/TutorialPanel", tutorial_panel())
    write_json("UI/CharacterSessionUI", session_screen())
    write_json("UI/MiniMapPanel", minimap_screen())
    write_json("UI/FingerGuide", finger_guide())
    write_json("UI/SmallMapPanel", small_map_panel())
    write_json("UI/LevelInfoPanel", level_info_popup())
    write_json("UI/ControlUI", control_ui())
    write_json("Model/SessionDisplay", session_stage())
    write_json("Model/SelectedFlag", selected_flag())
    write_ring_texture("xuanZeBiaoJi_red", (235, 40, 40))
    write_ring_texture("xuanZeBiaoJi_green", (60, 220, 80))


if __name__ == "__main__":
    main()

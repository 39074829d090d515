#!/usr/bin/env python3
"""Draws the map pictures of the level scenes from their layouts: resources/Texture/miniMap/<name>.png,
seen from above, walls dark, floors light, everything else in between. The upper-floor pictures show
what stands above 3 m. Written by cairo (python3-cairo).

Run from anywhere: python3 scripts/make_minimap_pictures.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_content import ROOT, write_png  # noqa: E402

# picture: (layouts, floor, width, height, projection) -- sizes as the minimap records hand them
# over; the projection is the record's (x scale, x offset, y scale, y offset, texture turn in degrees):
# map x = world x / x scale + x offset, map y = world z / y scale + y offset, the picture shown
# 0.3 of its pixel size across and centred on the map's origin, turned by the record's angle.
PICTURES = {
    "SuShe_DiTu": (["cj_Dormitory_Showing", "Dormitory_noshowInSmallPhone"], 1, 744, 353, (0.18, 6, 0.18, 0, 0)),
    "SuShe_DiTu_2": (["cj_Dormitory_Showing", "Dormitory_noshowInSmallPhone"], 2, 627, 353,
                     (0.2, 10, 0.18, 0, 0)),
    "ShiWai_DiTu": (["cj_Outdoor_170607", "_noShowInSmallPhone_OutDoor"], 1, 1162, 800, (0.2, 0, 0.2, 0, 0)),
    "cangKu_DiTu": (["cj_Warehouse_revise"], 1, 488, 332, (0.24, 0, 0.27, -2, 0)),
    "JieDaiShi_DiTu": (["cj_Reception Room_170510"], 1, 625, 276, (0.25, 0, 0.25, 0, 0)),
    "BanGongLou_DiTu": (["cj_Office_170505"], 1, 535, 353, (0.22, 0, 0.22, 0, 0)),
    "BanGongLou_DiTu_2": (["cj_Office_170505"], 2, 547, 331, (0.22, 0, 0.22, 0, 0)),
    "DangAnShi_DiTu": (["cj_Archives_170512", "_noShowInSmallPhone_Archives"], 1, 538, 353, (0.25, 0, 0.25, 0, 0)),
    "DangAnShi_DiTu_2": (["cj_Archives_170512", "_noShowInSmallPhone_Archives"], 2, 519, 351,
                         (0.25, 0, 0.25, 0, 0)),
}
# The hallways and the yard at a scale that makes a corridor a good part of the minimap's view (a tenth
# of a metre a unit: 10 m across it; the yard a fifth). Each picture has the floors' bounds in its
# middle and half the view's width of margin round them, so the map scrolls under the arrow wherever
# the player walks and his corridor runs through the view's centre; pictures keep the full map's shape.
HALLWAYS = [(1400, 950, 0, -10), (1180, 800, 60, -50), (1134, 769, 0, -40), (1474, 1000, 0, 20),
            (1267, 860, 0, -30)]
for i, (w, h, xo, yo) in enumerate(HALLWAYS, start=1):
    PICTURES["ZouLang0%d_DiTu" % i] = (["cj_zouLang0%d" % i], 1, w, h, (0.1, xo, 0.1, yo, 0))

BACKGROUND = (18, 24, 30, 255)
FLOOR = (120, 128, 136, 255)
WALL = (40, 46, 54, 255)
ITEM = (86, 94, 104, 255)


def boxes(layout):
    """Every box of a layout as (x0, z0, x1, z1, y0, y1) in world metres (children placed and turned
    by their parents): a box turned about the vertical by its bounds on the ground."""
    with open(os.path.join(ROOT, "SceneModel", layout + ".json"), encoding="utf-8") as f:
        root = json.load(f)
    out = []

    def walk(node, ox, oy, oz, oyaw):
        t = node.get("transform", {})
        px, py, pz = t.get("position", [0, 0, 0])
        sx, sy, sz = t.get("scale", [1, 1, 1])
        a = math.radians(oyaw)
        x, y, z = ox + px * math.cos(a) + pz * math.sin(a), oy + py, oz - px * math.sin(a) + pz * math.cos(a)
        yaw = oyaw + t.get("rotation", [0, 0, 0])[1]
        if any(c.get("shape") == "box" for c in node.get("components", [])):
            c, s = abs(math.cos(math.radians(yaw))), abs(math.sin(math.radians(yaw)))
            hx, hz = (sx * c + sz * s) / 2, (sx * s + sz * c) / 2
            out.append((x - hx, z - hz, x + hx, z + hz, y - sy / 2, y + sy / 2))
        for child in node.get("children", []):
            walk(child, x, y, z, yaw)

    walk(root, 0, 0, 0, 0)
    return out


def projector(width, height, projection):
    """World (x, z) to picture pixels (column, row from the top), as the minimap shows the picture."""
    xs, xo, ys, yo, turn = projection
    shown_w, shown_h = int(width * 0.3), int(height * 0.3)
    c, s = round(math.cos(math.radians(-turn))), round(math.sin(math.radians(-turn)))

    def to_pixel(x, z):
        mx, my = x / xs + xo, z / ys + yo
        tx, ty = mx * c - my * s, mx * s + my * c  # undo the picture's turn
        return (tx / shown_w + 0.5) * width, (0.5 - ty / shown_h) * height

    return to_pixel


def draw(name, layouts, floor, width, height, projection):
    """RGBA pixels, rows top down, each box where the minimap's projection puts it."""
    shapes = [b for layout in layouts for b in boxes(layout)]
    if floor == 2:
        shapes = [b for b in shapes if b[5] > 3]
    pixels = [BACKGROUND] * (width * height)
    to_pixel = projector(width, height, projection)

    # Floors first, then what stands on them, walls last.
    def kind(b):
        tall = b[5] - b[4]
        return 0 if tall <= 1.01 and b[5] <= 0.5 else (2 if tall >= 2.5 else 1)

    cut = 0
    for b in sorted(shapes, key=kind):
        colour = (FLOOR, ITEM, WALL)[kind(b)]
        corners = [to_pixel(x, z) for x in (b[0], b[2]) for z in (b[1], b[3])]
        left, right = int(min(p[0] for p in corners)), int(max(p[0] for p in corners) + 0.999)
        top, bottom = int(min(p[1] for p in corners)), int(max(p[1] for p in corners) + 0.999)
        if kind(b) == 0 and (left < 0 or top < 0 or right > width or bottom > height):
            cut += 1
        for py in range(max(top, 0), min(bottom, height)):
            row = py * width
            for px in range(max(left, 0), min(right, width)):
                pixels[row + px] = colour
    if cut:
        print(f"{name}: {cut} floors reach past the picture", file=sys.stderr)
    return b"".join(bytes(p) for p in pixels)


def main():
    for name, (layouts, floor, width, height, projection) in PICTURES.items():
        write_png("Texture/miniMap/" + name, width, height, draw(name, layouts, floor, width, height, projection))
    print(f"{len(PICTURES)} map pictures")


if __name__ == "__main__":
    main()

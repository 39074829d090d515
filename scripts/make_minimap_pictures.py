#!/usr/bin/env python3
"""Draws the map pictures of the level scenes from their layouts: resources/Texture/miniMap/<name>.png,
seen from above, walls dark, floors light, everything else in between. The upper-floor pictures show
what stands above 3 m. Written by cairo (python3-cairo).

Run from anywhere: python3 scripts/make_minimap_pictures.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_content import ROOT, write_png  # noqa: E402

# picture: (layouts, floor, width, height) -- sizes as the minimap records hand them over.
PICTURES = {
    "SuShe_DiTu": (["cj_Dormitory_Showing", "Dormitory_noshowInSmallPhone"], 1, 744, 353),
    "SuShe_DiTu_2": (["cj_Dormitory_Showing", "Dormitory_noshowInSmallPhone"], 2, 627, 353),
    "ShiWai_DiTu": (["cj_Outdoor_170607", "_noShowInSmallPhone_OutDoor"], 1, 539, 371),
    "cangKu_DiTu": (["cj_Warehouse_revise"], 1, 488, 332),
    "JieDaiShi_DiTu": (["cj_Reception Room_170510"], 1, 625, 276),
    "BanGongLou_DiTu": (["cj_Office_170505"], 1, 535, 353),
    "BanGongLou_DiTu_2": (["cj_Office_170505"], 2, 547, 331),
    "DangAnShi_DiTu": (["cj_Archives_170512", "_noShowInSmallPhone_Archives"], 1, 538, 353),
    "DangAnShi_DiTu_2": (["cj_Archives_170512", "_noShowInSmallPhone_Archives"], 2, 519, 351),
}
for i in range(1, 6):
    PICTURES["ZouLang0%d_DiTu" % i] = (["cj_zouLang0%d" % i], 1, 633, 449)

BACKGROUND = (18, 24, 30, 255)
FLOOR = (120, 128, 136, 255)
WALL = (40, 46, 54, 255)
ITEM = (86, 94, 104, 255)


def boxes(layout):
    """Every box of a layout as (x0, z0, x1, z1, y0, y1) in world metres (children added to parents)."""
    with open(os.path.join(ROOT, "SceneModel", layout + ".json"), encoding="utf-8") as f:
        root = json.load(f)
    out = []

    def walk(node, ox, oy, oz):
        t = node.get("transform", {})
        px, py, pz = t.get("position", [0, 0, 0])
        sx, sy, sz = t.get("scale", [1, 1, 1])
        x, y, z = ox + px, oy + py, oz + pz
        if any(c.get("shape") == "box" for c in node.get("components", [])):
            out.append((x - sx / 2, z - sz / 2, x + sx / 2, z + sz / 2, y - sy / 2, y + sy / 2))
        for child in node.get("children", []):
            walk(child, x, y, z)

    walk(root, 0, 0, 0)
    return out


def draw(layouts, floor, width, height):
    """RGBA pixels, rows top down."""
    shapes = [b for layout in layouts for b in boxes(layout)]
    if floor == 2:
        shapes = [b for b in shapes if b[5] > 3]
    pixels = [BACKGROUND] * (width * height)
    if shapes:
        x0 = min(b[0] for b in shapes)
        z0 = min(b[1] for b in shapes)
        x1 = max(b[2] for b in shapes)
        z1 = max(b[3] for b in shapes)
        scale = min((width - 8) / max(x1 - x0, 1e-3), (height - 8) / max(z1 - z0, 1e-3))
        ox = (width - (x1 - x0) * scale) / 2
        oz = (height - (z1 - z0) * scale) / 2
        # Floors first, then what stands on them, walls last.
        def kind(b):
            tall = b[5] - b[4]
            return 0 if tall <= 1.01 and b[5] <= 0.5 else (2 if tall >= 2.5 else 1)

        for b in sorted(shapes, key=kind):
            colour = (FLOOR, ITEM, WALL)[kind(b)]
            left = int(ox + (b[0] - x0) * scale)
            right = int(ox + (b[2] - x0) * scale + 0.999)
            top = int(oz + (z1 - b[3]) * scale)
            bottom = int(oz + (z1 - b[1]) * scale + 0.999)
            for py in range(max(top, 0), min(bottom, height)):
                row = py * width
                for px in range(max(left, 0), min(right, width)):
                    pixels[row + px] = colour
    return b"".join(bytes(p) for p in pixels)


def main():
    for name, (layouts, floor, width, height) in PICTURES.items():
        write_png("Texture/miniMap/" + name, width, height, draw(layouts, floor, width, height))
    print(f"{len(PICTURES)} map pictures")


if __name__ == "__main__":
    main()

"""Builders shared by the content scripts that write screen widget trees and small atlases: widget-tree
nodes and components, the common button and slider, row packing of atlas sprites and the writers under
resources/. Standard library only, but for the pictures: cairo (python3-cairo) writes the PNG files.

A script in this folder imports it after putting its own folder on the path, so that it runs from anywhere:

    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from ui_content import node, sprite, label  # noqa: E402
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
GAME_ATLAS = "UI/Atlas/GameAtlas"
UI_LAYER = 13

# ---- widget trees ----


def node(name, pos=None, comps=None, children=None, active=True, scale=None, layer=None, tag=None):
    """A scene-tree node; the transform is left out when neither a position nor a scale is given. The tag
    "Overlay" marks a widget meant to lie over the others of the widget it belongs to (a shade, a notice)."""
    n = {"name": name}
    if tag:
        n["tag"] = tag
    if layer is not None:
        n["layer"] = layer
    t = {}
    if pos is not None:
        t["position"] = [pos[0], pos[1], pos[2] if len(pos) > 2 else 0]
    if scale is not None:
        t["scale"] = scale
    if t:
        n["transform"] = t
    if not active:
        n["active"] = False
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def sprite(name, w, h, depth, sliced=False, color=None, alpha=None, pivot=None, atlas=GAME_ATLAS):
    c = {"type": "UISprite", "atlas": atlas, "spriteName": name, "width": w, "height": h, "depth": depth}
    if sliced:
        c["spriteType"] = "Sliced"
    if color:
        c["color"] = color
    if alpha is not None:
        c["alpha"] = alpha
    if pivot:
        c["pivot"] = pivot
    return c


def label(text, size, w, h, depth, color=None, align=None):
    c = {"type": "UILabel", "text": text, "fontSize": size, "width": w, "height": h, "depth": depth,
         "overflow": "ShrinkContent"}
    if color:
        c["color"] = color
    if align:
        c["alignment"] = align
    return c


def widget(w, h, depth):
    return {"type": "UIWidget", "width": w, "height": h, "depth": depth}


def touch(**extra):
    return dict({"type": "UITouchCollider"}, **extra)


TOUCH = touch()


def button(name, pos, w, h, text, depth=3, bg="AnNiuB", size=20, inset=(16, 10), children=None, active=True):
    """A sliced, tappable sprite with its text (if any) in a child "Label", `inset` narrower and lower."""
    kids = [node("Label", (0, 0), [label(text, size, w - inset[0], h - inset[1], depth + 2)])] if text else []
    return node(name, pos, [sprite(bg, w, h, depth, sliced=True), TOUCH], kids + (children or []),
                active=active)


def slider(name, pos, text):
    # References are paths from the template's root.
    return node(name, pos, [{"type": "UISlider", "foreground": f"{name}/Foreground",
                             "background": f"{name}/Background", "thumb": f"{name}/Thumb"},
                            widget(260, 28, 3), TOUCH], [
        node("LabelName", (-200, 0), [label(text, 20, 110, 28, 4, align="Right")]),
        node("Background", (-130, 0), [sprite("bar_bg", 260, 20, 3, sliced=True, pivot="Left")]),
        node("Foreground", (-130, 0), [sprite("bar_fill", 260, 20, 4, sliced=True, pivot="Left")]),
        node("Thumb", (130, 0), [sprite("joystick_thumb", 30, 30, 5)]),
    ])


def screen(name, comp, depth, children, extra=None):
    """A screen template on the UI layer: its panel, its screen component (a dict, or just the type name),
    then any `extra` components."""
    if isinstance(comp, str):
        comp = {"type": comp}
    comps = [{"type": "UIPanel", "depth": depth}, comp] + (extra or [])
    return {"name": name, "layer": UI_LAYER, "components": comps, "children": children}


def layered(n, layer=UI_LAYER):
    """Puts every node of a tree on the layer."""
    n["layer"] = layer
    for c in n.get("children", []):
        layered(c, layer)
    return n


# ---- pictures and atlases ----


def pack_rows(sizes, width, gap=2):
    """Places (w, h) boxes left to right in rows `gap` apart; returns their (x, y) and the height used."""
    x = y = row = 0
    places = []
    for w, h in sizes:
        if x + w > width:
            x, y, row = 0, y + row + gap, 0
        places.append((x, y))
        x += w + gap
        row = max(row, h)
    return places, y + row


def atlas_sprite(name, x, y, w, h, border=0):
    """An atlas entry; a border marks a sliced sprite."""
    return {"name": name, "x": x, "y": y, "width": w, "height": h} | ({"border": [border] * 4} if border else {})


def write_atlas(image, surface, sprites, indent=1):
    """The atlas `image` (a path under resources/ without its ending) as .json and, from a cairo surface,
    .png."""
    width, height = surface.get_width(), surface.get_height()
    write_json(image, {"image": image, "width": width, "height": height, "sprites": sprites}, indent)
    write_surface(image, surface)


# ---- writers ----


def dump_json(full, data, indent=2):
    """`data` as JSON in the file `full`, folders made as needed."""
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        json.dump(data, f, indent=indent, ensure_ascii=False)
        f.write("\n")


def write_json(path, data, indent=2):
    """resources/<path>.json, folders made as needed."""
    dump_json(os.path.join(ROOT, path + ".json"), data, indent)


def write_png(path, width, height, pixels, channels=4):
    """resources/<path>.png from straight RGBA (or RGB) rows, top down; folders made as needed."""
    write_surface(path, surface_from_rgba(width, height, pixels, channels))


def write_surface(path, surface):
    """resources/<path>.png of a cairo surface, folders made as needed."""
    full = os.path.join(ROOT, path + ".png")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    surface.write_to_png(full)


def surface_from_rgba(width, height, pixels, channels=4):
    """A cairo surface of straight RGBA (or RGB) rows, top down."""
    import cairo  # only the scripts that write pictures need python3-cairo
    fmt = cairo.FORMAT_ARGB32 if channels == 4 else cairo.FORMAT_RGB24
    stride = cairo.ImageSurface.format_stride_for_width(fmt, width)
    data = bytearray(stride * height)
    for y in range(height):
        for x in range(width):
            i = (y * width + x) * channels
            r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
            a = pixels[i + 3] if channels == 4 else 255
            if a < 255:  # cairo keeps colours premultiplied by alpha
                r, g, b = ((v * a + 127) // 255 for v in (r, g, b))
            j = y * stride + x * 4
            data[j:j + 4] = bytes((b, g, r, a))
    return cairo.ImageSurface.create_for_data(data, fmt, width, height, stride)

#!/usr/bin/env python3
"""Writes the eleven level scenes and their scene models from the prison layout below:

  resources/Scenes/<scene>.json           camera, screens, start-up object with spawn and born points,
                                          navigation settings, doors with their triggers, entry registry
  resources/SceneModel/<model>.json       floors, walls, ramps and props (drawn, solid on layer 8)
  resources/SceneModel/Materials/*.json   the colours the rooms are told apart by

A scene is a list of calls: floor, wall lines (openings are cut where a door or an opening lies on
them), props by kind, see-through fences (layer 17 chain link, 18 sports court), ramps and upper
floors, doors (kind, id, the scene and door they lead to) and markers. Standard library only.
Run from anywhere: python3 scripts/make_level_scenes.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_content import write_json  # noqa: E402

SOLID, FENCE, COURT_FENCE, CHARACTER = 8, 17, 18, 10
WALL_H, WALL_T = 3.5, 0.3
DOOR_W, DOOR_H = 1.6, 2.5

MATERIALS = {
    "Concrete": "8a8a84", "Wall": "b5b09e", "Crate": "8c6a3c", "Metal": "6a7078",
    "CellFloor": "6d6f66", "CellWall": "9aa49a", "Bars": "3c4046", "Blanket": "c8682c",
    "Mattress": "d8d2c0", "Porcelain": "e6e6e0", "Asphalt": "4d5052", "Court": "9b4a36",
    "CourtLine": "e8e4d8", "Grass": "4f7a3a", "YardWall": "a39a88",
    "WarehouseFloor": "7d7563", "Shelf": "2f5d8c", "Hazard": "d6b325", "Pallet": "a9834e",
    "Carpet": "3e5378", "OfficeWall": "c9c2b0", "Desk": "6b4a2e", "Screen": "20262c",
    "Tile": "a7a89a", "HallWall": "8d9c8a", "ReceptionFloor": "8e6f5a", "Counter": "5a3d2b",
    "Glass": [0.62, 0.78, 0.81, 0.35], "Fence": [0.55, 0.6, 0.65, 0.45], "ArchiveFloor": "5e6b5a", "FileCabinet": "5f7352", "Paper": "ddd6b8",
    "DoorSteel": "41566b", "DoorWood": "7a5232", "Switch": "b33b2e", "Stripe": "d8cf3a",
    "Bench": "6e5436", "Tower": "56524b", "Pipe": "7e6a5c",
}

# ---------------------------------------------------------------------------------------------------------
# Objects


def r3(v):
    return [round(float(c), 3) for c in v]


def box(name, pos, size, mat, layer=SOLID, collider=True, rot=None, draw=True):
    comps = []
    if draw:
        comps += [{"type": "MeshFilter", "shape": "box"},
                  {"type": "MeshRenderer", "material": "SceneModel/Materials/" + mat}]
    if collider:
        comps.append({"type": "BoxCollider"})
    tr = {"position": r3(pos), "scale": r3(size)}
    if rot:
        tr["rotation"] = r3(rot)
    return {"name": name, "layer": layer, "transform": tr, "components": comps}


def rotate(x, z, yaw):
    a = math.radians(yaw)
    return x * math.cos(a) + z * math.sin(a), -x * math.sin(a) + z * math.cos(a)


# Props: boxes (x, y, z centre; sx, sy, sz; material; solid) around the prop's origin on the floor.
PROPS = {
    "bunk": [(0, 0.25, 0, 0.9, 0.1, 2.0, "Metal", True), (0, 0.32, 0, 0.85, 0.12, 1.9, "Blanket", False),
             (0, 1.35, 0, 0.9, 0.1, 2.0, "Metal", False), (0, 1.42, 0, 0.85, 0.12, 1.9, "Mattress", False),
             (-0.42, 0.8, -0.95, 0.06, 1.6, 0.06, "Metal", False), (0.42, 0.8, 0.95, 0.06, 1.6, 0.06, "Metal", False),
             (0, 0.6, 0, 0.9, 1.2, 2.0, "Metal", True)],
    "toilet": [(0, 0.22, 0, 0.45, 0.44, 0.6, "Porcelain", True), (0, 0.55, 0.25, 0.45, 0.5, 0.15, "Porcelain", False)],
    "sink": [(0, 0.8, 0, 0.5, 0.2, 0.4, "Porcelain", True)],
    "stool": [(0, 0.25, 0, 0.4, 0.5, 0.4, "Metal", False)],
    "table": [(0, 0.75, 0, 1.6, 0.08, 0.9, "Desk", True), (0, 0.37, 0, 0.2, 0.74, 0.2, "Metal", False)],
    "desk": [(0, 0.75, 0, 1.4, 0.08, 0.7, "Desk", True), (0.55, 0.37, 0, 0.3, 0.74, 0.6, "Desk", False),
             (0, 1.0, 0.15, 0.55, 0.4, 0.05, "Screen", False)],
    "chair": [(0, 0.45, 0, 0.45, 0.08, 0.45, "Metal", False), (0, 0.75, -0.2, 0.45, 0.55, 0.06, "Metal", False)],
    "bench": [(0, 0.45, 0, 2.0, 0.1, 0.45, "Bench", True)],
    "crate": [(0, 0.5, 0, 1.0, 1.0, 1.0, "Crate", True)],
    "crates": [(0, 0.5, 0, 1.0, 1.0, 1.0, "Crate", True), (1.05, 0.5, 0.1, 1.0, 1.0, 1.0, "Crate", True),
               (0.5, 1.5, 0.05, 1.0, 1.0, 1.0, "Crate", True)],
    "pallet": [(0, 0.08, 0, 1.2, 0.16, 1.0, "Pallet", False), (0, 0.56, 0, 1.1, 0.8, 0.9, "Crate", True)],
    "shelf": [(0, 1.5, 0, 4.0, 3.0, 1.0, "Shelf", True), (0, 1.0, -0.52, 3.8, 0.06, 0.05, "Hazard", False),
              (-1, 2.2, 0, 0.9, 0.6, 0.8, "Crate", False), (1.1, 0.5, 0, 1.2, 0.7, 0.8, "Crate", False)],
    "filing": [(0, 1.1, 0, 3.0, 2.2, 0.6, "FileCabinet", True), (0, 1.6, -0.31, 2.8, 0.05, 0.02, "Paper", False),
               (0, 0.9, -0.31, 2.8, 0.05, 0.02, "Paper", False)],
    "counter": [(0, 0.55, 0, 4.0, 1.1, 0.7, "Counter", True), (0, 1.12, 0, 4.1, 0.05, 0.8, "Desk", False)],
    "pillar": [(0, WALL_H / 2, 0, 0.6, WALL_H, 0.6, "Concrete", True)],
    "lockers": [(0, 1.0, 0, 3.0, 2.0, 0.5, "Metal", True), (0, 1.0, -0.26, 0.04, 1.9, 0.02, "Screen", False)],
    "hoop": [(0, 1.6, 0, 0.15, 3.2, 0.15, "Metal", True), (0, 3.1, 0.35, 1.2, 0.8, 0.06, "CourtLine", False)],
    "weights": [(0, 0.4, 0, 1.8, 0.1, 0.6, "Metal", True), (-0.9, 0.4, 0, 0.1, 0.5, 0.5, "Screen", False),
                (0.9, 0.4, 0, 0.1, 0.5, 0.5, "Screen", False)],
    "tower": [(-1, 2.5, -1, 0.3, 5, 0.3, "Tower", True), (1, 2.5, -1, 0.3, 5, 0.3, "Tower", True),
              (-1, 2.5, 1, 0.3, 5, 0.3, "Tower", True), (1, 2.5, 1, 0.3, 5, 0.3, "Tower", True),
              (0, 5.1, 0, 2.6, 0.2, 2.6, "Tower", False), (0, 5.9, 0, 2.8, 0.15, 2.8, "DoorSteel", False)],
    "barrel": [(0, 0.45, 0, 0.6, 0.9, 0.6, "Pipe", True)],
    "forklift": [(0, 0.6, 0, 1.2, 1.0, 2.0, "Hazard", True), (0, 1.6, -0.9, 1.0, 2.4, 0.1, "Screen", False)],
    "monitors": [(0, 0.75, 0, 2.4, 0.08, 0.8, "Desk", True), (-0.6, 1.1, 0.2, 0.6, 0.45, 0.05, "Screen", False),
                 (0.6, 1.1, 0.2, 0.6, 0.45, 0.05, "Screen", False), (0, 0.37, 0, 2.2, 0.74, 0.7, "Desk", False)],
    "detector": [(-0.8, 1.1, 0, 0.25, 2.2, 0.5, "Screen", True), (0.8, 1.1, 0, 0.25, 2.2, 0.5, "Screen", True),
                 (0, 2.3, 0, 1.85, 0.25, 0.5, "Screen", False)],
    "switch": [(0, 1.3, 0, 0.5, 0.7, 0.2, "Switch", False)],
    "plant": [(0, 0.3, 0, 0.5, 0.6, 0.5, "Counter", True), (0, 0.9, 0, 0.7, 0.7, 0.7, "Grass", False)],
}


class Scene:
    def __init__(self, name, model, camera, spawns, born, small=None):
        self.name, self.model = name, model
        self.camera = camera      # (position, pitch, yaw)
        self.spawns, self.born = spawns, born
        self.small = small or {}  # extra models left out on small phones: name -> [objects]
        self.objects, self.walls, self.gaps, self.doors, self.markers = [], [], [], [], []
        self.cabinets, self.extra = [], []  # scene-file objects: cabinets, consoles, magazines
        self.count = {}

    def uid(self, base):
        self.count[base] = self.count.get(base, 0) + 1
        return "%s_%03d" % (base, self.count[base])

    # Floors and upper floors: the top face lies at y.
    def floor(self, x0, z0, x1, z1, mat, y=0.0, t=0.2, into=None):
        o = box(self.uid("Floor"), ((x0 + x1) / 2, y - t / 2, (z0 + z1) / 2), (x1 - x0, t, z1 - z0), mat)
        (into if into is not None else self.objects).append(o)

    def stripe(self, x0, z0, x1, z1, mat, y=0.0):
        self.objects.append(box(self.uid("Marking"), ((x0 + x1) / 2, y + 0.01, (z0 + z1) / 2),
                                (x1 - x0, 0.02, z1 - z0), mat, collider=False))

    # A ramp from (x, z0) at height y0 to (x, z1) at height y1, width w, its top face walkable.
    def ramp(self, x, z0, z1, y0, y1, w, mat, t=0.2):
        run, rise = z1 - z0, y1 - y0
        length = math.hypot(run, rise)
        ang = math.degrees(math.atan2(rise, abs(run)))
        pitch = -ang if run > 0 else ang
        nx, ny = -math.sin(math.radians(ang)) * (1 if run > 0 else -1), math.cos(math.radians(ang))
        cy, cz = (y0 + y1) / 2 - ny * t / 2, (z0 + z1) / 2 - nx * t / 2
        self.objects.append(box(self.uid("Ramp"), (x, cy, cz), (w, t, length), mat, rot=(pitch, 0, 0)))

    # A wall line from (x0, z0) to (x1, z1), axis aligned; doors and openings on it are cut out.
    def wall(self, x0, z0, x1, z1, mat, h=WALL_H, y=0.0):
        self.walls.append((x0, z0, x1, z1, mat, h, y))

    def rect(self, x0, z0, x1, z1, mat, h=WALL_H, y=0.0, sides="nsew"):
        if "s" in sides: self.wall(x0, z0, x1, z0, mat, h, y)
        if "n" in sides: self.wall(x0, z1, x1, z1, mat, h, y)
        if "w" in sides: self.wall(x0, z0, x0, z1, mat, h, y)
        if "e" in sides: self.wall(x1, z0, x1, z1, mat, h, y)

    def opening(self, x, z, w=DOOR_W, h=DOOR_H, y=0.0):
        self.gaps.append((x, z, w, h, y))

    def prop(self, kind, x, z, yaw=0, y=0.0, into=None, name=None):
        parts = []
        for (px, py, pz, sx, sy, sz, mat, solid) in PROPS[kind]:
            rx, rz = rotate(px, pz, yaw)
            parts.append(box("Part", (rx, py, rz), (sx, sy, sz), mat, collider=solid, rot=(0, yaw, 0)))
        for i, p in enumerate(parts):
            p["name"] = "%s_%d" % (kind, i)
        o = {"name": name or self.uid(kind.capitalize()), "transform": {"position": r3((x, y, z))},
             "children": parts}
        (into if into is not None else self.objects).append(o)
        return o

    def props(self, kind, x0, z0, dx, dz, n, yaw=0, y=0.0):
        for i in range(n):
            self.prop(kind, x0 + dx * i, z0 + dz * i, yaw, y)

    # A see-through fence from (x0, z0) to (x1, z1): one collider on its layer, drawn as chain link
    # (posts, rails and a faint panel), bars (close posts) or glass (a clear pane in a frame).
    def fence(self, x0, z0, x1, z1, layer=FENCE, h=2.6, y=0.0, gaps=(), look="chain", into=None):
        target = into if into is not None else self.objects
        horiz = z0 == z1
        a0, a1 = (x0, x1) if horiz else (z0, z1)
        step = {"chain": 2.5, "bars": 0.28, "glass": 3.0}[look]
        post_mat = "Bars" if look == "bars" else "Metal"
        for s0, s1 in cut(min(a0, a1), max(a0, a1), list(gaps)):
            length = s1 - s0
            mid = (s0 + s1) / 2
            cx, cz = (mid, z0) if horiz else (x0, mid)
            size = (length, h, 0.08) if horiz else (0.08, h, length)
            kids = []
            if look != "bars":
                pane = (length, h - 0.1, 0.02) if horiz else (0.02, h - 0.1, length)
                kids.append(box("Mesh", (0, 0, 0), pane, "Glass" if look == "glass" else "Fence", layer,
                                collider=False))
            posts = max(1, int(round(length / step)))
            for i in range(posts + 1):
                a = -length / 2 + length * i / posts
                px, pz = (a, 0) if horiz else (0, a)
                kids.append(box("Post%d" % i, (px, 0, pz), (0.07, h, 0.07), post_mat, layer, collider=False))
            for k, ry in enumerate((h / 2 - 0.05, -h / 2 + 0.05) if look != "chain" else
                                   (h / 2 - 0.05, 0.0, -h / 2 + 0.05)):
                rail = (length, 0.06, 0.06) if horiz else (0.06, 0.06, length)
                kids.append(box("Rail%d" % k, (0, ry, 0), rail, post_mat, layer, collider=False))
            target.append({"name": self.uid("Fence"), "layer": layer,
                           "transform": {"position": r3((cx, y + h / 2, cz))},
                           "components": [{"type": "BoxCollider", "size": r3(size)}], "children": kids})

    # A door in a wall: kind single, double, slide or auto; `inward` is the side the trigger stands on.
    # `one_way`: a swinging door that always swings to its frame's back, whoever walks up.
    def door(self, did, kind, x, z, inward, target=None, tdoor=-1, name=None, y=0.0, w=None, trigger=True,
             shift=True, cabinet=False, one_way=False):
        w = w or (2.4 if kind in ("double", "auto") else DOOR_W)
        self.gaps.append((x, z, w, DOOR_H, y))
        self.doors.append(dict(id=did, kind=kind, x=x, z=z, y=y, inward=inward, target=target, tdoor=tdoor,
                               name=name, w=w, trigger=trigger, shift=shift, one_way=one_way))

    # A cabinet the player searches: a body, two leaves swinging open by their clips, and the zone its
    # task switches on. `yaw` turns its front (local +x side: the leaves, the zone and where the
    # search places the player) about.
    def cabinet(self, x, z, yaw=0, y=0.0):
        name = "Cabinet%d" % (len(self.cabinets) + 1)
        def leaf(side, sign):
            clip = {"name": "Cabinet%sDoorOpenAnim" % side, "length": 1.0, "wrapMode": "clampforever",
                    "bones": [{"path": ".", "times": [0, 1], "rotation": [[0, 0, 0], [0, sign * 100, 0]]}]}
            return {"name": side + "Door", "transform": {"position": r3((0.33, 0, sign * -0.5))},
                    "components": [{"type": "Animation", "playAutomatically": False, "clips": [clip]}],
                    "children": [box("Panel", (0, 1.0, sign * 0.25), (0.04, 1.9, 0.48), "DoorSteel",
                                     collider=False)]}
        self.cabinets.append({
            "name": name, "transform": {"position": r3((x, y, z)), "rotation": [0, yaw, 0]},
            "components": [{"type": "Cabinet", "_leftDoor": "LeftDoor", "_rightDoor": "RightDoor"},
                           {"type": "BoxCollider", "isTrigger": True, "center": [1.0, 1, 0], "size": [1.6, 2, 1.6],
                            "enabled": False}],
            "children": [box("Body", (0, 1.0, 0), (0.6, 2.0, 1.0), "FileCabinet"), leaf("Left", 1),
                         leaf("Right", -1)]})

    # A console that opens the swinging door at `door` once; the player works it from its -z side.
    def console(self, x, z, door, yaw=0):
        self.extra.append({
            "name": "Console%d" % (sum(1 for o in self.extra if o["name"].startswith("Console")) + 1),
            "transform": {"position": r3((x, 0, z)), "rotation": [0, yaw, 0]},
            "components": [{"type": "Console", "_oOpenCloseDoor": door + "/Hinge"},
                           {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, -1], "size": [1.6, 2, 1.6]}],
            "children": [box("Desk", (0, 0.5, 0), (1.2, 1.0, 0.6), "Metal"),
                         box("Panel", (0, 1.05, 0.05), (1.0, 0.1, 0.4), "Screen", collider=False),
                         box("Lamp", (0.35, 1.12, -0.05), (0.1, 0.05, 0.1), "Switch", collider=False)]})

    def marker(self, name, x, z, y=0.0, comps=None):
        self.markers.append({"name": name, "transform": {"position": r3((x, y, z))}, "components": comps or []})

    # ------------------------------------------------------------------------------------------------
    def build_walls(self):
        for n, (x0, z0, x1, z1, mat, h, y) in enumerate(self.walls):
            horiz = z0 == z1
            a0, a1 = sorted((x0, x1) if horiz else (z0, z1))
            line = z0 if horiz else x0
            cuts = []
            for (gx, gz, gw, gh, gy) in self.gaps:
                on = abs((gz if horiz else gx) - line) < 0.01 and abs(gy - y) < 0.01
                along = gx if horiz else gz
                if on and a0 < along < a1:
                    cuts.append((along, gw, gh))
            segs = cut(a0, a1, [(c, w) for (c, w, _) in cuts])
            # Wall pieces run past their ends by half a thickness so that corners close.
            for s0, s1 in segs:
                e0 = s0 - WALL_T / 2 if abs(s0 - a0) < 1e-6 else s0
                e1 = s1 + WALL_T / 2 if abs(s1 - a1) < 1e-6 else s1
                mid, ln = (e0 + e1) / 2, e1 - e0
                pos = (mid, y + h / 2, line) if horiz else (line, y + h / 2, mid)
                size = (ln, h, WALL_T) if horiz else (WALL_T, h, ln)
                self.objects.append(box(self.uid("Wall"), pos, size, mat))
            for (c, w, gh) in cuts:  # the lintel over each opening
                if h - gh <= 0.01:
                    continue
                pos = (c, y + (gh + h) / 2, line) if horiz else (line, y + (gh + h) / 2, c)
                size = (w, h - gh, WALL_T) if horiz else (WALL_T, h - gh, w)
                self.objects.append(box(self.uid("Lintel"), pos, size, mat))


def cut(a0, a1, gaps):
    segs, pos = [], a0
    for c, w in sorted(gaps):
        if c - w / 2 > pos + 0.01:
            segs.append((pos, c - w / 2))
        pos = max(pos, c + w / 2)
    if a1 > pos + 0.01:
        segs.append((pos, a1))
    return segs


# ---------------------------------------------------------------------------------------------------------
# Doors in the scene file


INWARD = {"n": (0, 1), "s": (0, -1), "e": (1, 0), "w": (-1, 0)}
SCENES = {"DormitoryScene": 1, "OutdoorScene": 2, "WareHouseScene": 3, "AntechamberScene": 4, "OfficeHall": 5,
          "ArchivesScene": 6, "cj_zouLang01": 8, "cj_zouLang02": 9, "cj_zouLang03": 10, "cj_zouLang04": 11,
          "cj_zouLang05": 12, None: 13}


def door_object(d):
    dx, dz = INWARD[d["inward"]]
    yaw = math.degrees(math.atan2(dx, dz))  # local +z points into the room
    w = d["w"]
    kind = d["kind"]
    name = d["name"] or "Door%d" % d["id"]
    kids, door_path = [], None
    if kind == "single":
        # The leaf fills its frame: the camera's wall ray slipped through a hair's gap at a jamb and
        # set the camera down behind the wall of a player standing in line with it.
        leaf = box("Panel", (w / 2, DOOR_H / 2, 0), (w, DOOR_H, 0.1), "DoorSteel")
        knob = box("Handle", (w - 0.2, 1.05, 0.09), (0.12, 0.05, 0.08), "Hazard", collider=False)
        hinge = {"type": "OpenCloseDoor", "_vtSingleOpenDirFlag": [-dx, 0, -dz], "m_euDoorAudio": 0}
        if d["one_way"]:
            hinge["m_bIsSingleDirOpen"] = True  # its open angle, +90, is the frame's back
        kids.append({"name": "Hinge", "transform": {"position": r3((-w / 2, 0, 0))},
                     # The swing side is picked against a world direction, and a hinge turned
                     # +90 swings its leaf to the frame's back: the flag points the frame's back.
                     "components": [hinge],
                     "children": [leaf, knob]})
        door_path = "Hinge"
    elif kind == "double":
        half = w / 2
        left = {"name": "LeftLeaf", "transform": {"position": r3((-half, 0, 0))},
                "children": [box("Panel", (half / 2 + 0.01, DOOR_H / 2, 0), (half + 0.02, DOOR_H - 0.05, 0.1), "DoorWood")]}
        right = {"name": "RightLeaf", "transform": {"position": r3((half, 0, 0))},
                 "children": [box("Panel", (-half / 2 - 0.01, DOOR_H / 2, 0), (half + 0.02, DOOR_H - 0.05, 0.1), "DoorWood")]}
        kids.append({"name": "Leaves", "components": [{
            "type": "OpenCloseTwoDoor", "_trsLeftDoor": "Leaves/LeftLeaf", "_trsRightDoor": "Leaves/RightLeaf",
            "_vtLeftDoorCloseEuler": [0, 0, 0], "_vtLeftDoorOpenEuler": [0, -95, 0],
            "_vtRightDoorCloseEuler": [0, 0, 0], "_vtRightDoorOpenEuler": [0, 95, 0], "m_euDoorAudio": 1}],
            "children": [left, right]})
        door_path = "Leaves"
    elif kind == "slide":
        bars = [box("Bar%d" % i, (-w / 2 + 0.1 + i * (w - 0.2) / 6, DOOR_H / 2, 0), (0.05, DOOR_H - 0.1, 0.05),
                    "Bars", collider=False) for i in range(7)]
        rails = [box("Rail%d" % i, (0, y, 0), (w, 0.08, 0.06), "Bars", collider=False) for i, y in
                 enumerate((0.1, 1.2, DOOR_H - 0.1))]
        leaf = {"name": "Leaf", "children": [
            {"name": "Repeat_Metal_001_07", "components": [{"type": "MeshFilter", "shape": "box"},
                                                            {"type": "MeshRenderer",
                                                             "material": "SceneModel/Materials/Glass"}],
             "transform": {"position": [0, DOOR_H / 2, 0], "scale": r3((w - 0.1, DOOR_H - 0.2, 0.01))}},
            box("Body", (0, DOOR_H / 2, 0), (w, DOOR_H, 0.08), "Bars", draw=False)] + bars + rails}
        kids.append({"name": "Slide", "components": [{"type": "DormitorySlideDoor", "m_trsDoor": "Slide/Leaf",
                                                      "m_euDoorAudio": 2}], "children": [leaf]})
        door_path = "Slide"
    elif kind == "auto":
        half = w / 2
        left = {"name": "LeftLeaf", "transform": {"position": r3((-half / 2, 0, 0))},
                "children": [box("Panel", (0, DOOR_H / 2, 0), (half, DOOR_H, 0.06), "Glass")]}
        right = {"name": "RightLeaf", "transform": {"position": r3((half / 2, 0, 0)), "rotation": [0, 180, 0]},
                 "children": [box("Panel", (0, DOOR_H / 2, 0), (half, DOOR_H, 0.06), "Glass")]}
        kids.append({"name": "Sliders", "components": [
            {"type": "SliderDoor", "_trsLeftDoor": "Sliders/LeftLeaf", "_trsRightDoor": "Sliders/RightLeaf"},
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [w + 1, 2, 4]}],
            "layer": 0, "children": [left, right]})
    if d["trigger"] and door_path:
        ttype = "ShiftSceneTrigger" if d["shift"] else "DoorTrigger"
        tname = "ShiftTrigger" if d["shift"] else "doorTrigger"
        kids.append({"name": tname, "layer": 0, "transform": {"position": [0, 1, 1.3]},
                     "components": [{"type": "BoxCollider", "isTrigger": True, "size": [3.4, 2.5, 2.6]},
                                    {"type": ttype, "_OpenDoor": door_path, "m_iDoorId": d["id"],
                                     "m_euTargetSceneType": SCENES[d["target"]], "m_iTargetDoorID": d["tdoor"]}]})
    if d["trigger"] and d["shift"] and d["target"]:
        # The dark of the way beyond: the placement ray finds it when the door stands open.
        kids.append(box("Beyond", (0, DOOR_H / 2, -1.2), (w + 0.6, DOOR_H, 0.2), "Screen"))
    return {"name": name, "transform": {"position": r3((d["x"], d["y"], d["z"])), "rotation": [0, round(yaw, 3), 0]},
            "components": [{"type": "NavMeshModifier"}], "children": kids}


# ---------------------------------------------------------------------------------------------------------
# The prison


def dormitory():
    s = Scene("DormitoryScene", "cj_Dormitory_Showing", ((0, 20, -19), 52, 0),
              spawns=[(-10, 0), (0, 0), (10, 0)], born=[(-12, 5)])
    s.floor(-20, -8, 16, 8, "CellFloor")
    s.stripe(-14, -2.6, 14, -2.5, "Stripe")
    s.stripe(-14, 2.5, 14, 2.6, "Stripe")
    s.rect(-20, -8, 16, 8, "CellWall")
    s.wall(-14, -8, -14, 8, "CellWall")            # guard post
    s.rect(-20, -8, -14, 8, "CellWall", sides="")
    for i in range(7):                              # seven cells on each side of the walk
        x0 = -14 + 4 * i
        for side, (z0, z1, front) in (("n", (2.5, 8, 2.5)), ("s", (-8, -2.5, -2.5))):
            if i:
                s.wall(x0, z0, x0, z1, "CellWall")
            inward = "s" if side == "s" else "n"
            facing = 180 if side == "n" else 0
            back = 7.0 if side == "n" else -7.0
            if i == 0 and side == "n":
                # The player's cell: the bunk lies along the back wall, beside the camera of a player
                # standing in the cell rather than across its view.
                s.prop("bunk", x0 + 1.25, back + 0.35, 90)
            else:
                s.prop("bunk", x0 + 0.8, (z0 + z1) / 2 + 0.3 * (1 if side == "n" else -1), 0)
            s.prop("toilet", x0 + 3.2, back, facing)
            s.prop("sink", x0 + 3.5, back + (-0.9 if side == "n" else 0.9), facing)
            s.prop("stool", x0 + 2.5, (z0 + z1) / 2, 0)
        for z in (2.5, -2.5):
            s.fence(x0 + 0.15, z, x0 + 3.85, z, FENCE, h=WALL_H, look="bars", gaps=[(x0 + 2, 1.4)])
    # The player's cell (door 3) and the guard post (door 2) have working doors; the others stand open.
    s.door(3, "slide", -12, 2.5, "s", None, -1, name="CellDoor", w=1.4)
    s.door(2, "single", -14, 0, "e", None, -1, name="GuardDoor", shift=False)
    s.door(1, "double", 16, 0, "w", "cj_zouLang01", 1, name="ExitDoor")
    # The guard's desk stays clear of the post's default standing place at (-18, 3).
    s.prop("monitors", -18.5, 1, 90)
    s.prop("chair", -17.6, 1, 270)
    s.prop("lockers", -17, 7.4, 180)
    # Its front faces north, so the camera, looking along the post, trails a search from the side.
    s.cabinet(-17.0, -7.4, -90)
    s.console(-16, 6.6, "GuardDoor")
    s.extra.append(magazine("Magazine1", -9, 5.5))
    s.prop("table", -17, -4, 0)
    s.prop("chair", -17, -3.2, 180)
    s.prop("chair", -17, -4.8, 0)
    clutter = []
    # Against the cell walls, clear of the cell doorways and of the first conversation's view.
    for i, (x, z) in enumerate(((-6.8, -1.7), (6, 1.7), (10, -1.6))):
        s.prop("crate", x, z, 0, into=clutter, name="Laundry%d" % i)
    s.prop("barrel", 14.8, 6.8, 0, into=clutter, name="Bin0")
    s.small["Dormitory_noshowInSmallPhone"] = clutter
    return s


def outdoor():
    s = Scene("OutdoorScene", "cj_Outdoor_170607", ((0, 30, -30), 50, 0),
              spawns=[(-14, 8), (0, 10), (14, 8)], born=[(-16, 0)])
    s.floor(-20, -14, 20, 14, "Asphalt")
    s.floor(-8, -6, 8, 6, "Court", y=0.02, t=0.04)
    s.stripe(-0.05, -6, 0.05, 6, "CourtLine", y=0.04)
    s.floor(-20, 9, -10, 14, "Grass", y=0.02, t=0.04)
    s.rect(-20, -14, 20, 14, "YardWall", h=5)
    s.door(1, "single", -20, 0, "e", "cj_zouLang01", 2, name="HallDoor")
    s.door(2, "double", 14, 14, "s", "WareHouseScene", 1, name="WarehouseDoor")
    s.door(3, "single", 20, -6, "w", "cj_zouLang02", 1, name="EastDoor")
    s.door(2, "double", -4, 14, "s", "WareHouseScene", 1, name="WarehouseDoorWest")
    # The court's north-east corner stands open, its east way in running up to it: a player rounding
    # the corner from the north had the chain link right behind him and the camera on his head.
    s.fence(-8, -6, 8, -6, COURT_FENCE, h=3, gaps=[(0, 2.0)])
    s.fence(-8, 6, 8, 6, COURT_FENCE, h=3, gaps=[(0, 2.0), (7, 2.0)])
    s.fence(-8, -6, -8, 6, COURT_FENCE, h=3)
    s.fence(8, -6, 8, 6, COURT_FENCE, h=3, gaps=[(4, 4.0)])
    # The hoops stand at the court's ends, clear of its ways in: beside a gap their poles closed it
    # to walkers, who went round the court along its chain link with the camera on their heads.
    s.prop("hoop", -7.4, 0, 90)
    s.prop("hoop", 7.4, 0, 270)
    s.fence(-20, 9, -12, 9, FENCE, gaps=[])
    s.fence(-10, 9, -10, 14, FENCE, gaps=[(11, 1.6)])
    # The watch towers stand well into the south corners: a fight in the yard's south-east, where the
    # guards walk after the brake box, had a tower leg between the camera and the player. Its roof
    # still leaves the floor in the corner drawn on the minimap.
    s.prop("tower", 18.0, -12.0)
    s.prop("tower", -17.5, -11.5)
    s.props("bench", -15, -4, 0, 3.5, 3, 90)
    # Against the east wall, out of the view the camera lesson takes of the yard's first camera.
    s.props("weights", 17.8, -2.5, 0, 2.5, 2, 90)
    s.extra.append(magazine("Magazine1", 4, -9))
    s.extra.append(dog("Dog1", -15, 11.5))       # the guard dog in the grass pen
    look, solid = [], []
    for i, (x, z) in enumerate(((16, 9), (17.2, 9.4), (-12, -10), (12, 11))):
        s.prop("barrel", x, z, 0, into=look, name="Tyre%d" % i)
        solid.append(box("Tyre%d" % i, (x, 0.45, z), (0.6, 0.9, 0.6), "Pipe", draw=False))
    for p in look:
        for c in p["children"]:
            c["components"] = [k for k in c["components"] if k["type"] != "BoxCollider"]
    s.small["_noShowInSmallPhone_OutDoor"] = look
    s.small["_noShowInSmallPhoneCollider_OutDoor"] = solid
    s.repeat_door2 = "WarehouseDoorWest/ShiftTrigger"
    return s


def warehouse():
    s = Scene("WareHouseScene", "cj_Warehouse_revise", ((0, 26, -25), 52, 0),
              spawns=[(-9.5, 3.5), (0, 8), (10, 6)], born=[(0, -8)])
    s.floor(-15, -11, 15, 11, "WarehouseFloor")
    s.rect(-15, -11, 15, 11, "Metal", h=5)
    s.door(1, "double", 0, -11, "n", "OutdoorScene", 2, name="YardDoor")
    s.door(2, "single", 15, 6, "w", "cj_zouLang03", 1, name="BackDoor")
    # The shelves keep out of where the camera trails the player: it looks north from behind him,
    # or west once he comes in by the back door, and the floor between the doors, the office and
    # the brake box is where he walks and fights. So they stand in the north-west corner, their
    # aisles running north-south, along the north wall, and in the south-east corner. The first
    # spawn point, where police come in beside it, stands before the block rather than in an aisle.
    for x in (-14.2, -11.2, -8.2):
        s.prop("shelf", x, 7, 270)
    s.props("shelf", 2.8, 10.3, 4, 0, 2, 0)
    # The south-east pair stands back to back against the east wall, with no aisle between them
    # to corner a fight in and clear of the born point by the back door's way in.
    for x in (13.3, 14.3):
        s.prop("shelf", x, -8.3, 90)
    s.stripe(-13, -6.2, 13, -6, "Hazard")
    s.props("pallet", -13.5, -9, 0, 1.6, 3, 0)
    s.prop("crates", 6.6, -10.2, 0)
    s.prop("forklift", 6, -8, 30)
    # The store-keeper's office, walled in glass: the camera, which looks north here, sees into it
    # from the back door rather than a slab filling the view.
    s.wall(9, 7, 15, 7, "Glass", h=3)
    s.wall(9, 7, 9, 11, "Glass", h=3)
    s.opening(9, 8.2, 2.2)                          # wide, so the camera trails him in along the glass
    s.prop("desk", 12, 9.5, 180)
    s.prop("lockers", 14.4, 9, 90, name="OfficeLockers")
    s.cabinet(10.6, 10.2, 90)                        # its leaves open into the office, clear of the glass
    s.props("barrel", -14, 9.8, 0.8, 0, 4)
    return s


def antechamber():
    s = Scene("AntechamberScene", "cj_Reception Room_170510", ((0, 22, -21), 52, 0),
              spawns=[(-8, 5), (0, 6), (8, 5)], born=[(-10, 0)])
    s.floor(-13, -9, 13, 9, "ReceptionFloor")
    s.rect(-13, -9, 13, 9, "OfficeWall")
    s.door(1, "single", -13, 0, "e", "cj_zouLang02", 2, name="WestDoor")
    s.door(2, "double", 13, 3, "w", "cj_zouLang04", 1, name="EastDoor")
    s.prop("counter", 0, 3.5, 180)
    s.prop("desk", -1, 5.5, 180)
    s.prop("chair", -1, 4.9, 0)
    s.props("bench", -9, -6, 3.5, 0, 3, 0)
    s.props("plant", -12.3, 8.3, 24.6, 0, 2)
    s.prop("detector", -6, 0, 90)                    # the security check by the entrance
    s.stripe(-7, -1.2, -5, 1.2, "Hazard")
    s.props("lockers", -12.6, 4, 0, 3.2, 2, 90)
    s.prop("desk", -6, -3, 0)
    s.prop("chair", -6, -3.8, 180)
    # The visiting booths: a glass partition prisoners talk through.
    s.fence(2, -4, 12.7, -4, FENCE, h=2.4, look="glass")
    for i in range(4):
        s.wall(3 + i * 2.5, -9, 3 + i * 2.5, -4, "OfficeWall", h=2.4)
        s.prop("stool", 4.2 + i * 2.5, -3.2, 0)
        s.prop("stool", 4.2 + i * 2.5, -5, 0)
    return s


def office():
    s = Scene("OfficeHall", "cj_Office_170505", ((0, 26, -25), 50, 0),
              spawns=[(-10, -4), (0, -6), (10, -4)], born=[(0, -8)])
    s.floor(-15, -10, 15, 10, "Carpet")
    s.rect(-15, -10, 15, 10, "OfficeWall", h=6.5)
    s.door(1, "double", 0, -10, "n", "cj_zouLang04", 2, name="LobbyDoor")
    # The upper floor along the north wall, reached by a ramp on the east side.
    s.floor(-15, 4, 9, 10, "Tile", y=3.0, t=0.3)
    s.floor(13, 4, 15, 10, "Tile", y=3.0, t=0.3)
    s.ramp(11, -4, 4, 0, 3.0, 4, "Tile")
    s.floor(9, 4, 13, 10, "Tile", y=3.0, t=0.3)
    s.fence(-15, 4, 9, 4, FENCE, h=1.1, y=3.0)
    s.door(2, "single", -15, 7, "e", "cj_zouLang05", 1, name="UpperDoor", y=3.0)
    # Glass front of the offices with the automatic door.
    s.fence(-15, -4, -1.2, -4, FENCE, h=2.6, look="glass")
    s.fence(1.2, -4, 8.8, -4, FENCE, h=2.6, look="glass")
    s.door(0, "auto", 0, -4, "s", name="GlassDoor", trigger=False)
    for row in range(2):
        for col in range(4):
            x, z = -12 + col * 4.5, -1.5 + row * 3
            s.prop("desk", x, z, 180)
            s.prop("chair", x, z - 0.8, 0)
    s.props("filing", -10, 9.4, 6, 0, 3, 180, y=3.0)
    s.cabinet(-7.0, 9.3, 90, y=3.0)                 # between two rows of files, facing the floor
    s.props("desk", -12, 6.5, 6, 0, 3, 180, y=3.0)
    s.props("pillar", -5, 3.8, 10, 0, 2)
    # Set into the corners: a pot a body's width off the walls leaves a pocket a fight can knock the
    # player into and that he can only leave the way he came.
    s.prop("plant", -14.3, -9.3, 0)
    s.prop("plant", 14.3, -9.3, 0)
    return s


def archives():
    s = Scene("ArchivesScene", "cj_Archives_170512", ((0, 26, -24), 55, 0),
              spawns=[(-10, 0), (0, 0), (10, 0)], born=[(-14, 0)])
    s.floor(-17, -10, 17, 10, "ArchiveFloor")
    s.rect(-17, -10, 17, 10, "HallWall")
    s.wall(-13, -2, 17, -2, "HallWall")
    s.wall(-13, 2, 17, 2, "HallWall")
    s.door(1, "single", -17, 0, "e", "cj_zouLang05", 2, name="EntryDoor")
    # Eight archive rooms off the corridor, doors 2 to 9, opened by anyone who walks up. They swing
    # into their rooms: a door's zone reaches past the corridor's middle, so one walked past along
    # the corridor was pushed either way, and as they never close again, a leaf left across the
    # corridor parted a fight from the guard behind it and held the camera on the player's head.
    did = 2
    for i in range(4):
        x0 = -13 + i * 7.5
        if i:
            s.wall(x0, 2, x0, 10, "HallWall")
            s.wall(x0, -10, x0, -2, "HallWall")
        for side in ("n", "s"):
            z = 2 if side == "n" else -2
            s.door(did, "single", x0 + 3.75, z, "s" if side == "n" else "n", None, -1,
                   name="RoomDoor%d" % did, shift=False, one_way=True)
            did += 1
            zz = 8.6 if side == "n" else -8.6
            s.prop("filing", x0 + 3.75, zz, 0 if side == "s" else 180)
            s.prop("filing", x0 + 3.75, zz + (-1.5 if side == "n" else 1.5), 0)
            # Before the files, facing the door: the camera trails a search from the room's side.
            # Its zone lies over a metre past the open door's leaf, which stands 1.6 m into the room
            # from the jamb: a player come in along the corridor and stopped nearer had the leaf
            # between him and the camera behind him.
            s.cabinet(x0 + 3.75, 6.3 if side == "n" else -6.3, 90 if side == "n" else -90)
    s.wall(-13, -10, -13, -2, "HallWall")
    s.wall(-13, 2, -13, 10, "HallWall")
    s.console(16.2, 0, "RoomDoor9", 90)
    s.prop("table", -15, 7, 90)
    s.prop("table", -15, -7, 90)
    s.prop("switch", -1.2, 9.8, 180, name="Prop_Switch_001_close")
    s.prop("switch", 6.3, -9.8, 0, name="Prop_Switch_002_close")
    papers = []
    for i, (x, z) in enumerate(((-11, 6), (-3.5, -6), (4, 6), (12, -5))):
        papers.append(box("PaperStack%d" % i, (x, 0.2, z), (0.6, 0.4, 0.5), "Paper", collider=False))
    s.small["_noShowInSmallPhone_Archives"] = papers
    return s


def dog(name, x, z):
    return {"name": name, "template": "Prop/Dog", "transform": {"position": r3((x, 0, z))}}


def magazine(name, x, z):
    return {"name": name, "template": "Prop/Magazine", "transform": {"position": r3((x, 0.05, z))}}


def hallway(name, walls_fn, spawns, born, camera):
    s = Scene(name, name, camera, spawns=spawns, born=born)
    walls_fn(s)
    return s


def hall1(s):
    s.floor(-16, -2, 16, 2, "Tile")
    s.floor(8, 2, 12, 10, "Tile")
    s.rect(-16, -2, 16, 2, "HallWall", sides="nsew")
    s.wall(8, 2, 8, 10, "HallWall")
    s.wall(12, 2, 12, 10, "HallWall")
    s.wall(8, 10, 12, 10, "HallWall")
    s.opening(10, 2, 3.6, WALL_H)
    s.door(1, "double", -16, 0, "e", "DormitoryScene", 1, name="DormDoor")
    s.door(2, "single", 10, 10, "s", "OutdoorScene", 1, name="YardDoor")
    s.props("bench", -8, -1.6, 12, 0, 2)              # clear of the showers' opening at x -3 to -1
    # No pillars along the north wall, as in hallway 4: a fight pressed the player between them.
    s.floor(-6, -8, 2, -2, "CellFloor")               # the showers off the corridor
    s.rect(-6, -8, 2, -2, "CellWall", sides="swe")
    s.opening(-2, -2, 2.0)
    s.props("sink", -5.5, -7.6, 1.5, 0, 6, 180)
    s.props("bench", -2, -5, 0, 0, 1)


def hall2(s):
    s.floor(-14, -2, 2, 2, "Tile")
    # The way north is wide enough for the camera to trail a fight at its corner.
    s.floor(-8, 2, 2, 12, "Tile")
    s.wall(-14, -2, 2, -2, "HallWall")
    s.wall(-14, 2, -8, 2, "HallWall")
    s.wall(-14, -2, -14, 2, "HallWall")
    s.wall(2, -2, 2, 12, "HallWall")
    s.wall(-8, 2, -8, 12, "HallWall")
    s.wall(-8, 12, 2, 12, "HallWall")
    s.door(1, "single", -14, 0, "e", "OutdoorScene", 3, name="YardDoor")
    s.door(2, "single", 0, 12, "s", "AntechamberScene", 1, name="ReceptionDoor")
    s.prop("bench", -6, -1.6, 0)
    s.prop("lockers", 1.6, 6, 270)


def hall3(s):
    s.floor(-12, -2, 12, 2, "Tile")
    s.floor(-12, 2, -8, 10, "Tile")
    s.floor(8, 2, 12, 10, "Tile")
    s.wall(-12, -2, 12, -2, "HallWall")
    s.wall(-8, 2, 8, 2, "HallWall")
    s.wall(-12, -2, -12, 10, "HallWall")
    s.wall(12, -2, 12, 10, "HallWall")
    s.wall(-8, 2, -8, 10, "HallWall")
    s.wall(8, 2, 8, 10, "HallWall")
    s.wall(-12, 10, -8, 10, "HallWall")
    s.wall(8, 10, 12, 10, "HallWall")
    s.door(1, "single", -10, 10, "s", "WareHouseScene", 2, name="WarehouseDoor")
    s.door(2, "single", 10, 10, "s", "cj_zouLang04", 3, name="NorthDoor")
    s.props("barrel", -4, -1.5, 1, 0, 3)
    s.prop("crate", 4, 1.4, 0)


def hall4(s):
    s.floor(-14, -2, 14, 2, "Tile")
    s.floor(-2, -12, 2, -2, "Tile")
    s.wall(-14, 2, 14, 2, "HallWall")
    s.wall(-14, -2, -2, -2, "HallWall")
    s.wall(2, -2, 14, -2, "HallWall")
    s.wall(-14, -2, -14, 2, "HallWall")
    s.wall(14, -2, 14, 2, "HallWall")
    s.wall(-2, -12, -2, -2, "HallWall")
    s.wall(2, -12, 2, -2, "HallWall")
    s.wall(-2, -12, 2, -12, "HallWall")
    s.door(1, "double", -14, 0, "e", "AntechamberScene", 2, name="ReceptionDoor")
    s.door(2, "double", 14, 0, "w", "OfficeHall", 1, name="OfficeDoor")
    s.door(3, "single", 0, -12, "n", "cj_zouLang03", 2, name="SouthDoor")
    # No pillars along the north wall: the corridor is four metres wide, and a fight pressed the
    # player between them with the camera behind one.
    s.floor(4, 2, 12, 8, "Carpet")                    # the staff room
    s.rect(4, 2, 12, 8, "OfficeWall", sides="new")
    s.opening(10, 2, 2.0)
    s.prop("table", 8, 5.5, 0)
    s.props("chair", 7.4, 4.7, 1.2, 0, 2, 180)
    s.props("chair", 7.4, 6.3, 1.2, 0, 2, 0)
    s.prop("lockers", 11.6, 5, 270)


def hall5(s):
    s.floor(-14, -3, 0, 3, "Tile")
    s.floor(-8, 3, -2, 9, "CellFloor")
    s.floor(6, -3, 14, 3, "Tile", y=-1.5)
    # Stairs down to the archives: a ramp along the corridor.
    run = 6.0
    ang = math.degrees(math.atan2(1.5, run))
    ln = math.hypot(run, 1.5)
    s.objects.append(box(s.uid("Ramp"), (3.0 - math.sin(math.radians(ang)) * 0.1, -0.75 - 0.1, 0),
                         (ln, 0.2, 6), "Tile", rot=(0, 0, -ang)))
    s.stripe(-0.2, -3, 0, 3, "Hazard")
    s.wall(-14, -3, 6, -3, "HallWall")
    s.wall(-14, 3, 6, 3, "HallWall")
    s.wall(6, -3, 14, -3, "HallWall", h=WALL_H + 1.5, y=-1.5)
    s.wall(6, 3, 14, 3, "HallWall", h=WALL_H + 1.5, y=-1.5)
    s.wall(-14, -3, -14, 3, "HallWall")
    s.wall(14, -3, 14, 3, "HallWall", y=-1.5)
    s.rect(-8, 3, -2, 9, "CellWall", sides="new")   # the guard post off the corridor
    s.opening(-5, 3, 2.0)
    s.prop("monitors", -5, 8.3, 180)
    s.prop("chair", -5, 7.4, 0)
    s.prop("lockers", -7.6, 5.5, 90)
    s.fence(10, -3, 10, 3, FENCE, h=WALL_H, y=-1.5, look="bars", gaps=[(0, 1.8)])  # the barred gate
    s.door(1, "single", -14, 0, "e", "OfficeHall", 2, name="OfficeDoor")
    s.door(2, "single", 14, 0, "w", "ArchivesScene", 1, name="ArchivesDoor", y=-1.5)
    s.props("bench", -11, -2.6, 5, 0, 2)
    s.props("barrel", 12.5, 2.5, 0, -0.8, 2, y=-1.5)


def all_scenes():
    return [
        dormitory(), outdoor(), warehouse(), antechamber(), office(), archives(),
        hallway("cj_zouLang01", hall1, [(-10, 0), (0, 0), (10, 6)], [(-13, 0)], ((0, 24, -18), 58, 0)),
        hallway("cj_zouLang02", hall2, [(-10, 0), (-4, 0), (0, 8)], [(-11, 0)], ((-5, 22, -12), 58, 0)),
        hallway("cj_zouLang03", hall3, [(-10, 6), (0, 0), (10, 6)], [(-10, 7)], ((0, 22, -14), 58, 0)),
        hallway("cj_zouLang04", hall4, [(-10, 0), (0, -8), (10, 0)], [(-11, 0)], ((0, 24, -19), 55, 0)),
        hallway("cj_zouLang05", hall5, [(-10, 0), (-4, 0), (10, 0)], [(-11, 0)], ((0, 20, -14), 58, 0)),
    ]


# ---------------------------------------------------------------------------------------------------------
# Output


# The radar's follower and the map plane far below the level, posed by the radar when the level starts.
RADAR = {
    "name": "Radar",
    "components": [{"type": "Radar", "_trsRadar": "RadarFollower", "_objMap": "MapPlane"}],
    "children": [
        {"name": "RadarFollower", "transform": {"position": [0, 0, 0]}},
        {"name": "MapPlane", "transform": {"position": [0, -230, 0]},
         "components": [{"type": "MeshFilter", "shape": "plane"}, {"type": "MeshRenderer"}]},
    ],
}


def level_camera(s):
    # Looks down at 62 degrees onto the middle of the floors, far enough back to take them all in.
    xs, zs = [], []
    for o in s.objects:
        if o["name"].startswith("Floor"):
            (x, _, z), (sx, _, sz) = o["transform"]["position"], o["transform"]["scale"]
            xs += [x - sx / 2, x + sx / 2]
            zs += [z - sz / 2, z + sz / 2]
    cx, cz = (min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2
    w, d = max(xs) - min(xs), max(zs) - min(zs)
    pitch, fov, aspect = 62.0, 50.0, 5 / 3
    tv = math.tan(math.radians(fov / 2))
    dist = max(w / (2 * tv * aspect) * 1.05, d * math.sin(math.radians(pitch)) / (2 * tv) * 1.25) + 3
    p = math.radians(pitch)
    return (cx, dist * math.sin(p), cz - dist * math.cos(p)), pitch, 0


# Metres beyond which a layer is not drawn (0 = the far plane): see-through fences and floating
# numbers fade out early; the camera rig sets the characters' and NPCs' own distances.
CULL_DISTANCES = {14: 30, FENCE: 40, COURT_FENCE: 40}


def main_camera(s):
    # The rig's camera: the orbit camera trails the player from a head point 1.8 m up, and the child
    # camera, off until a kill-cam, sees every layer, the conversation stage's included. The near
    # plane lies well inside the 0.1 m the wall test leaves before a wall, so a wall the camera backs
    # against shows none of itself even at a slant (the 24-bit depth still parts surfaces a few
    # millimetres apart at 30 m).
    cull = [CULL_DISTANCES.get(i, 0) for i in range(32)]
    camera = {"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.02, "farClipPlane": 120,
              "clearFlags": 2, "backgroundColor": "1c1f22", "layerCullDistances": cull}
    return {"name": "Main Camera", "tag": "MainCamera",
            "transform": {"position": r3(s.camera[0]), "rotation": [s.camera[1], s.camera[2], 0]},
            "components": [camera, {"type": "MotionBlur"},
                           {"type": "ThirdPersonFollow", "headOffset": [0, 1.8, 0]},
                           {"type": "CameraFollow"}, {"type": "AudioListener"}],
            "children": [{"name": "Camera",
                          "components": [dict(camera, depth=1, cullingMask=-1)]}]}


def scene_file(s):
    s.camera = level_camera(s)
    objs = [
        main_camera(s),
        {"name": "UIRoot", "layer": 13,
         "components": [{"type": "UIRoot", "scaling": "FitDesign"}, {"type": "UIPanel"}, {"type": "UICamera"}],
         "children": [{"name": "HPWidget", "layer": 14, "components": [{"type": "HPWidget"}]}]},
        {"name": "UIMgr", "components": [{
            "type": "UIMgr", "m_prefabDialogUI": "UI/DialogPanel", "m_prefabMiniMapUI": "UI/MiniMapPanel",
            "m_prefabAttackEffectPanel": "UI/AttackEffectPanel", "m_prefabTransitionUI": "UI/TransitionPanel"}]},
        {"name": "NavMeshSettings", "components": [{
            "type": "NavMeshSettings", "agentRadius": 0.35, "agentHeight": 1.8, "agentClimb": 0.4,
            "agentSlope": 40, "cellSize": 0.15,
            # Bars, glass and chain link stop walkers too, though rays see through them.
            "includeLayers": (1 << SOLID) | (1 << FENCE) | (1 << COURT_FENCE)}]},
    ]
    triggers = {}
    for d in s.doors:
        objs.append(door_object(d))
        if d["trigger"] and d["id"] > 0 and not (d["name"] or "").endswith("West"):
            triggers[d["id"]] = "%s/%s" % (d["name"], "ShiftTrigger" if d["shift"] else "doorTrigger")
    entry = {"type": "SceneEntryMgr", "_listSceneTrigger": [triggers[i] for i in sorted(triggers)],
             "_listCabinet": []}
    if getattr(s, "repeat_door2", None):
        entry["_playgroundRepeatDoor2"] = s.repeat_door2
    for c in s.cabinets:
        objs.append(c)
    entry["_listCabinet"] = [c["name"] for c in s.cabinets]
    for o in s.extra:
        objs.append(o)
    objs.append({"name": "SceneEntryMgr", "components": [entry]})
    # After every object the level manager reaches while it sets up: the start-up object makes it
    # in its own set-up, and objects still being built are not found.
    objs.append({"name": "StartUpScene",
                 "components": [{"type": "StartUpScene",
                                 "m_listNPCSpawnPoint": ["NPCSpawnPoint%d" % (i + 1) for i in range(len(s.spawns))]}],
                 "children": [{"name": "NPCSpawnPoint%d" % (i + 1), "transform": {"position": r3((x, 0, z))}}
                              for i, (x, z) in enumerate(s.spawns)] +
                             [{"name": "BornPoint%d" % (i + 1), "transform": {"position": r3((x, 0, z))}}
                              for i, (x, z) in enumerate(s.born)]})
    objs.append(RADAR)
    return {"objects": objs}


def main():
    for name, colour in MATERIALS.items():
        mat = {"name": name, "shader": "Diffuse", "color": colour}
        if isinstance(colour, list):
            mat["renderQueue"] = 3000
        write_json("SceneModel/Materials/%s" % name, mat, indent=1)
    for s in all_scenes():
        s.build_walls()
        write_json("SceneModel/%s" % s.model, {"name": s.model, "children": s.objects}, indent=1)
        for model, objs in s.small.items():
            write_json("SceneModel/%s" % model, {"name": model, "children": objs}, indent=1)
        write_json("Scenes/%s" % s.name, scene_file(s), indent=1)


if __name__ == "__main__":
    main()

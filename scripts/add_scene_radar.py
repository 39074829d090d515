#!/usr/bin/env python3
"""Puts the radar (a follower and the map plane far below the level) at the end of every level scene's
objects, once; the rest of each file is left as it stands. Standard library only.
Run from anywhere: python3 scripts/add_scene_radar.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Scenes")
SCENES = ["DormitoryScene", "OutdoorScene", "WareHouseScene", "AntechamberScene", "OfficeHall", "ArchivesScene"] + \
         ["cj_zouLang0%d" % i for i in range(1, 6)]

RADAR = {
    "name": "Radar",
    "components": [{"type": "Radar", "_trsRadar": "RadarFollower", "_objMap": "MapPlane"}],
    "children": [
        {"name": "RadarFollower", "transform": {"position": [0, 0, 0]}},
        # Posed and given its picture by the radar when the level starts.
        {"name": "MapPlane", "transform": {"position": [0, -230, 0]},
         "components": [{"type": "MeshFilter", "shape": "plane"}, {"type": "MeshRenderer"}]},
    ],
}


RADAR_TEXT = """    {
      "name": "Radar",
      "components": [
        { "type": "Radar", "_trsRadar": "RadarFollower", "_objMap": "MapPlane" }
      ],
      "children": [
        { "name": "RadarFollower", "transform": { "position": [0, 0, 0] } },
        {
          "name": "MapPlane",
          "transform": { "position": [0, -230, 0] },
          "components": [{ "type": "MeshFilter", "shape": "plane" }, { "type": "MeshRenderer" }]
        }
      ]
    }"""


def main():
    for scene in SCENES:
        path = os.path.join(ROOT, scene + ".json")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if any(o.get("name") == "Radar" for o in json.loads(text)["objects"]):
            continue
        # The objects list is the last array of the file: add after its last entry.
        end = text.rstrip().rstrip("}").rstrip()
        assert end.endswith("]"), path
        body = end[:-1].rstrip()
        text = body + ",\n" + RADAR_TEXT + "\n  ]\n}\n"
        doc = json.loads(text)
        assert doc["objects"][-1] == RADAR, path
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()

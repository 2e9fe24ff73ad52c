#!/usr/bin/env python3
"""Writes assets/scenes/Scene/prison.json and assets/clips/locked_doors.json: the doors held
by a lock of their own (the cell, the steel door, the remote's closet) and the noisy set pieces of
the house.

- The prison cell's door in the cellar: its barred leaf on a hinge at the doorway's west post, its
  body, mesh collider, sound and clips; the cell-door zone tells it who walks in. It stands open
  until the cell's camera shuts it.
- The steel door between the corridor and the living room, held by a slide lock on the corridor's
  side that a shot or an arrow knocks open.
- The closet at the corridor's east end, its small door with the remote's lock: its zone, looks, lamp and
  sound; the remote's button on the HUD, the door held locked until the button is pressed by the
  lock.
- The bell in the living room, rung by walking under it, and the picture on its south wall that falls
  when the player brushes past it.

    python3 scripts/house/gen_locked_doors.py
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))


def box(name, pos, size, material, comps=(), children=(), active=True, tag=None, rotation=None):
    o = {"name": name, "position": list(pos), "components": list(comps)}
    if material:
        o["children"] = [{"name": "Look", "scale": list(size),
                          "components": [{"type": "MeshRenderer", "shape": "box", "materials": [material]}]}]
    if children:
        o.setdefault("children", []).extend(children)
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    if rotation:
        o["rotation"] = list(rotation)
    return o


def look(name, pos, scale, material, shape="box", active=True):
    o = {"name": name, "position": list(pos), "scale": list(scale),
         "components": [{"type": "MeshRenderer", "shape": shape, "materials": [material]}]}
    if not active:
        o["active"] = False
    return o


def box_triangles(lo, hi):
    """The twelve triangles of a box, each face counter-clockwise seen from outside."""
    (x0, y0, z0), (x1, y1, z1) = lo, hi
    c = [[x0, y0, z0], [x1, y0, z0], [x1, y1, z0], [x0, y1, z0], [x0, y0, z1], [x1, y0, z1], [x1, y1, z1], [x0, y1, z1]]
    faces = [(0, 3, 2, 1), (4, 5, 6, 7), (0, 4, 7, 3), (1, 2, 6, 5), (0, 1, 5, 4), (3, 7, 6, 2)]
    out = []
    for a, b, d, e in faces:
        out += [c[a], c[b], c[d], c[a], c[d], c[e]]
    return out


CLIPS = []


def clip(name, length, tracks):
    CLIPS.append({"name": name, "length": length, "wrap": "once", "tracks": tracks})


# ---- the prison cell's door. Its object stands on the hinge (the doorway runs from x 1.9 to 3.1
# on the cellar's wall at z 7); open it has swung out into the cellar's hall.
OPEN_YAW = -95
clip("prisondoorOpen", 1.0, [{"path": "", "rotation": [[0, 0, 0, 0], [1.0, 0, OPEN_YAW, 0]]}])
clip("prisondoorClose", 1.0, [{"path": "", "rotation": [[0, 0, OPEN_YAW, 0], [1.0, 0, 0, 0]]}])
clip("prisondoorLocked", 0.5, [{"path": "", "rotation": [[0, 0, 0, 0], [0.1, 0, -1.2, 0], [0.2, 0, 0.8, 0],
                                                         [0.3, 0, -0.8, 0], [0.4, 0, 0.4, 0], [0.5, 0, 0, 0]]}])
LEAF_W, LEAF_H = 1.18, 3.2
bars = [look("Frame%s" % n, [LEAF_W / 2, y, 0], [LEAF_W, 0.08, 0.06], "itemSteel")
        for n, y in (("Bottom", 0.06), ("Middle", 1.6), ("Top", LEAF_H - 0.06))]
bars += [look("Bar%d" % k, [0.04 + k * (LEAF_W - 0.08) / 7, LEAF_H / 2, 0], [0.04, LEAF_H, 0.04], "itemSteel")
         for k in range(8)]
prison_door = {
    "path": "House/Cellar/prisonDoor", "tag": "Untagged",
    "modify": [{"type": "Transform", "position": [1.91, -3.5, 7.0], "localEulerAngles": [0, OPEN_YAW, 0]},
               {"type": "prisonDoorOpenClose", "doorOpen": "prisonDoorOpen", "doorClose": "prisonDoorClose",
                "doorTrigger": "HexlaZones/Cell/CellDoorZone", "camSound": "HexlaZones/Cell/Kameralampa"}],
    "components": [
        {"type": "Rigidbody", "isKinematic": True, "mass": 40},
        {"type": "MeshCollider", "vertices": box_triangles([0, 0, -0.04], [LEAF_W, LEAF_H, 0.04])},
        {"type": "AudioSource", "spatialBlend": 1, "volume": 0.9},
        {"type": "Animation", "clips": ["prisondoorOpen", "prisondoorClose", "prisondoorLocked"]},
        {"type": "NavMeshObstacle", "shape": "box", "size": [LEAF_W, LEAF_H, 0.1], "center": [LEAF_W / 2, LEAF_H / 2, 0],
         "carving": False}],
    "children": [{"name": "Leaf", "children": bars}]}

objects = []
# The cell-door zone in the doorway, which the camera switches on as it shuts the cell, also tells
# the door who walks in.
cell_zone = {"path": "HexlaZones/Cell/CellDoorZone", "components": [{"type": "CellDoorTrigger", "door": "House/Cellar/prisonDoor"}]}

# ---- the steel door between the corridor and the living room (the doorway on the wall at z 7; the
# living room is still reached from the hall), and its slide lock on the corridor's side.
STEEL = "House/GroundFloor/DoorLiving"
steel = {"path": STEEL,
         "children": [{"name": "Door", "tag": "steeldoorLocked", "position": [-0.59, 0, 0], "components": [
             {"type": "BoxCollider", "size": [1.18, 3.2, 0.08], "center": [0.59, 1.6, 0]},
             {"type": "BoxCollider", "isTrigger": True, "size": [1.3, 3.24, 0.2], "center": [0.59, 1.6, 0]},
             {"type": "Animation", "clips": ["InnerdoorOpen_d2", "InnerdoorClose_d2", "InnerdoorLocked_d2", "InnerdoorLocked"]},
             {"type": "AudioSource", "spatialBlend": 1, "volume": 0.9},
             {"type": "NavMeshObstacle", "shape": "box", "size": [0.531, 3.2, 0.1], "center": [0.9145, 1.6, 0],
              "carving": False},
             {"type": "OpenCloseDoors", "doorOpen": "prisonDoorOpen", "doorClose": "prisonDoorClose",
              "doorLockedLjud": "prisonDoorLocked", "doorUnLockedLjud": "doorUnlocked", "Innerdoor": STEEL + "/Door"}],
             "children": [look("Leaf", [0.59, 1.6, 0], [1.18, 3.2, 0.08], "itemSteel"),
                          look("Rivets", [0.59, 1.6, 0], [1.0, 3.0, 0.1], "lockMetal")]}]}
clip("skjutPlatta", 0.6, [{"path": "", "position": [[0, 0, 0, 0], [0.6, -0.28, 0, 0]]}])
clip("skjutPlattaDel1", 0.6, [{"path": "", "rotation": [[0, 0, 0, 0], [0.6, 80, 0, 0]]}])
# The lock sits on the corridor's face of the door, by its free edge.
slide_lock = {"name": "SteelDoorLock", "position": [5.35, 1.15, 7.09], "tag": "skjutplatta", "components": [
    {"type": "BoxCollider", "size": [0.3, 0.3, 0.06]},
    {"type": "BoxCollider", "isTrigger": True, "size": [0.5, 0.5, 0.3]},
    {"type": "AudioSource", "spatialBlend": 1},
    {"type": "SkjutplattaDoor", "steelDoor": STEEL + "/Door",
     "lockDel1": "SetPieces/SteelDoorLock/Bolt", "lockDel2": "SetPieces/SteelDoorLock/Catch",
     "unlockLjud": "slideLockOpen"}],
    "children": [
        {"name": "Plate", "scale": [0.3, 0.3, 0.03],
         "components": [{"type": "MeshRenderer", "shape": "box", "materials": ["lockMetal"]}]},
        {"name": "Bolt", "components": [{"type": "Animation", "clips": ["skjutPlatta"]}],
         "children": [look("Look", [-0.12, 0, 0.05], [0.34, 0.06, 0.05], "itemSteel")]},
        {"name": "Catch", "components": [{"type": "Animation", "clips": ["skjutPlattaDel1"]}],
         "children": [look("Look", [0.0, 0.1, 0.05], [0.06, 0.12, 0.05], "itemSteel")]}]}

# ---- the remote's lock on a closet of its own at the corridor's east end, against the house's east
# wall, its small door opening into the corridor. The items' target "RemoteLock" moves onto the
# corridor's face of the closet beside the door; the zone round it, the lock's looks and lamp are
# here.
def wall(name, pos, size):
    return {"name": name, "template": "Wall", "position": list(pos), "scale": list(size)}


REMOTE = "SetPieces/Closet/ClosetDoor"
closet = {"name": "Closet", "children": [
    wall("WestSouth", [14.9, 1.65, 9.15], [0.2, 3.3, 0.5]),
    wall("WestNorth", [14.9, 1.65, 10.75], [0.2, 3.3, 0.3]),
    wall("South", [15.45, 1.65, 8.9], [1.1, 3.3, 0.2]),
    wall("North", [15.45, 1.65, 10.9], [1.1, 3.3, 0.2]),
    {"name": "ClosetDoor", "position": [14.9, 0, 10.0], "rotation": [0, 90, 0], "children": [
        {"name": "Door", "tag": "smalldoorLocked", "position": [-0.59, 0, 0], "components": [
            {"type": "BoxCollider", "size": [1.18, 3.2, 0.06], "center": [0.59, 1.6, 0]},
            {"type": "BoxCollider", "isTrigger": True, "size": [1.3, 3.24, 0.18], "center": [0.59, 1.6, 0]},
            {"type": "Animation", "clips": ["SmallDoorOpen_d1", "SmallDoorClose_d1", "SmallDoorLocked"]},
            {"type": "AudioSource", "spatialBlend": 1, "volume": 0.9},
            {"type": "NavMeshObstacle", "shape": "box", "size": [0.531, 3.2, 0.1], "center": [0.9145, 1.6, 0],
             "carving": False},
            {"type": "OpenCloseSmallDoors", "doorOpen": "smallDoorOpen", "doorClose": "smallDoorClose",
             "doorLockedLjud": "doorLocked", "Innerdoor": REMOTE + "/Door"}],
            "children": [look("Leaf", [0.59, 1.6, 0], [1.18, 3.2, 0.06], "doorWood")]}]}]}
remote_target = {"path": "Targets/RemoteLock",
                 "modify": [{"type": "Transform", "position": [14.76, 1.3, 9.15], "localEulerAngles": [0, 90, 0]}]}
remote_lock = {"name": "RemoteLockZone", "position": [14.1, 1.0, 9.6], "components": [
    {"type": "BoxCollider", "isTrigger": True, "size": [1.4, 2.0, 1.6]},
    {"type": "remoteLocktrigger"}],
    "children": [
        look("LockClosed", [0.655, 0.3, -0.45], [0.04, 0.1, 0.1], "itemBlack"),
        look("LockOpen", [0.655, 0.3, -0.45], [0.04, 0.1, 0.1], "itemSteel", active=False),
        look("Lamp", [0.66, 0.55, -0.45], [0.06, 0.06, 0.06], "lockMetal", shape="sphere"),
        {"name": "LockSound", "active": False,
         "components": [{"type": "AudioSource", "spatialBlend": 1, "clip": "doorUnlocked", "playOnAwake": True}]}]}
remote_button = {"path": "HUD/RemoteAndSpray/UseRemoteButton", "components": [
    {"type": "UseRemote", "doorLock": "SetPieces/RemoteLockZone", "lamp": "SetPieces/RemoteLockZone/Lamp",
     "doorLockCollider": "Targets/RemoteLock", "lockSound": "SetPieces/RemoteLockZone/LockSound",
     "door": REMOTE + "/Door", "doorLockOpen": "SetPieces/RemoteLockZone/LockOpen",
     "doorLockClosed": "SetPieces/RemoteLockZone/LockClosed", "soundHolder": "SoundEffects",
     "needToGetCloserText": "HUD/MessageTexts/NeedToGetCloserText", "remoteTextHolder": "HUD/MessageTexts",
     "btn1": "HUD/RemoteAndSpray/UseRemoteButton"}]}
hint = {"path": "HUD/MessageTexts",
        "components": [{"type": "remoteTextScript", "needToGetCloserText": "HUD/MessageTexts/NeedToGetCloserText"}],
        "children": [{"name": "NeedToGetCloserText", "layer": "UI", "active": False, "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.7], "anchorMax": [0.5, 0.7], "pivot": [0.5, 0.5],
             "anchoredPosition": [0, 0], "sizeDelta": [900, 50]},
            {"type": "Text", "text": "I need to get closer to the lock.", "fontSize": 26, "alignment": "middleCenter",
             "color": [1, 1, 1, 1]}]}]}
# The cell's doorway has no bars of its own: the bars' collider, switched on as the door falls,
# closes only the lintel, so that the player who broke the door out walks free.
bars = {"path": "Targets/Cell/CellBars", "modify": [{"type": "BoxCollider", "size": [1.0, 0.04, 1.0], "center": [0, 0.48, 0]}]}
# The springs sit on the door's inner face, where the player shut in the cell reaches them.
springs = [{"path": "Targets/Cell/Sprint%d" % k, "modify": [{"type": "Transform", "position": [2.05, y, 6.9]}]}
           for k, y in ((1, -2.6), (2, -1.6))]
# The springs' sparkles are a hint that comes on only once the cell has been shut for a while.
sparkles = [{"path": "Targets/Cell/Sprint%d/Sparkle%d" % (k, k), "active": False} for k in (1, 2)]

# ---- the bell in the living room, hung from the ceiling near its south-east corner, and the
# picture in that corner of the room's south wall.
clip("Klocka", 1.6, [{"path": "Cup", "rotation": [[0, 0, 0, 0], [0.3, 0, 0, 18], [0.7, 0, 0, -14], [1.1, 0, 0, 8],
                                                 [1.4, 0, 0, -3], [1.6, 0, 0, 0]]}])
bell = {"name": "Bell", "position": [4.6, 3.2, 1.3], "components": [
    {"type": "AudioSource", "spatialBlend": 1, "volume": 1.0},
    {"type": "Animation", "clips": ["Klocka"]},
    {"type": "klockaRinger", "klockljud": "klocka", "SquidSound": "squid"}],
    "children": [look("Chain", [0, -0.25, 0], [0.03, 0.5, 0.03], "itemSteel"),
                 {"name": "Cup", "position": [0, -0.5, 0], "children": [
                     look("Crown", [0, -0.1, 0], [0.18, 0.2, 0.18], "lockMetal", shape="sphere"),
                     look("Mouth", [0, -0.3, 0], [0.34, 0.3, 0.34], "lockMetal", shape="sphere"),
                     look("Clapper", [0, -0.48, 0], [0.07, 0.07, 0.07], "itemBlack", shape="sphere")]}]}
bell_trigger = {"name": "BellTrigger", "position": [4.6, 1.0, 1.3], "components": [
    {"type": "BoxCollider", "isTrigger": True, "size": [1.1, 2.0, 1.1]},
    {"type": "klockaTrigger", "Hexla": "HexlaParent", "spawnObject": "@TempNavObjects", "ljudHolder": "SetPieces/Bell"}]}
# The picture hangs by a kinematic body; its own trigger reaches out into the room, so that a player
# brushing past along the wall pulls it down, and the falling prop's trigger on its frame raises the
# noise as it lands.
picture = {"name": "FallingPicture", "position": [5.55, 1.5, 0.15], "components": [
    {"type": "Rigidbody", "isKinematic": True, "mass": 0.8, "angularDrag": 0.3},
    {"type": "BoxCollider", "size": [0.5, 0.4, 0.03], "center": [0, 0.2, 0]},
    {"type": "BoxCollider", "isTrigger": True, "size": [0.6, 1.6, 1.2], "center": [0, -0.4, 0.6]},
    {"type": "rivNerTavla"}],
    "children": [look("Frame", [0, 0.2, 0], [0.5, 0.4, 0.03], "cabinetWood"),
                 look("Canvas", [0, 0.2, 0.012], [0.42, 0.32, 0.02], "bedCloth"),
                 {"name": "Fall", "components": [
                     {"type": "BoxCollider", "isTrigger": True, "size": [0.56, 0.46, 0.09], "center": [0, 0.2, 0]},
                     {"type": "AudioSource", "spatialBlend": 1, "volume": 0.9},
                     {"type": "objectsFallFloorTavla", "spawnObject": "@TempNavObjects",
                      "ParentObject": "SetPieces/FallingPicture", "ObjectLjud": ["pictureFall1", "pictureFall2"]}]}]}

objects.append({"name": "SetPieces", "children": [slide_lock, closet, remote_lock, bell, bell_trigger, picture]})


def main():
    scene = {"comment": "Generated by scripts/house/gen_locked_doors.py: edit that and run it again. The prison cell's door, "
                        "the steel door and its slide lock, the closet with the remote's lock, the bell and the "
                        "falling picture.",
             "objects": objects,
             "extend": [prison_door, cell_zone, steel, remote_target, remote_button, hint, bars] + springs + sparkles}
    with open(os.path.join(ROOT, "scenes", "Scene", "prison.json"), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    with open(os.path.join(ROOT, "clips", "locked_doors.json"), "w") as f:
        f.write('{"comment": "Generated by scripts/house/gen_locked_doors.py: the clips of the doors with locks of their own and of the bell.",\n'
                ' "clips": [\n')
        f.write(",\n".join("  " + json.dumps(c) for c in CLIPS))
        f.write("\n ]}\n")
    print("prison.json: %d objects; %d clips" % (len(objects), len(CLIPS)))


if __name__ == "__main__":
    main()

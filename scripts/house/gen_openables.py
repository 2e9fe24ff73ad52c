#!/usr/bin/env python3
"""Writes assets/scenes/Scene/openables.json and assets/clips/doors.json: the house's doors,
drawers, cabinet doors and lids, the levers and switches the use ray works, the use ray itself on
the player's view and its door button on the HUD.

Every openable is one object that holds its tag, its clips, its component, its solid collider
(first) and trigger, its sound source and its own navigation obstacle; they swing or slide with it.
A clip sets the openable's own local pose, so the openable hangs in a frame that holds where it
stands shut: for the doorways that frame is the door placeholder of layout.json, for furniture a
frame object here. The convention of every clip: the hinge is the openable's origin, a leaf that
is hung on its left runs along local +X (on its right, along -X), the side it opens towards is
local -Z, a lid runs from its hinge along -Z and a drawer slides out along -Z.

Edit this file and run it again; the JSON is what the game loads.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")

# ---------------------------------------------------------------- clips


clips = []


def rot_clip(name, length, axis, a0, a1):
    k = {"x": lambda a: [a, 0, 0], "y": lambda a: [0, a, 0], "z": lambda a: [0, 0, a]}[axis]
    clips.append({"name": name, "length": length, "wrap": "once",
                  "tracks": [{"path": "", "rotation": [[0] + k(a0), [length] + k(a1)]}]})


def move_clip(name, length, d0, d1):
    clips.append({"name": name, "length": length, "wrap": "once",
                  "tracks": [{"path": "", "position": [[0] + d0, [length] + d1]}]})


def rattle_clip(name, length=0.5):
    """A locked door shakes in its frame: only its look ("Leaf") turns about its middle; its
    collider stays where it is, so that a ray resting on the door keeps finding it."""
    keys = [[0, 0], [0.1, 1.5], [0.2, -1.5], [0.3, 1.0], [0.4, -0.6], [length, 0]]
    clips.append({"name": name, "length": length, "wrap": "once",
                  "tracks": [{"path": "Leaf", "rotation": [[t, 0, a, 0] for t, a in keys]}]})


def open_close(open_name, close_name, length, angle, axis="y", close_length=None):
    rot_clip(open_name, length, axis, 0, angle)
    rot_clip(close_name, close_length or length, axis, angle, 0)


DOOR_ANGLE = 95
open_close("InnerdoorOpen_d2", "InnerdoorClose_d2", 1.0, DOOR_ANGLE)
open_close("InnerdoorOpen_d3", "InnerdoorClose_d3", 0.6, DOOR_ANGLE, close_length=1.0)
open_close("InnerdoorOpen", "InnerdoorClose", 1.0, DOOR_ANGLE)
open_close("InnerdoorLeftOpen", "InnerdoorLeftClose", 1.0, -DOOR_ANGLE)
open_close("BackDoorOpen", "BackDoorClose", 1.0, DOOR_ANGLE)
open_close("SmallDoorOpen_d1", "SmallDoorClose_d1", 0.8, 100)
open_close("Garde1Open_d1", "Garde1Close_d1", 0.5, 100)
open_close("KitchenDoor1Open", "KitchenDoor1Close", 0.5, 100)
open_close("KitchenDoor2Open", "KitchenDoor2Close", 0.5, -100)
open_close("KylOpen", "KylClose", 0.5, 100)
open_close("VitrindoorHallLOpen", "VitrindoorHallLClose", 1.0, 100)
open_close("VitrindoorHallOpen", "VitrindoorHallClose", 1.0, -100)
open_close("VitrindoorVRLOpen", "VitrindoorVRLClose", 1.0, 100)
open_close("VitrindoorVRROpen", "VitrindoorVRRClose", 1.0, -100)
open_close("bakluckaOpen", "bakluckaClose", 1.0, 65, axis="x")
open_close("motorhuvOpen", "motorhuvClose", 1.0, 65, axis="x")
open_close("InnerDoorHOpen", "InnerDoorHClose", 1.0, DOOR_ANGLE)
open_close("InnerDoorVOpen", "InnerDoorVClose", 1.0, -DOOR_ANGLE)
rot_clip("InnerDoorVSmash", 0.8, "x", 0, -88)
open_close("LockerDoorOpen", "LockerDoorClose", 0.6, 100)
for n in ("InnerdoorLocked_d2", "InnerdoorLocked", "SmallDoorLocked", "BackDoorLocked"):
    rattle_clip(n)
move_clip("Loda1Open", 0.5, [0, 0, 0], [0, 0, -0.35])
move_clip("Loda1Close", 0.5, [0, 0, -0.35], [0, 0, 0])
move_clip("Loda2Open", 0.5, [0, 0, 0], [0, 0, -0.35])
move_clip("Loda2Close", 0.5, [0, 0, -0.35], [0, 0, 0])
# The use ray's own set pieces.
move_clip("garageportOpen", 2.5, [0, 0, 0], [0, 3.1, 0])
rot_clip("MicroDoorOpen", 0.6, "y", 0, 100)
rot_clip("SecretDoorOpenLittle", 1.2, "y", 0, 18)
rot_clip("SecretDoorOpen", 1.5, "y", 18, 90)
rot_clip("BastuSpakOn", 0.3, "x", 0, -40)
rot_clip("BastuSpakOff", 0.3, "x", -40, 0)
rot_clip("BastuBomNer", 1.0, "z", 0, 90)
rot_clip("BastuBomUpp", 1.0, "z", 90, 0)
rot_clip("Tavelspak", 0.5, "x", 0, -35)
move_clip("BookShelfMove", 2.5, [0, 0, 0], [1.4, 0, 0])
move_clip("GallerHole", 1.0, [0, 0, 0], [0, 0, 0.7])

# ---------------------------------------------------------------- openables

# The sounds of the family (placeholders in assets/sounds/sounds.json).
DOOR_SOUNDS = {"doorOpen": "doorOpen", "doorClose": "doorClose", "doorLockedLjud": "doorLocked",
               "doorUnLockedLjud": "doorUnlocked"}
SMALL_SOUNDS = {"doorOpen": "smallDoorOpen", "doorClose": "smallDoorClose", "doorLockedLjud": "doorLocked"}
LID_SOUNDS = {"doorOpen": "carLidOpen", "doorClose": "carLidClose", "doorLockedLjud": "doorLocked",
              "doorUnLockedLjud": "doorUnlocked"}

# Each member: the clips its object holds, the sound fields it has, whether it carves through
# `Innerdoor` (its own obstacle), whether it has a trigger (and so its DoorMoving rule).
MEMBERS = {
    "OpenCloseDoors": (["InnerdoorOpen_d2", "InnerdoorClose_d2", "InnerdoorLocked_d2", "InnerdoorLocked"],
                       DOOR_SOUNDS, True, True),
    "OpenCloseSmallDoors": (["SmallDoorOpen_d1", "SmallDoorClose_d1", "SmallDoorLocked"], SMALL_SOUNDS, True, True),
    "OpenCloseDoorVind": (["InnerdoorOpen_d3", "InnerdoorClose_d3", "InnerdoorLocked_d2"], DOOR_SOUNDS, True, True),
    # The use ray and Hexla rattle a locked door with "InnerdoorLocked_d2": the back door shakes
    # to it, though its own rattle clip is another.
    "OpenCloseBackdoor": (["BackDoorOpen", "BackDoorClose", "BackDoorLocked", "InnerdoorLocked_d2"], DOOR_SOUNDS,
                          True, True),
    "OpenCloseGarde1": (["Garde1Open_d1", "Garde1Close_d1"], {"doorLjud": "gardeDoorsOpen", "doorLjud2": "gardeDoorsClose"},
                        True, False),
    "OpenCloseKitchenDoor1": (["KitchenDoor1Open", "KitchenDoor1Close"], {"doorLjud": "cabinetDoor"}, True, False),
    "OpenCloseKitchenDoor2": (["KitchenDoor2Open", "KitchenDoor2Close"], {"doorLjud": "cabinetDoor"}, False, False),
    "OpenCloseKyl": (["KylOpen", "KylClose"], {"doorLjud": "fridgeDoor"}, True, False),
    "openCloseVitrindoorR": (["VitrindoorHallOpen", "VitrindoorHallClose"], {"doorLjud": "cabinetDoor"}, True, False),
    "openCloseVitrindoorL": (["VitrindoorHallLOpen", "VitrindoorHallLClose"], {"doorLjud": "cabinetDoor"}, True, False),
    "openCloseVitrindoorVRL": (["VitrindoorVRLOpen", "VitrindoorVRLClose"], {"doorLjud": "cabinetDoor"}, True, False),
    "openCloseVitrindoorVRR": (["VitrindoorVRROpen", "VitrindoorVRRClose"], {"doorLjud": "cabinetDoor"}, True, False),
    "OpenCloseLoda1": (["Loda1Open", "Loda1Close"], {"LodaUt": "drawerOut", "LodaIn": "drawerIn"}, False, False),
    "OpenCloseLoda2": (["Loda2Open", "Loda2Close"], {"LodaUt": "drawerOut", "LodaIn": "drawerIn"}, False, False),
    "openCloseBaklucka": (["bakluckaOpen", "bakluckaClose"], LID_SOUNDS, False, True),
    "openCloseMotorhuv": (["motorhuvOpen", "motorhuvClose"], LID_SOUNDS, False, True),
    "OpenCloseOldDoor": (["InnerdoorOpen", "InnerdoorClose"], {}, False, False),
    "OpenCloseLeftOldDoor": (["InnerdoorLeftOpen", "InnerdoorLeftClose"], {}, False, False),
}

def r4(v):
    return [round(x, 4) for x in v]


def openable(path, cls, tag, size, side="left", kind="hinge", fields=None, material="doorWood",
             position=(0, 0, 0), obstacle="leaf", trigger_pad=0.06, name="Door", extra_clips=()):
    """The openable object `name` (its path is path + "/" + name). `size` is (width, height,
    thickness) of a leaf, (width, height, depth) of a drawer, (width, thickness, length) of a lid.
    `obstacle`: "leaf" an obstacle on the leaf's outer part (doorways: clear of the doorway when
    it stands open, across it when shut), "all" the whole of it, None no obstacle."""
    member_clips, sounds, carves, has_trigger = MEMBERS.get(cls, ([], {}, False, False))
    w, h, t = size
    sx = 1 if side == "left" else -1
    if kind == "hinge":
        center = [sx * w / 2, h / 2, 0]
        box = [w, h, t]
    elif kind == "drawer":
        center = [0, 0, 0]
        box = [w, h, t]
    else:  # lid: from its hinge along -Z
        center = [0, 0, -t / 2]
        box = [w, h, t]
    comps = [{"type": "BoxCollider", "size": r4(box), "center": r4(center)}]
    if has_trigger:
        pad = [0.06, 0.02, trigger_pad] if kind == "hinge" else [0.1, trigger_pad, 0.1]
        comps.append({"type": "BoxCollider", "isTrigger": True, "size": r4([b + 2 * p for b, p in zip(box, pad)]),
                      "center": r4(center)})
    comps.append({"type": "Animation", "clips": list(member_clips) + list(extra_clips)})
    comps.append({"type": "AudioSource", "spatialBlend": 1, "volume": 0.9})
    if obstacle == "leaf":
        # The outer part of the leaf: widened by her radius it keeps her off the swung leaf
        # without reaching into the doorway beside it.
        part = 0.45 * w
        comps.append({"type": "NavMeshObstacle", "shape": "box", "size": r4([part, h, max(t, 0.1)]),
                      "center": r4([sx * (w - part / 2), h / 2, 0]), "carving": False})
    elif obstacle == "all":
        comps.append({"type": "NavMeshObstacle", "shape": "box", "size": r4([box[0], box[1], max(box[2], 0.1)]),
                      "center": r4(center), "carving": False})
    full = path + "/" + name
    member = {"type": cls}
    member.update(sounds)
    if carves:
        member["Innerdoor"] = full
    member.update(fields or {})
    comps.append(member)
    leaf = {"name": "Leaf", "position": r4(center), "scale": r4(box),
            "components": [{"type": "MeshRenderer", "shape": "box", "materials": [material]}]}
    return {"name": name, "tag": tag, "position": r4(position), "components": comps, "children": [leaf]}


# ---------------------------------------------------------------- the doorways

DOORWAY = 1.2  # as layout.json cuts them
LEAF = (DOORWAY - 0.02, 3.2, 0.06)
extend = []
objects = []


def doorway(path, cls, tag, fields=None, leaf=LEAF, clips=(), side="left"):
    """A door in a doorway placeholder of layout.json, hung on the doorway's left jamb (or its
    right one). The same opening clip swings a door hung on the left towards the doorway's local
    -Z and one hung on the right towards +Z."""
    sx = 1 if side == "left" else -1
    extend.append({"path": path, "children": [
        openable(path, cls, tag, leaf, side=side, position=(-sx * leaf[0] / 2, 0, 0), fields=fields,
                 extra_clips=clips)]})
    return path + "/Door"


DOORS = {}
DOORS["bedroom2"] = doorway("House/UpperFloor/DoorBedroom2", "OpenCloseDoors", "innerdoorClosed")
DOORS["bedroom3"] = doorway("House/UpperFloor/DoorBedroom3", "OpenCloseDoors", "innerdoorClosed")
DOORS["bastu"] = doorway("House/Cellar/DoorBastu", "OpenCloseDoors", "innerdoorClosed")
DOORS["lekstuga"] = doorway("Yard/Lekstuga/LekstugaDoor", "OpenCloseDoors", "innerdoorLocked",
                            leaf=(DOORWAY - 0.02, 2.6, 0.06))
DOORS["bathroom"] = doorway("House/GroundFloor/DoorBathroom", "OpenCloseSmallDoors", "smalldoorClosed")
DOORS["store"] = doorway("House/Cellar/DoorStore", "OpenCloseSmallDoors", "smalldoorClosed")
# The garage door opens into the garage, hung on its south jamb: standing open it points into the
# garage along the strip beside the car, which stays open round it. Hung the other way it stood
# open across the kitchen's north-east corner, where a walker had no way past it.
DOORS["garage"] = doorway("House/GroundFloor/DoorGarage", "OpenCloseSmallDoors", "smalldoorClosed", side="right")
DOORS["spider"] = doorway("House/Attic/DoorSpiderRoom", "OpenCloseDoorVind", "innerdoorLocked")
DOORS["back"] = doorway("House/GroundFloor/BackDoor", "OpenCloseBackdoor", "innerdoorLocked")

# The outhouse's front door is nailed shut; its side door is an old door nothing opens. Their door
# stops carve where the leaf swings, while it stands open.
OLD_LEAF = (DOORWAY - 0.02, 2.6, 0.06)


def old_door(path, cls, tag, blocked, side):
    stop = {"name": "DoorStop", "position": [0, 0, -0.6], "components": [
        {"type": "NavMeshObstacle", "shape": "box", "size": [0.3, 2.6, 1.1], "center": [-0.55 * side, 1.3, 0],
         "carving": False},
        {"type": "enableDisableCarve"}]}
    door = openable(path, cls, tag, OLD_LEAF, side="left" if side > 0 else "right",
                    position=(-side * OLD_LEAF[0] / 2, 0, 0),
                    fields={"doorStop": path + "/DoorStop", "DoorBlocked": blocked}, obstacle="leaf")
    extend.append({"path": path, "children": [door, stop]})


old_door("Yard/Uthus/UthusDoor", "OpenCloseOldDoor", "doorLockedNoKey", True, 1)
old_door("Yard/Uthus/UthusSideDoor", "OpenCloseLeftOldDoor", "doorLeftClosed", False, -1)

# The woodshed's door swings both ways; its door stop holds the doorway until the door is smashed.
vedbod = openable("Yard/Vedbod/VedbodDoor", "OpenCloseDoorV", "innerdoorHClosed", OLD_LEAF,
                  position=(-OLD_LEAF[0] / 2, 0, 0), obstacle=None,
                  extra_clips=["InnerDoorHOpen", "InnerDoorHClose", "InnerDoorVOpen", "InnerDoorVClose",
                               "InnerDoorVSmash"],
                  fields={"doorStop": "Yard/Vedbod/VedbodDoor/DoorStop", "doorDeadLjud": "doorSmash"})
extend.append({"path": "Yard/Vedbod/VedbodDoor", "children": [vedbod, {"name": "DoorStop", "components": [
    {"type": "NavMeshObstacle", "shape": "box", "size": [1.2, 2.6, 0.3], "center": [0, 1.3, 0], "carving": True}]}]})

# ---------------------------------------------------------------- furniture

RESET = {}  # resetDay's field -> openable path


def frame(group, name, pos, yaw, child):
    node = {"name": name, "position": r4(pos), "rotation": [0, yaw, 0], "children": [child]}
    group["children"].append(node)
    return node


furn = {"name": "Openables", "children": []}
objects.append(furn)


def furn_openable(name, pos, yaw, cls, tag, size, side="left", kind="hinge", material="furniture",
                  obstacle="all", reset=None, extra_clips=()):
    path = "Openables/" + name
    child_name = "Drawer" if kind == "drawer" else "Door"
    frame(furn, name, pos, yaw, openable(path, cls, tag, size, side=side, kind=kind, material=material,
                                         obstacle=obstacle if kind == "hinge" else None, name=child_name,
                                         extra_clips=extra_clips))
    if reset:
        RESET[reset] = path + "/" + child_name
    return path + "/" + child_name


# Wardrobes (upper floor): the door closes the shell's open front. Yaw turns local -Z outwards.
furn_openable("GarderobDoor1", (4.58, 3.5 + 0.1, 1.8), 90, "OpenCloseGarde1", "garde1Closed", (1.46, 2.06, 0.04),
              reset="door7")
furn_openable("GarderobDoor2", (11.42, 3.5 + 0.1, 3.5), -90, "OpenCloseGarde1", "garde1Closed", (1.46, 2.06, 0.04),
              reset="door8")
furn_openable("GarderobDoor3", (9.58, 3.5 + 0.1, 1.8), 90, "OpenCloseGarde1", "garde1Closed", (1.46, 2.06, 0.04),
              reset="door9")

# The kitchen counter (x 10.3-15.7, z 0.3-0.9, top 0.9) faces north (+z): yaw 180 turns local -Z
# north. Drawers along its top, cabinet doors below them.
KZ = 0.92
for i, x in enumerate([10.4, 11.0, 14.4, 15.0]):
    furn_openable(f"KitchenDrawer{i + 1}", (x + 0.27, 0.78, KZ - 0.25), 180, "OpenCloseLoda1", "loda1Closed",
                  (0.54, 0.14, 0.5), kind="drawer", reset=["loda1", "loda2", "loda11", "loda12"][i])
for i, x in enumerate([10.35, 10.95, 11.55, 12.15]):
    furn_openable(f"KitchenDoor{i + 1}", (x + 0.56, 0.06, KZ), 180, "OpenCloseKitchenDoor1", "kitchenDoor1Closed",
                  (0.56, 0.6, 0.03), reset=f"kitchenDoor{i + 1}")
for i, x in enumerate([13.4, 14.0]):
    furn_openable(f"KitchenDoor{i + 5}", (x - 0.03, 0.06, KZ), 180, "OpenCloseKitchenDoor2", "kitchenDoor2Closed",
                  (0.56, 0.6, 0.03), side="right", reset=f"kitchenDoor{i + 5}")
# The fridge (x 15.0-15.7, z 1.2-1.9) faces west (-x): yaw 90 turns local -Z west.
furn_openable("KylDoor", (14.98, 0.05, 1.9), 90, "OpenCloseKyl", "kylClosed", (0.7, 1.8, 0.05), reset="kylDoor")
# The living room's display cabinet (x 0.3-0.8, z 4.8-6.4) faces east: yaw -90.
furn_openable("VitrinDoorVRL", (0.82, 0.1, 4.82), -90, "openCloseVitrindoorVRL", "vitrindoorVRLclosed",
              (0.78, 1.6, 0.03), reset="vitrinDoor1")
furn_openable("VitrinDoorVRR", (0.82, 0.1, 6.38), -90, "openCloseVitrindoorVRR", "vitrindoorVRRclosed",
              (0.78, 1.6, 0.03), side="right", reset="vitrinDoor2")
# The hall cabinet (x 9.2-9.8, z 4.5-6.5) faces west: yaw 90.
furn_openable("VitrinDoorHallL", (9.18, 0.1, 6.48), 90, "openCloseVitrindoorL", "vitrindoorLclosed",
              (0.98, 1.6, 0.03), reset="vitrinDoor3")
furn_openable("VitrinDoorHall", (9.18, 0.1, 4.52), 90, "openCloseVitrindoorR", "vitrindoorRclosed",
              (0.98, 1.6, 0.03), side="right", reset="vitrinDoor4")
# The chests of drawers: bedroom 1 (x 0.3-0.8, z 3.6-5.0, facing east), bedroom 3 (x 15.2-15.7,
# z 3.4-4.8, facing west). Four drawers each, bottom up.
for i in range(4):
    y = 3.5 + 0.15 + i * 0.22
    furn_openable(f"ByraSR1Drawer{i + 1}", (0.56 + 0.03, y, 4.3), -90, "OpenCloseLoda2", "loda2Closed",
                  (1.3, 0.18, 0.5), kind="drawer", reset=f"loda{3 + i}")
    furn_openable(f"ByraSR3Drawer{i + 1}", (15.44 - 0.03, y, 4.1), 90, "OpenCloseLoda2", "loda2Closed",
                  (1.3, 0.18, 0.5), kind="drawer", reset=f"loda{7 + i}")

# The car (x 18.6-20.4, z 2.8-7.0, 1.4 high) faces the port (south): the bonnet hangs from its
# back edge, the boot lid from its front edge.
furn_openable("Motorhuv", (19.5, 1.43, 4.3), 0, "openCloseMotorhuv", "motorhuvClosed", (1.7, 0.05, 1.45),
              kind="lid", material="carPaint")
furn_openable("Baklucka", (19.5, 1.43, 6.0), 180, "openCloseBaklucka", "bakluckaLocked", (1.7, 0.05, 0.95),
              kind="lid", material="carPaint")

# The garage's locker and the metal box on the workbench.
locker = openable("Openables/Locker", "lockerdoorscript", "Untagged", (0.55, 1.8, 0.03), obstacle=None,
                  extra_clips=["LockerDoorOpen", "LockerDoorClose"], material="stone")
# In the garage's south-east corner, clear of Hexla's waypoints; its door faces north.
furn["children"].append({"name": "Locker", "position": [22.86, 0, 0.75], "rotation": [0, 180, 0], "children": [
    {"name": "Cabinet", "position": [0.28, 0.9, 0.25], "scale": [0.56, 1.8, 0.45],
     "components": [{"type": "BoxCollider"}, {"type": "MeshRenderer", "shape": "box", "materials": ["stone"]}]},
    locker]})
furn["children"].append({"name": "MetalBox", "position": [16.6, 0, 7.5], "components": [
    {"type": "BoxCollider", "size": [0.4, 0.25, 0.3], "center": [0, 0.125, 0]},
    {"type": "MeshRenderer", "shape": "box", "materials": ["stone"]}, {"type": "OpenMetalBox"}],
    "children": []})

# ---------------------------------------------------------------- what else the use ray works


def thing(name, pos, size, tag="Untagged", clips=(), material="furniture", rotation=(0, 0, 0), extra=(), children=(),
          active=True, center=None):
    c = center or [0, 0, 0]
    comps = [{"type": "BoxCollider", "size": r4(size), "center": r4(c)}]
    if clips:
        comps.append({"type": "Animation", "clips": list(clips)})
    comps += list(extra)
    node = {"name": name, "tag": tag, "position": r4(pos), "rotation": r4(rotation), "components": comps,
            "children": [{"name": "Look", "position": r4(c), "scale": r4(size),
                          "components": [{"type": "MeshRenderer", "shape": "box", "materials": [material]}]}]
            + list(children)}
    if not active:
        node["active"] = False
    return node


pieces = {"name": "UseRayPieces", "children": []}
objects.append(pieces)
P = "UseRayPieces/"

# The sauna (the cellar's south-east room): the heater's switch and the bar outside its door, the
# steam inside.
CELLAR = -3.5
pieces["children"] += [
    thing("BastuSpak", (12.3, CELLAR + 1.5, 7.12), (0.14, 0.24, 0.05), tag="bastuspakOff",
          clips=["BastuSpakOn", "BastuSpakOff"], material="stone"),
    # Up, the bar stands beside the door; down, it lies across the doorway.
    thing("BastuBom", (14.35, CELLAR + 1.2, 7.2), (0.12, 1.5, 0.1), tag="bastubomUppe",
          clips=["BastuBomNer", "BastuBomUpp"], center=[0, 0.75, 0]),
    {"name": "BastuSteam", "position": [14.0, CELLAR + 1.0, 2.5], "components": [
        {"type": "ParticleSystem", "emission": False, "rate": 30, "looping": True, "playOnAwake": True}]},
    {"name": "BastuNoise", "active": False, "position": [13.5, CELLAR + 0.2, 5.5]},
]
# The garage port: it rises when opened; its lock on the inside is what the ray finds, and it
# holds Hexla at the port until it is gone.
pieces["children"].append({"name": "GaragePortDoor", "position": [19.5, 0, 0], "components": [
    {"type": "BoxCollider", "size": [4.0, 3.3, 0.1], "center": [0, 1.65, 0]},
    {"type": "Animation", "clips": ["garageportOpen"]}],
    "children": [
        {"name": "Look", "position": [0, 1.65, 0], "scale": [4.0, 3.3, 0.1],
         "components": [{"type": "MeshRenderer", "shape": "box", "materials": ["carPaint"]}]},
        {"name": "PortLock", "tag": "garageport", "position": [0, 0, 0.08], "components": [
            {"type": "BoxCollider", "size": [3.9, 3.2, 0.04], "center": [0, 1.6, 0]},
            {"type": "NavMeshObstacle", "shape": "box", "size": [4.2, 3.3, 0.4], "center": [0, 1.6, -0.08],
             "carving": True}]}]})
# The microwave on the kitchen counter.
pieces["children"].append(thing("Micro", (11.8, 0.9 + 0.16, 0.58), (0.5, 0.32, 0.36), material="stone", children=[
    {"name": "Frame", "position": [-0.24, -0.15, 0.185], "rotation": [0, 180, 0], "children": [
        dict(thing("Door", (0, 0, 0), (0.34, 0.3, 0.02), tag="microdoor", clips=["MicroDoorOpen"],
                   center=[-0.17, 0.15, 0]))]},
    {"name": "Sparks", "active": False, "components": [{"type": "ParticleSystem", "rate": 40, "speed": 2}]}]))
# The attic fan whose blades catch a finger.
pieces["children"].append(thing("Flakt", (2.5, 7.0 + 1.3, 11.75), (0.5, 0.5, 0.16), tag="fanhurt", material="stone"))
# The living room's window, on its west wall: its glass shows the night outside, in a frame with
# a cross of glazing bars (drawn only; the window's own box is what the rays and the body meet).
WIN_H, WIN_W, BAR = 1.2, 1.3, 0.06
frame = [{"name": "Frame" + n, "position": r4(p), "scale": r4(sz),
          "components": [{"type": "MeshRenderer", "shape": "box", "materials": ["windowFrame"]}]}
         for n, p, sz in [("Top", (0.03, WIN_H / 2, 0), (0.08, BAR, WIN_W + BAR)),
                          ("Bottom", (0.03, -WIN_H / 2, 0), (0.1, BAR * 1.5, WIN_W + BAR * 2)),
                          ("South", (0.03, 0, -WIN_W / 2), (0.08, WIN_H, BAR)),
                          ("North", (0.03, 0, WIN_W / 2), (0.08, WIN_H, BAR)),
                          ("BarAcross", (0.02, 0.1, 0), (0.04, BAR * 0.6, WIN_W)),
                          ("BarDown", (0.02, 0, 0), (0.04, WIN_H, BAR * 0.6))]]
pieces["children"].append(thing("Fonster", (0.13, 1.6, 2.5), (0.04, WIN_H, WIN_W), tag="window",
                                material="windowNight", children=frame))
# The lever behind a painting in the upper corridor, and the bookshelf it moves.
pieces["children"].append(thing("Tavelspak", (3.3, 3.5 + 1.5, 11.86), (0.12, 0.28, 0.05), tag="tavelspak",
                                clips=["Tavelspak"], material="stone"))
pieces["children"].append(thing("Bokhylla", (1.3, 3.5, 11.65), (1.5, 2.2, 0.4), clips=["BookShelfMove"],
                                center=[0, 1.1, 0], extra=[
                                    {"type": "AudioSource", "spatialBlend": 1},
                                    {"type": "NavMeshObstacle", "shape": "box", "size": [1.5, 2.2, 0.4],
                                     "center": [0, 1.1, 0], "carving": True}]))
# The secret door in the cellar hall's west wall, its button and the trigger that opens it fully:
# the button sets the door ajar and switches the trigger on; the player stepping up to the door
# swings it wide, with its grinding sound, and the trigger is gone.
# The leaf is of the wall's concrete and as tall as the wall, so that shut it is hard to tell from the
# wall; open, the player walks through into the recess behind it (gen_layout.py).
pieces["children"].append(thing("SecretDoor", (0.13, CELLAR, 9.5), (0.06, 3.28, 1.0), material="wallConcrete",
                                clips=["SecretDoorOpenLittle", "SecretDoorOpen"], center=[0, 1.64, 0.5], children=[
                                    {"name": "DoorSound", "active": False, "position": [0, 1.2, 0.5],
                                     "components": [{"type": "AudioSource", "spatialBlend": 1,
                                                     "clip": "bookshelfMove", "playOnAwake": True}]}]))
pieces["children"].append(thing("SecretButton", (0.12, CELLAR + 1.2, 11.2), (0.04, 0.12, 0.12),
                                tag="secretdoorbutton", material="stone"))
pieces["children"].append({"name": "SecretDoorTrigger", "active": False, "position": [0.8, CELLAR, 10.0],
                           "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1.2, 2.4, 1.2],
                                           "center": [0, 1.2, 0]},
                                          {"type": "openSecretDoorTrigger", "door": P + "SecretDoor",
                                           "doorljud": P + "SecretDoor/DoorSound",
                                           "doorTrigger": P + "SecretDoorTrigger"}]})
# A grille low on the cellar hall's east wall, over a hole.
pieces["children"].append(thing("Galler", (15.88, CELLAR + 0.4, 10.0), (0.04, 0.6, 0.6), tag="gallerhole",
                                clips=["GallerHole"], material="stone"))

# ---------------------------------------------------------------- the use ray and its button

RAY = "Player/Body/CameraShakeAnim/Main Camera/DoorRay"
ray_fields = {
    "type": "openDoors", "hexla": "HexlaParent", "openDoorButton": "HUD/OpenDoorButton", "doorRay": RAY,
    "footstepScriptHolder": "Player/Body/CameraShakeAnim/Main Camera", "player": "Player",
    "joystick": "HUD/moveJoystick", "microSparks": P + "Micro/Sparks",
    "doorLocked": "doorLocked", "microDoor": "microDoor", "fingerFan": "fingerFan", "giljotinLjud": "guillotine",
    "doorLockedLjud": "prisonDoorLocked", "secretDoorButton": "secretButton", "garagePortSound": "garagePort",
    "bakluckaLocked": "carBootLocked", "brokenCarDoor": "brokenCarDoor", "switchOnOff": "switchOnOff",
    "bastuBomNer": "bastuBar", "bokhyllaLjud": "bookshelfMove", "crowAttack": "crowAttack", "burDoor": "cageDoor", "Crow": "Crow",
    "moveGaller": "moveGrille", "bloodScreenHolder": "GameController",
    "garageportAnimHolder": P + "GaragePortDoor", "needCarkeyText": "HUD/NeedCarkeyText",
    "garageportLockedText": "HUD/GarageportLockedText",
    "checkPcrouch": "HUD/CrouchButtonParent/PlayerHukarSigButton",
    "secretDoor": P + "SecretDoor", "secretDoorTrigger": P + "SecretDoorTrigger", "bastuSpak": P + "BastuSpak",
    "bastuSteam": P + "BastuSteam", "bastuBom": P + "BastuBom", "bastuDoor": DOORS["bastu"],
    "bastuDoorCarv": DOORS["bastu"], "noiceObjectBastu": P + "BastuNoise", "tavelspak": P + "Tavelspak",
    "bokhylla": P + "Bokhylla",
}
extend.append({"path": "Player/Body/CameraShakeAnim/Main Camera", "children": [
    {"name": "DoorRay", "components": [
        {"type": "AudioSource", "volume": 0.9},
        ray_fields,
        # Nothing in the house is tagged "dooropener" yet: its button stays hidden.
        {"type": "SeeDooropener", "yellowRay1": RAY, "hitDoorButton": "HUD/DoorOpenerButton"}]}]})
# A development aid on Hexla's door ray, switched off: `--enable HexlaParent/doorRay.seeDoors`.
extend.append({"path": "HexlaParent/doorRay", "components": [
    {"type": "seeDoors", "enabled": False, "myTransform": "HexlaParent/doorRay", "seeRange": 3}]})
# The sauna's objects on Hexla's record.
extend.append({"path": "HexlaParent", "modify": [
    {"type": "EnemyAIHexla", "bastuDoor": DOORS["bastu"], "bastuDoorCarv": DOORS["bastu"], "bastuBom": P + "BastuBom"}]})


def ui(name, anchor, pos, size, comps, active=True):
    node = {"name": name, "layer": "UI", "components": [
        {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "pivot": [0.5, 0.5],
         "anchoredPosition": pos, "sizeDelta": size}] + comps}
    if not active:
        node["active"] = False
    return node


def text(name, words):
    return ui(name, [0.5, 0.65], [0, 0], [900, 70],
              [{"type": "Text", "text": words, "fontSize": 30, "alignment": "middleCenter", "color": [1, 1, 1, 1]}],
              active=False)


extend.append({"path": "HUD", "children": [
    # Left of the crouch button, above the look pad; shown by the use ray.
    ui("OpenDoorButton", [1, 0], [-230, 380], [120, 120], [
        {"type": "Image", "sprite": "openDoor"},
        {"type": "Button", "onClick": [{"object": "HUD/OpenDoorButton", "component": "pressOpenDoor",
                                        "method": "TaskOnClick"}]},
        {"type": "pressOpenDoor", "doorScriptHolder": RAY}], active=False),
    ui("DoorOpenerButton", [1, 0], [-370, 380], [100, 100], [{"type": "Image", "sprite": "openDoor"}],
       active=False),
    text("NeedCarkeyText", "I need the car key to open it."),
    text("GarageportLockedText", "The garage port is locked with a padlock."),
]})


def main():
    out = {
        "comment": "Generated by scripts/house/gen_openables.py: edit that and run it again. The doors, drawers, "
                   "cabinet doors and lids of the house, the levers and switches the use ray works, the use ray "
                   "on the player's view and its door button.",
        "objects": objects,
        "extend": extend,
    }
    with open(os.path.join(ASSETS, "scenes", "Scene", "openables.json"), "w") as f:
        f.write(json.dumps(out, indent=1) + "\n")
    with open(os.path.join(ASSETS, "clips", "doors.json"), "w") as f:
        f.write('{"comment": "Generated by scripts/house/gen_openables.py.",\n "clips": [\n')
        f.write(",\n".join("  " + json.dumps(c) for c in clips))
        f.write("\n]}\n")
    # The day's reset closes these; the door locked from the third morning is bedroom 2's.
    wiring = {"resetDay": dict(sorted(dict(RESET, door1=DOORS["bedroom2"], door2=DOORS["bedroom3"], door3=DOORS["bastu"],
                                           door4=DOORS["lekstuga"], door5=DOORS["bathroom"], door6=DOORS["store"],
                                           door10=DOORS["garage"]).items())),
              "doorRoom2": DOORS["bedroom2"]}
    if "--wiring" in sys.argv:
        print(json.dumps(wiring, indent=1))
    return 0


if __name__ == "__main__":
    sys.exit(main())

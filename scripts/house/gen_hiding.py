#!/usr/bin/env python3
"""Writes the house's hiding places, its window passage and its yard:

  assets/scenes/Scene/hiding.json   the hide buttons' zones and views under the three beds, the
                                    cellar's coffin, the follower's wardrobe, the hole under the
                                    cellar stairs, Hexla's stand points at each
  assets/scenes/Scene/window.json   the living room's window, its two zones, its cameras and the
                                    points the climb ends at
  assets/scenes/Scene/yard.json     what stands in the yard round the house: the backyard coffin,
                                    the outdoor lamps, the forest beyond the fence
  assets/clips/hiding.json          the clips of the wardrobe's doors, the window and the climb

The house's walls, floors, beds and the opening of the window are in scripts/house/gen_layout.py;
the well is with the ways out. Edit this file and run it again; the JSON is what the game loads.

Units are metres; X east, Z north, Y up.
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
SCENE = os.path.join(ASSETS, "scenes", "Scene")

UPPER, CELLAR = 3.5, -3.5
clips = []


def r4(v):
    return [round(x, 4) for x in v]


def obj(name, pos=None, rot=None, comps=(), children=(), active=True, tag=None, layer=None, scale=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if pos is not None:
        o["position"] = r4(pos)
    if rot is not None:
        o["rotation"] = r4(rot)
    if scale is not None:
        o["scale"] = r4(scale)
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def drawn(shape, material):
    return {"type": "MeshRenderer", "shape": shape, "materials": [material]}


def board(name, pos, size, material, solid=True, rot=None):
    """A box that is drawn and, when solid, collides: its collider and look take its scale."""
    comps = ([{"type": "BoxCollider"}] if solid else []) + [drawn("box", material)]
    return obj(name, pos, rot, comps, scale=size)


def trigger(name, pos, size, comps, active=True):
    return obj(name, pos, comps=[{"type": "BoxCollider", "isTrigger": True, "size": r4(size)}] + comps,
               active=active)


def rot_clip(name, length, keys, path=""):
    clips.append({"name": name, "length": length, "wrap": "once",
                  "tracks": [{"path": path, "rotation": [[t] + r4(a) for t, a in keys]}]})


def pose_clip(name, length, keys):
    """A camera's move: keys of (time, position, rotation) in its parent's frame."""
    clips.append({"name": name, "length": length, "wrap": "once",
                  "tracks": [{"path": "", "position": [[t] + r4(p) for t, p, _ in keys],
                              "rotation": [[t] + r4(a) for t, _, a in keys]}]})


def view_camera(extra=()):
    """A view the player sees while out of the world: it also hears from there."""
    return [{"type": "Camera", "fieldOfView": 60, "nearClip": 0.05, "farClip": 30, "depth": 1},
            {"type": "AudioListener"}] + list(extra)


def dump(path, doc):
    with open(path, "w") as f:
        f.write(json.dumps(doc, indent=1) + "\n")
    print(os.path.normpath(path))


# ---------------------------------------------------------------- the HUD's hide buttons
# Every hide button hides the same controls and tells the same Hexla; what differs is its view,
# the point it leaves the player at, and the coffins' lids.
BUTTON_CONTROLS = {
    "player": "Player", "hexla": "HexlaParent", "joystick": "HUD/moveJoystick", "crouchButton": "HUD/CrouchButtonParent",
    "soundHolder": "SoundEffects", "dropButtonHolder": "HUD/DropButtonHolder", "shootButtonHolder": "HUD/ShootButtonHolder",
    "sprayButtonHolder": "HUD/RemoteAndSpray", "spraySoundholder": "SpraySound",
    "sprayParticle": "Player/Hand/PepperSpray/Spray", "sprayButton": "HUD/RemoteAndSpray/SprayButton",
    "pickupButton": "HUD/PickUpButton", "openDoorButton": "HUD/OpenDoorButton", "mittenRing": "HUD/MittenRing",
}


def hide_button(path, kind, view, out_point, coffin=None):
    fields = dict(BUTTON_CONTROLS)
    fields.update({"type": kind, "underBedCam": view + "/Cam", "playerPosition": out_point, "button": path,
                   "btn1": path})
    if coffin:
        fields.update({"inCoffin": view, "coffinLock": coffin["lid"], "lockRotXNer": coffin["shut"],
                       "lockRotXUpp": coffin["open"], "hideTexture": "hideCoffin", "UnhideTexture": "leaveCoffin"})
    else:
        fields.update({"underBed": view, "hideTexture": "hideBed", "UnhideTexture": "leaveBed"})
    return {"path": path, "modify": [fields]}


# ---------------------------------------------------------------- coffins
COFFIN_L, COFFIN_W, COFFIN_H = 2.1, 0.8, 0.62
LID_GAP = 0.04  # the lid shut rests this far over the sides: a slit of light for the view inside


def coffin(name, pos, yaw, lid_open, hinge_side):
    """A coffin on the floor at `pos`, its length along its local X (turned by `yaw`), open at the
    top. Its lid hangs on the long side `hinge_side` (-1 for local -Z, +1 for +Z) and swings up
    about local X: shut at 0, standing open at `lid_open`. Inside, at the head end (local -X), the
    view of a player lying in it, looking along it to the lid; the scene's view rotation turns it
    round to the foot end."""
    L, W, H, t = COFFIN_L, COFFIN_W, COFFIN_H, 0.05
    wood = "doorWood"
    parts = [
        board("Bottom", (0, 0.04, 0), (L, 0.08, W), wood),
        board("SideA", (0, H / 2, -W / 2 + t / 2), (L, H, t), wood),
        board("SideB", (0, H / 2, W / 2 - t / 2), (L, H, t), wood),
        board("Head", (-L / 2 + t / 2, H / 2, 0), (t, H, W - 2 * t), wood),
        board("Foot", (L / 2 - t / 2, H / 2, 0), (t, H, W - 2 * t), wood),
    ]
    # The lid only draws: raised, it would stand in the way of a player put back beside it.
    lid = obj("Lid", (0, H + LID_GAP, hinge_side * W / 2), (lid_open, 0, 0), children=[
        board("Board", (0, 0.03, -hinge_side * W / 2), (L + 0.06, 0.06, W + 0.04), "cabinetWood", solid=False)])
    view = obj("InCoffin", (-L / 2 + 0.3, 0.36, 0), (20, -90, 0), active=False,
               children=[obj("Cam", rot=(0, -180, 0), comps=view_camera())])
    return obj(name, pos, (0, yaw, 0), children=parts + [lid, view])


# ---------------------------------------------------------------- hiding.json
hiding = []
extend = []

# The beds upstairs: the player hides under one from the zone beside it, and gets out there,
# facing away from the bed (bed 1 east, bed 2 north, bed 3 west). Hexla stands where she would
# look under it. Each zone holds the point the player gets out at, so that coming out enters it
# again and walking away takes the button off.
BEDS = [  # n, the zone's centre and size, the point the player gets out at, her stand point
    (1, (3.05, UPPER + 1.0, 1.7), (1.5, 2.0, 2.4), (3.0, UPPER, 1.7), (3.4, UPPER, 2.4)),
    (2, (6.9, UPPER + 1.0, 3.6), (2.0, 2.0, 1.4), (6.9, UPPER, 3.6), (6.9, UPPER, 4.1)),
    (3, (13.0, UPPER + 1.0, 1.7), (1.4, 2.0, 2.4), (13.0, UPPER, 1.7), (12.5, UPPER, 2.3)),
]
zones = [trigger("CarGetInZone", (19.5, 1.0, 4.9), (4.4, 2.0, 5.6), [{"type": "bedTrigger", "button": "HUD/CarButton"}])]
points = []
for n, centre, size, out, stand in BEDS:
    button = "HUD/AllBedButtons/BedButton%d" % n
    zones.append(trigger("Bed%dZone" % n, centre, size, [{"type": "bedTrigger", "button": button}]))
    points.append(obj("Bed%dOut" % n, out))
    points.append(obj("HexlaBed%d" % n, stand))
    # Shown only by its zone; the day shows the group, not each button.
    extend.append({"path": button, "active": False})
    extend.append(hide_button(button, "bedButton" if n == 1 else "bedButton%d" % n, "UnderBedViews/UnderBed%d" % n,
                              "HidingPlaces/Points/Bed%dOut" % n))
# The group of bed buttons is there from the start: the first morning, unlike the later ones,
# does not show it, and each button shows only while its zone holds the player.
extend.append({"path": "HUD/AllBedButtons", "active": True})
# The views under beds 1 and 2 look across their rooms, away from the wall beside them; a view
# hears from under the bed.
for n in (1, 2):
    extend.append({"path": "UnderBedViews/UnderBed%d" % n, "modify": [{"type": "Transform", "localEulerAngles": [0, 180, 0]}]})
for n in (1, 2, 3):
    extend.append({"path": "UnderBedViews/UnderBed%d/Cam" % n, "components": [{"type": "AudioListener"}]})

# The cellar's coffin, along the north wall of its hall at the east end, the far side of the
# stairs from where they come down, clear of the grate in the east wall, its fallen cover and the
# waypoint before it; its lid hangs on the wall side. Hexla pulls a player out of it with the lid
# thrown further back (her catch sets that angle).
CELLAR_COFFIN = {"lid": "HidingPlaces/CellarCoffin/Lid", "shut": 0, "open": -115}
hiding.append(coffin("CellarCoffin", (13.2, CELLAR, 11.45), 180, CELLAR_COFFIN["open"], -1))
zones.append(trigger("CoffinZone", (13.2, CELLAR + 1.0, 10.4), (2.6, 2.0, 1.5),
                     [{"type": "bedTrigger", "button": "HUD/CoffinButton1"}]))
points.append(obj("CoffinOut", (13.2, CELLAR, 10.5)))
points.append(obj("HexlaCoffin", (12.4, CELLAR, 10.2)))
extend.append(hide_button("HUD/CoffinButton1", "coffinButton", "HidingPlaces/CellarCoffin/InCoffin",
                          "HidingPlaces/Points/CoffinOut", CELLAR_COFFIN))

# The follower's wardrobe, at the west end of the upstairs corridor: deep and tall enough to step
# into. Its two doors stand open; stepping in shuts them, its door button opens them again. A
# hide zone fills it, so that Hexla sees less far into it.
WX0, WX1, WZ0, WZ1, WH = 0.2, 1.5, 9.4, 11.0, 3.0
t = 0.05
shell = [board("Back", (WX0 + t / 2, UPPER + WH / 2, (WZ0 + WZ1) / 2), (t, WH, WZ1 - WZ0), "cabinetWood"),
         board("SideS", ((WX0 + WX1) / 2, UPPER + WH / 2, WZ0 + t / 2), (WX1 - WX0, WH, t), "cabinetWood"),
         board("SideN", ((WX0 + WX1) / 2, UPPER + WH / 2, WZ1 - t / 2), (WX1 - WX0, WH, t), "cabinetWood"),
         board("Top", ((WX0 + WX1) / 2, UPPER + WH - t / 2, (WZ0 + WZ1) / 2), (WX1 - WX0, t, WZ1 - WZ0), "cabinetWood")]
LEAF = (WZ1 - WZ0) / 2 + 0.01  # the two leaves overlap where they meet: no seam to see through
W = "HidingPlaces/Wardrobe/"
door_fields = {"doorButton": "HUD/WardrobeDoorButton", "doorV": W + "DoorV", "doorH": W + "DoorH",
               "player": "Player"}
door_v = obj("DoorV", (WX1 + 0.02, UPPER, WZ0 + 0.005), (0, 90, 0), tag="Untagged", comps=[
    {"type": "Animation", "clips": ["VgarderobDoorClose", "VgarderobDoorOpen"]},
    dict(door_fields, type="IfgarderobDoorOpens", gardeDoorH=W + "DoorH", gardeDoorsOpen="gardeDoorsOpen")],
    children=[board("Leaf", (0, (WH - 0.06) / 2, LEAF / 2), (0.04, WH - 0.06, LEAF), "doorWood")])
door_h = obj("DoorH", (WX1 + 0.02, UPPER, WZ1 - 0.005), (0, -90, 0), tag="Untagged", comps=[
    {"type": "Animation", "clips": ["HgarderobDoorClose", "HgarderobDoorOpen"]},
    dict(door_fields, type="IfHgarderobDoorOpens", gardeDoorV=W + "DoorV")],
    children=[board("Leaf", (0, (WH - 0.06) / 2, -LEAF / 2), (0.04, WH - 0.06, LEAF), "doorWood")])
inside = ((WX0 + WX1) / 2 - 0.05, UPPER + 1.0, (WZ0 + WZ1) / 2)
hiding.append(obj("Wardrobe", children=shell + [
    door_v, door_h,
    # Deep inside, so that the doors shut in front of the whole of the player.
    trigger("StepIn", (WX0 + 0.35, UPPER + 1.0, (WZ0 + WZ1) / 2), (0.5, 2.0, 1.2), [
        {"type": "triggerCloseGarderobdoor", "doorV": W + "DoorV", "doorH": W + "DoorH", "doorButton": "HUD/WardrobeDoorButton",
         "player": "Player", "gardeDoorsClose": "gardeDoorsClose"}]),
    trigger("HideZone", inside, (WX1 - WX0 - 0.1, 2.0, WZ1 - WZ0 - 0.1), [{"type": "gardeTrigger", "hexla": "HexlaParent"}])]))
for n, ax, opened in (("V", 1, 90), ("H", -1, -90)):
    rot_clip(n + "garderobDoorClose", 0.35, [(0, (0, opened, 0)), (0.35, (0, 0, 0))])
    rot_clip(n + "garderobDoorOpen", 0.6, [(0, (0, 0, 0)), (0.6, (0, opened, 0))])
extend.append({"path": "HUD", "children": [obj("WardrobeDoorButton", layer="UI", active=False, comps=[
    {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [0.5, 0.5],
     "anchoredPosition": [-230, 380], "sizeDelta": [120, 120]},
    {"type": "Image", "sprite": "openDoor"},
    {"type": "Button", "onClick": [{"object": W + "DoorV", "component": "Animation", "method": "play",
                                    "arg": "VgarderobDoorOpen"}]}])]})

# The hole under the cellar stairs: a crouching player crawls in under the lintel from the
# corridor south of the flight (the opening is in gen_layout.py); Hexla, taller, cannot follow.
hiding.append(trigger("Hole", (11.2, CELLAR + 1.0, 9.3), (1.6, 2.0, 1.1),
                      [{"type": "hideTrigger", "hexla": "HexlaParent", "hexlaEye": "HexlaParent/hexlaEye"}]))

hiding.append(obj("HidingPlaces", children=[hiding.pop(hiding.index(o)) for o in list(hiding)
                                            if o["name"] in ("CellarCoffin", "Wardrobe", "Hole")] + [
    obj("Zones", children=zones), obj("Points", children=points)]))

# Hexla's stand points and the places her catch puts a player pulled out of a coffin.
P = "HidingPlaces/Points/"
extend.append({"path": "HexlaParent", "modify": [{
    "type": "EnemyAIHexla", "bedtargetTemp1": P + "HexlaBed1", "bedtargetTemp2": P + "HexlaBed2",
    "bedtargetTemp3": P + "HexlaBed3", "coffintargetTemp4": P + "HexlaCoffin", "coffintargetTempBY": "Yard/Points/HexlaCoffin",
    "cartargetTemp": "Yard/Points/HexlaCar", "coffinHead1": "HidingPlaces/CellarCoffin/InCoffin",
    "coffinHead2": "Yard/BackyardCoffin/InCoffin", "PlayerCoffinPos": P + "CoffinOut",
    "PlayerCoffinBYPos": "Yard/Points/CoffinOut", "coffinLock": CELLAR_COFFIN["lid"],
    "coffinLockBY": "Yard/BackyardCoffin/Lid"}]})

dump(os.path.join(SCENE, "hiding.json"), {
    "comment": "Generated by scripts/house/gen_hiding.py: edit that and run it again. The hiding places: the zones that show the hide buttons (the three beds, the cellar's coffin, the car), the views under the beds and in the coffin, the follower's wardrobe with its two doors, the hole under the cellar stairs, and Hexla's stand points at each.",
    "objects": hiding, "extend": extend})

# ---------------------------------------------------------------- window.json
# The living room's window in the front wall (its opening is in gen_layout.py): the player climbs
# out into the front yard from the zone inside it, and back in from the zone outside. The window
# is the pane the use ray rests on (UseRayPieces/Fonster, moved here into its opening); it turns
# about its middle to let the player through.
WX, WY = 3.5, 1.6
window = obj("Window", comps=[{
    "type": "PlayerWindowController", "player": "Player", "hexla": "HexlaParent", "window": "UseRayPieces/Fonster",
    "camIndoor": "Window/CamIndoor", "camOutdoor": "Window/CamOutdoor", "PlayerOutPos": "Window/PlayerOutPos",
    "PlayerInPos": "Window/PlayerInPos", "crouchButton": "HUD/CrouchButtonParent/PlayerHukarSigButton",
    "holeCollider": "Window/HoleCollider", "SoundOut": "AmbienceInside", "SoundIn": "AmbienceOutside"}],
    children=[
        trigger("CanJumpOut", (WX, 1.0, 1.0), (1.5, 2.0, 1.3), [{"type": "CanJumpOut", "player": "Player/Body/CameraShakeAnim/Main Camera/DoorRay"}]),
        trigger("CanJumpIn", (WX, 1.0, -1.0), (1.5, 2.0, 1.3), [{"type": "CanJumpIn", "player": "Player/Body/CameraShakeAnim/Main Camera/DoorRay"}]),
        obj("PlayerOutPos", (WX, 0.05, -1.3)),
        obj("PlayerInPos", (WX, 0.05, 1.2)),
        obj("HoleCollider", (WX, WY, 0), active=False, comps=[{"type": "BoxCollider", "size": [1.3, 1.2, 0.2]}]),
        obj("CamIndoor", (WX, 2.1, 1.3), (10, 180, 0), active=False, comps=view_camera([
            {"type": "Animation", "clips": ["CamInToOut"]}])),
        obj("CamOutdoor", (WX, 2.1, -1.5), (10, 0, 0), active=False, comps=view_camera([
            {"type": "Animation", "clips": ["CamOutToIn"]}]))])
# Out: over the sill, head first, and up on the gravel facing away from the house.
pose_clip("CamInToOut", 2.1, [(0, (WX, 2.1, 1.3), (10, 180, 0)), (0.6, (WX, 1.75, 0.5), (25, 180, 0)),
                              (1.3, (WX, 1.55, -0.45), (30, 180, 0)), (2.1, (WX, 2.17, -1.3), (0, 180, 0))])
# In: the same the other way, ending where the player stands up inside.
pose_clip("CamOutToIn", 1.75, [(0, (WX, 2.1, -1.5), (10, 0, 0)), (0.5, (WX, 1.75, -0.5), (25, 0, 0)),
                               (1.1, (WX, 1.55, 0.45), (30, 0, 0)), (1.75, (WX, 2.17, 1.2), (0, 0, 0))])
# The pane turns open, holds while the player passes, and shuts.
rot_clip("WindowOpenClose", 2.1, [(0, (0, 0, 0)), (0.35, (0, 85, 0)), (1.7, (0, 85, 0)), (2.1, (0, 0, 0))], path="Look")
window_extend = [
    {"path": "UseRayPieces/Fonster", "modify": [{"type": "Transform", "localPosition": [WX, WY, 0.0],
                                                 "localEulerAngles": [0, -90, 0]}],
     "components": [{"type": "Animation", "clips": ["WindowOpenClose"]},
                    {"type": "AudioSource", "clip": "windowOpenClose", "spatialBlend": 1}]},
    {"path": "Player/Body/CameraShakeAnim/Main Camera/DoorRay", "modify": [{"type": "openDoors", "winController": "Window"}]},
]
dump(os.path.join(SCENE, "window.json"), {
    "comment": "Generated by scripts/house/gen_hiding.py: edit that and run it again. The window the player climbs through, in the living room's front wall: its zones inside and in the front yard, the cameras of the climb each way, the points the climb ends at and the collider that fills the opening while the pane stands open.",
    "objects": [window], "extend": window_extend})

# ---------------------------------------------------------------- yard.json
# The yard's ground, fence and well are in gen_layout.py. Here: the backyard coffin north of the
# house, where the player gets out beside it facing north; lamps by the doors and the well; the
# forest beyond the fence.
BY_COFFIN = {"lid": "Yard/BackyardCoffin/Lid", "shut": 0, "open": 115}
yard = [coffin("BackyardCoffin", (2.4, 0.0, 15.6), -90, BY_COFFIN["open"], 1)]
yard.append(obj("Zones", children=[
    trigger("BackyardCoffinZone", (3.55, 1.0, 15.6), (1.5, 2.0, 2.6), [{"type": "bedTrigger", "button": "HUD/CoffinButton2"}])]))
yard.append(obj("Points", children=[
    obj("CoffinOut", (3.65, 0.0, 15.6)), obj("HexlaCoffin", (4.2, 0.0, 15.2)),
    # Beside the car in the garage, where the zone beside it lets her pull a hidden player out.
    obj("HexlaCar", (17.3, 0.0, 4.4))]))


def lamp(name, pos, colour, intensity, rng):
    return obj(name, pos, comps=[{"type": "Light", "lightType": "point", "color": colour + [1], "intensity": intensity,
                                  "range": rng}],
               children=[obj("Glass", scale=(0.18, 0.24, 0.18), comps=[drawn("sphere", "lanternGlass")]),
                         obj("Cap", (0, 0.15, 0), scale=(0.22, 0.05, 0.22), comps=[drawn("box", "lanternIron")])])


# The door lamps reach the doorstep only: our lights pass through walls, and a longer reach would
# light the rooms behind them.
yard.append(obj("Lamps", children=[
    lamp("FrontDoorLamp", (8.0, 2.7, -0.35), [1.0, 0.72, 0.45], 0.8, 3.0),
    lamp("BackDoorLamp", (14.0, 2.7, 12.35), [1.0, 0.72, 0.45], 0.7, 3.0),
    lamp("WellLantern", (-2.2, 1.35, -5.1), [1.0, 0.65, 0.35], 0.6, 5.0)]))
# The forest's edge: dark trunks and crowns beyond the fence, west and south, where the forest
# zone plays the woods.
trees = []
for i, (x, z, h) in enumerate([(-9.5, -10.5, 7.0), (-10.2, -6.0, 8.5), (-9.3, -1.5, 6.5), (-10.6, 3.0, 9.0),
                               (-9.6, 7.5, 7.5), (-10.4, 12.0, 8.0), (-9.4, 16.5, 7.0), (-4.0, -13.4, 7.5),
                               (1.5, -14.0, 8.5), (7.0, -13.3, 6.5), (12.5, -14.2, 8.0), (18.0, -13.5, 7.0),
                               (24.0, -14.1, 8.5), (29.0, -13.4, 7.0)], 1):
    trees.append(obj("Tree%d" % i, (x, 0, z), children=[
        obj("Trunk", (0, h * 0.3, 0), scale=(0.35, h * 0.6, 0.35), comps=[drawn("box", "railWood")]),
        obj("Crown", (0, h * 0.7, 0), scale=(3.2, h * 0.6, 3.2), comps=[drawn("sphere", "roof")])]))
yard.append(obj("ForestEdge", children=trees))
dump(os.path.join(SCENE, "yard.json"), {
    "comment": "Generated by scripts/house/gen_hiding.py: edit that and run it again. What stands in the yard round the house: the backyard coffin with its zone and view, Hexla's stand points there and beside the car, the lamps at the doors and the well, and the forest beyond the fence.",
    "extend": [{"path": "Yard", "children": yard}, hide_button("HUD/CoffinButton2", "coffinButtonBackyard", "Yard/BackyardCoffin/InCoffin",
                           "Yard/Points/CoffinOut", BY_COFFIN)]})

with open(os.path.join(ASSETS, "clips", "hiding.json"), "w") as f:
    f.write('{"comment": "Generated by scripts/house/gen_hiding.py: the wardrobe\'s doors, the window and the climb.",\n "clips": [\n')
    f.write(",\n".join("  " + json.dumps(c) for c in clips))
    f.write("\n ]}\n")
print(os.path.normpath(os.path.join(ASSETS, "clips", "hiding.json")))

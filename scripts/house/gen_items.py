#!/usr/bin/env python3
"""Writes assets/scenes/Scene/items.json: the interaction ray and the inventory, every item the
player can pick up with its model in the hand and the copy a drop leaves, the places where items
are used, the HUD's pick-up and drop buttons, the prompt and message texts, the item layouts of
a game and the random places, and the house's scene helpers. Also writes the clips, materials,
the box mesh these use; the sounds are made by scripts/sound/gen_sounds.py
and the HUD's pictures by scripts/art/gen_hud.py.

Edit this file and run it again; the JSON is what the game loads.

Units are metres; X east, Z north, Y up. Boxes are scaled unit boxes (collider and renderer),
as in layout.json. An item's position given here is the point on the surface it stands on.
"""

import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
MARKER = "@TempNavObjects"
VIEW = "Player/Body/CameraShakeAnim/Main Camera"
RAY = VIEW + "/PickUpRay"
HAND = "Player/Hand"
GC = "GameController"


def r4(v):
    return [round(x, 4) for x in v]


# ---------------------------------------------------------------- looks

MATERIALS = {
    "itemSteel": [0.62, 0.64, 0.68, 1], "itemBrass": [0.85, 0.68, 0.25, 1], "itemWood": [0.55, 0.36, 0.18, 1],
    "itemPaper": [0.93, 0.9, 0.8, 1], "itemRed": [0.75, 0.12, 0.1, 1], "itemGreen": [0.2, 0.6, 0.2, 1],
    "itemBlack": [0.1, 0.1, 0.1, 1], "itemYellow": [0.9, 0.8, 0.15, 1], "itemBlue": [0.15, 0.3, 0.8, 1],
    "itemOrange": [0.9, 0.45, 0.1, 1], "itemWhite": [0.92, 0.92, 0.92, 1], "itemPicture": [0.45, 0.3, 0.5, 1],
    "lampRed": [0.9, 0.05, 0.05, 1], "cableBlue": [0.1, 0.25, 0.95, 1], "safeMetal": [0.25, 0.27, 0.3, 1],
    "lockMetal": [0.4, 0.4, 0.42, 1], "carEngine": [0.2, 0.2, 0.22, 1], "cabinetWood": [0.35, 0.22, 0.12, 1],
    "highlightPlank": [0.9, 0.9, 0.4, 0.5],
}


def write_assets():
    for name, color in MATERIALS.items():
        with open(os.path.join(ROOT, "materials", name + ".json"), "w") as f:
            json.dump({"comment": "Written by scripts/house/gen_items.py.", "color": color}, f)
            f.write("\n")
    # A unit box with a face of its own on each side (24 corners), for the meshes that merge.
    v, t = [], []
    for axis in range(3):
        for sign in (-0.5, 0.5):
            corners = []
            for a in (-0.5, 0.5):
                for b in (-0.5, 0.5):
                    p = [0.0, 0.0, 0.0]
                    p[axis] = sign
                    p[(axis + 1) % 3] = a
                    p[(axis + 2) % 3] = b
                    corners.append(p)
            base = len(v)
            v += corners
            t += [base, base + 1, base + 3, base, base + 3, base + 2] if sign > 0 else \
                [base, base + 3, base + 1, base, base + 2, base + 3]
    os.makedirs(os.path.join(ROOT, "meshes"), exist_ok=True)
    with open(os.path.join(ROOT, "meshes", "box.json"), "w") as f:
        json.dump({"comment": "Written by scripts/house/gen_items.py: a unit box, 24 corners.", "vertices": v,
                   "triangles": t}, f)
        f.write("\n")
    with open(os.path.join(ROOT, "clips", "items.json"), "w") as f:
        f.write('{"comment": "Written by scripts/house/gen_items.py: the clips of the places where items are used.",\n'
                ' "clips": [\n')
        f.write(",\n".join("  " + json.dumps(c) for c in CLIPS))
        f.write("\n]}\n")
    # The sounds are made by scripts/sound/gen_sounds.py; every one named here must be in its table.
    with open(os.path.join(ROOT, "sounds", "sounds.json")) as f:
        table = json.load(f)["clips"]
    missing = [n for n in SOUNDS if n not in table]
    if missing:
        sys.exit("gen_items.py: no sound in assets/sounds/sounds.json for " + ", ".join(missing))


def rot(deg, axis="y"):
    return {"x": [deg, 0, 0], "y": [0, deg, 0], "z": [0, 0, deg]}[axis]


def swing(name, deg, axis="y", seconds=1.0, wrap="clampForever"):
    """A hinged object turning from rest by `deg` about its own axis."""
    return {"name": name, "length": seconds, "wrap": wrap,
            "tracks": [{"path": "", "rotation": [[0] + rot(0, axis), [seconds] + rot(deg, axis)]}]}


def slide(name, start, end, seconds=1.0, wrap="clampForever"):
    return {"name": name, "length": seconds, "wrap": wrap,
            "tracks": [{"path": "", "position": [[0] + start, [seconds] + end]}]}


CLIPS = [
    swing("safeDoorOpen", 110), swing("VapenDoorOpen", 110), swing("vind2DoorOpen", -100),
    swing("vind2LockOpen", 80, "z", 0.4), swing("BatteryLockOpen", 90, "z", 0.5),
    swing("BattSpakOK", 60, "x", 0.5), swing("Spak", 70, "x", 0.6),
    {"name": "BattSpakNotOK", "length": 0.5, "wrap": "once",
     "tracks": [{"path": "", "rotation": [[0, 0, 0, 0], [0.2, 20, 0, 0], [0.5, 0, 0, 0]]}]},
    swing("DlockAnim", 90, "z", 0.5), swing("openToyLock", 110, "y", 1.0),
    swing("Screw1Open", 720, "z", 1.0), swing("Screw2Open", 720, "z", 1.0), swing("ELscrew", 720, "z", 1.0),
    swing("sprintAnim", 45, "z", 0.8),
    slide("fakeWallMove", [0.6, 5.0, 10.85], [0.6, 5.0, 9.6], 2.0),
    {"name": "FanSpinn", "length": 0.5, "wrap": "loop",
     "tracks": [{"path": "", "rotation": [[0, 0, 0, 0], [0.25, 0, 0, 180], [0.5, 0, 0, 360]]}]},
    {"name": "Load", "length": 0.6, "wrap": "once",
     "tracks": [{"path": "", "rotation": [[0, 0, 0, 0], [0.3, 25, 0, 0], [0.6, 0, 0, 0]]}]},
    {"name": "OpenEmpty", "length": 0.6, "wrap": "once",
     "tracks": [{"path": "", "rotation": [[0, 0, 0, 0], [0.3, 15, 0, 0], [0.6, 0, 0, 0]]}]},
]

SOUNDS = ["klippKabel", "taBortPlanka", "safeDoordoorLocked", "safeDoorOpen", "vapenDoorOpen", "hitCam",
          "plockaUppObject", "plockaUppNyckel", "plockaUppCrossbow", "placeBattery", "pickUpTeddy", "placebrunnsvev",
          "placeMelon", "drarIspak", "meatPlate", "vind2Dooropen", "vind2Lockopen", "pickUpGascan", "skruva",
          "fillSeed", "itemDrop"]

# ---------------------------------------------------------------- building blocks


def box(name, pos, size, material, tag=None, comps=(), children=(), active=True, rotation=None, collider=True,
        trigger=False, layer=None):
    """A scaled unit box: collider and renderer."""
    c = []
    if collider:
        c.append({"type": "BoxCollider", "isTrigger": True} if trigger else {"type": "BoxCollider"})
    if material:
        c.append({"type": "MeshRenderer", "shape": "box", "materials": [material]})
    c += list(comps)
    o = {"name": name, "position": r4(pos), "scale": r4(size), "components": c}
    if tag:
        o["tag"] = tag
    if rotation:
        o["rotation"] = r4(rotation)
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    if layer is not None:
        o["layer"] = layer
    return o


def hinged(name, pos, size, material, tag=None, clips=(), comps=(), yaw=0, active=True, body=True):
    """A door or lid that a clip turns about its left edge: the object stands at the hinge, its
    collider and its model reach to the right. A frame carries the turn, so that the clip's
    angles are from rest."""
    leaf_comps = [{"type": "BoxCollider", "center": [0.5, 0, 0]}]
    if clips:
        leaf_comps.append({"type": "Animation", "clips": list(clips)})
    leaf_comps.append({"type": "AudioSource", "spatialBlend": 1})
    if body:
        leaf_comps.append({"type": "Rigidbody", "isKinematic": True, "useGravity": False})
    leaf_comps += list(comps)
    leaf = {"name": name, "scale": r4(size), "components": leaf_comps,
            "children": [{"name": "Model", "position": [0.5, 0, 0],
                          "components": [{"type": "MeshRenderer", "shape": "box", "materials": [material]}]}]}
    if tag:
        leaf["tag"] = tag
    frame = {"name": name + "Hinge", "position": r4(pos), "rotation": [0, yaw, 0], "children": [leaf]}
    if not active:
        frame["active"] = False
    return frame


def shell(name, pos, size, material, wall=0.05, yaw=0, open_side="-z", merge="CombineMesh", children=()):
    """A hollow box with one open side, merged into one mesh (and, for "CombineMesh", one mesh
    collider) when the house starts."""
    sx, sy, sz = size
    boards = []
    faces = {"-x": ([-sx / 2 + wall / 2, 0, 0], [wall, sy, sz]), "+x": ([sx / 2 - wall / 2, 0, 0], [wall, sy, sz]),
             "-y": ([0, -sy / 2 + wall / 2, 0], [sx, wall, sz]), "+y": ([0, sy / 2 - wall / 2, 0], [sx, wall, sz]),
             "-z": ([0, 0, -sz / 2 + wall / 2], [sx, sy, wall]), "+z": ([0, 0, sz / 2 - wall / 2], [sx, sy, wall])}
    for side, (p, s) in faces.items():
        if side == open_side:
            continue
        boards.append({"name": "Board" + side, "position": r4(p), "scale": r4(s),
                       "components": [{"type": "MeshFilter", "mesh": "box"}]})
    return {"name": name, "position": r4(pos), "rotation": [0, yaw, 0],
            "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer", "shape": "mesh", "materials": [material]},
                           {"type": merge}],
            "children": boards + list(children)}


def text(name, words, anchor, pos, size=(900, 50), font=26, active=False):
    return {"name": name, "layer": "UI", "active": active, "components": [
        {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "pivot": [0.5, 0.5],
         "anchoredPosition": pos, "sizeDelta": list(size)},
        {"type": "Text", "text": words, "fontSize": font, "alignment": "middleCenter", "color": [1, 1, 1, 1]}]}


def button(name, picture, anchor, pos, size, comps=(), active=False, on_click=None):
    """A HUD button with its icon (scripts/art/gen_hud.py draws them)."""
    b = {"type": "Button"}
    if on_click:
        b["onClick"] = on_click
    return {"name": name, "layer": "UI", "active": active, "components": [
        {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "pivot": [0.5, 0.5],
         "anchoredPosition": pos, "sizeDelta": [size, size]},
        {"type": "Image", "sprite": picture, "color": [1, 1, 1, 1]}, b] + list(comps)}


# ---------------------------------------------------------------- the items

PLACED = []  # (name, base point, size) of every item put on a surface of the house

class Item:
    def __init__(self, tag, name, held, copy, name_text, words, size, material, shape="box"):
        self.tag, self.name, self.held, self.copy = tag, name, held, copy
        self.name_text, self.words, self.size, self.material, self.shape = name_text, words, size, material, shape

    def body(self, name, pos, drop=False, yaw=0, active=True, check=True):
        """The loose item: on a surface in the house, or (drop) the template a drop copies, which
        makes a noise where it lands."""
        x, y, z = pos
        if not drop and check:
            PLACED.append((name, list(pos), self.size))
        comps = [{"type": "BoxCollider"}, {"type": "MeshRenderer", "shape": self.shape, "materials": [self.material]}]
        o = {"name": name, "tag": self.tag, "position": r4([x, y + self.size[1] / 2, z]), "scale": r4(self.size),
             "components": comps}
        if yaw:
            o["rotation"] = [0, yaw, 0]
        if drop:
            comps.insert(0, {"type": "Rigidbody", "mass": 0.8, "angularDrag": 0.3})
            o.pop("position")
            o["children"] = [{"name": "Fall", "scale": [1.2, 1.2, 1.2], "components": [
                {"type": "BoxCollider", "isTrigger": True}, {"type": "AudioSource", "spatialBlend": 1},
                {"type": "HandObjectFalls", "spawnObject": MARKER, "ParentObject": ".", "ObjectLjud": "itemDrop"}]}]
        if not active:
            o["active"] = False
        return o


# tag, object name, held model field, template field, name text field, its words, size, material
ITEMS = [
    Item("avbitare", "Pliers", "avbitare", "newAvbitare", "AvbitarTongText", "Pliers", [0.22, 0.05, 0.08], "itemRed"),
    Item("hammer", "Hammer", "hammare", "newHammare", "hammerText", "Hammer", [0.32, 0.06, 0.12], "itemWood"),
    Item("vas", "Vase", "vas", "newvas", None, None, [0.16, 0.3, 0.16], "itemBlue", "capsule"),
    Item("vas2", "Vase2", "vas2", "newvas2", None, None, [0.14, 0.26, 0.14], "itemGreen", "capsule"),
    Item("safekey", "SafeKey", "safeKey", "newsafeKey", "safeKeyText", "Key to the safe", [0.12, 0.02, 0.05],
         "itemSteel"),
    Item("exitkey", "ExitKey", "exitKey", "newexitKey", "HusnyckelText", "Key to the front door", [0.14, 0.02, 0.05],
         "itemBrass"),
    Item("hanglockkey", "HangLockKey", "hanglockKey", "newhanglockKey", "hangLockKeyText", "Key to a padlock",
         [0.1, 0.02, 0.04], "itemBrass"),
    Item("dpadlockCode", "PadlockCode", "padlockCode", "newpadlockCode", "padlockCodeText", "A code on a note",
         [0.15, 0.01, 0.1], "itemPaper"),
    Item("armborst", "Crossbow", "armborst", "newarmborst", "CrossbowText", "Crossbow", [0.5, 0.1, 0.45], "itemBlack"),
    Item("arrow", "Arrow", "arrowArmborst", "newArrow", "TranquilizerDartText", "Tranquilizer dart",
         [0.04, 0.04, 0.4], "itemYellow"),
    Item("weaponkey", "WeaponKey", "weaponKey", "newweaponKey", "weaponKeyText", "Key to the weapon cabinet",
         [0.12, 0.02, 0.05], "itemBlack"),
    Item("screwdriver", "Screwdriver", "screwdriver", "newscrewdriver", "screwdriverText", "Screwdriver",
         [0.24, 0.04, 0.04], "itemYellow"),
    Item("plankawalk", "Plank", "planka", "newplanka", "plankText", "Plank", [1.6, 0.05, 0.2], "itemWood"),
    Item("battery", "Battery", "battery", "newbattery", "batteryText", "Battery", [0.1, 0.16, 0.1], "itemOrange"),
    Item("tb1", "PicturePiece1", "tb1", "newtb1", "tavelbitText", "Piece of a picture", [0.25, 0.02, 0.25],
         "itemPicture"),
    Item("tb2", "PicturePiece2", "tb2", "newtb2", "tavelbitText", "Piece of a picture", [0.25, 0.02, 0.25],
         "itemPicture"),
    Item("tb3", "PicturePiece3", "tb3", "newtb3", "tavelbitText", "Piece of a picture", [0.25, 0.02, 0.25],
         "itemPicture"),
    Item("tb4", "PicturePiece4", "tb4", "newtb4", "tavelbitText", "Piece of a picture", [0.25, 0.02, 0.25],
         "itemPicture"),
    Item("playhousekey", "PlayhouseKey", "playhouseKey", "newplayhouseKey", "playhouseKeyText",
         "Key to the playhouse", [0.1, 0.02, 0.04], "itemGreen"),
    Item("melon", "Melon", "melon", "newmelon", "melonText", "Melon", [0.3, 0.24, 0.24], "itemGreen", "sphere"),
    Item("teddy", "Teddy", "teddy", "newteddy", "teddyText", "Teddy bear", [0.3, 0.4, 0.25], "teddyFur"),
    Item("kugg1", "Cogwheel1", "kugg1", "newkugg1", "cogwheelText", "Cogwheel", [0.2, 0.04, 0.2], "itemSteel",
         "sphere"),
    Item("kugg2", "Cogwheel2", "kugg2", "newkugg2", "cogwheelText", "Cogwheel", [0.26, 0.04, 0.26], "itemBrass",
         "sphere"),
    Item("message", "Note", "message", "newmessage", None, None, [0.15, 0.01, 0.2], "itemPaper"),
    Item("brunnsvevpickup", "WinchHandle", "brunnsvev", "newbrunnsvev", "winchhandleText", "Winch handle",
         [0.35, 0.05, 0.05], "itemSteel"),
    Item("shotgun", "Shotgun", "oldShotgun", "newoldShotgun", "ShotgunText", "Shotgun", [0.9, 0.1, 0.12],
         "itemBlack"),
    Item("ammo", "Shell", "ammo", None, "AmmoText", "Shotgun shell", [0.05, 0.05, 0.1], "itemRed"),
    Item("shotgunp1", "ShotgunPart1", "gunDel1", "newgunDel1", "PartOfShotgunText", "Part of a shotgun",
         [0.4, 0.06, 0.1], "itemBlack"),
    Item("shotgunp2", "ShotgunPart2", "gunDel2", "newgunDel2", "PartOfShotgunText", "Part of a shotgun",
         [0.35, 0.08, 0.08], "itemBlack"),
    Item("shotgunp3", "ShotgunPart3", "gunDel3", "newgunDel3", "PartOfShotgunText", "Part of a shotgun",
         [0.3, 0.1, 0.06], "itemWood"),
    Item("carkey", "CarKey", "carKey", "newcarKey", "carKeyText", "Car key", [0.1, 0.02, 0.04], "itemBlack"),
    Item("topplock", "CylinderHead", "topplock", "newtopplock", "EnginePartText", "Cylinder head",
         [0.45, 0.12, 0.25], "carEngine"),
    Item("carbattery", "CarBattery", "carbattery", "newcarbattery", "CarBatteryText", "Car battery",
         [0.3, 0.2, 0.18], "itemBlack"),
    Item("gascan", "GasCan", "gascan", "newgascan", "GasolineCanText", "Can of petrol", [0.3, 0.4, 0.15], "itemRed"),
    Item("wrench", "Wrench", "wrench", "newwrench", "WrenchText", "Wrench", [0.28, 0.03, 0.06], "itemSteel"),
    Item("sparkplug", "SparkPlug", "sparkplug", "newsparkplug", "SparkPlugText", "Spark plug", [0.04, 0.1, 0.04],
         "itemWhite"),
    Item("meat", "Meat", "meat", "newmeat", "MeatText", "A piece of meat", [0.2, 0.06, 0.14], "itemRed"),
    Item("specialkey", "AtticKey", "specialkey", "newspecialkey", "specialKeyText", "Key to the attic cupboard",
         [0.12, 0.02, 0.05], "itemSteel"),
    Item("book", "Book", "book", "newbook", "bookText", "Book", [0.22, 0.06, 0.3], "itemRed"),
    Item("pepperspray", "PepperSpray", "pepperspray", "newpepperspray", "peppersprayText", "Pepper spray",
         [0.05, 0.16, 0.05], "itemOrange"),
    Item("remotecontrol", "RemoteControl", "remote", "newremote", "RemoteControlText", "Remote control",
         [0.08, 0.03, 0.18], "itemBlack"),
    Item("birdseed", "BirdSeed", "birdSeed", "newbirdSeed", "BirdSeedText", "Bird seed", [0.16, 0.2, 0.1],
         "itemPaper"),
    Item("freezetrap", "FreezeTrap", "freezeTrap", "newfreezeTrap", "freezeTrapText", "Freeze trap",
         [0.4, 0.1, 0.4], "itemBlue"),
]
BY_TAG = {i.tag: i for i in ITEMS}
assert len(ITEMS) == 43

# What the failed uses say.
MESSAGES = {
    "NeedShotgunText": "I need a shotgun for this.", "NeedhangLockKeyText": "It's locked with a padlock.",
    "NeedpadlockCodeText": "I need the code for this lock.", "NeedhammerText": "I need a hammer.",
    "NeedsafeKeyText": "I need the key to the safe.", "NeedAvbitarTongText": "I need something to cut this with.",
    "NeedHusnyckelText": "The front door is locked.", "NeedCrossbowText": "I need a crossbow for this.",
    "NeedweaponKeyText": "The weapon cabinet is locked.", "NeedscrewdriverText": "I need a screwdriver.",
    "NeedbatteryText": "There is no battery in the lock.", "NeedplayhouseKeyText": "The playhouse is locked.",
    "cutThingsHereText": "Something could be cut here.", "NeedWinchhandleText": "The winch has no handle.",
    "NeedFindSwitchText": "I have to find the switch for the motor.",
    "missinTavelbitarText": "Pieces of the picture are missing.", "NeedcarKeyText": "I need the car key.",
    "NeedCarBatteryText": "The car has no battery.", "NeedSparkPlugText": "A spark plug is missing.",
    "emptyPlateText": "An empty plate.", "emptyBowlText": "An empty bowl.",
    "NeedEnginePartText": "A part of the engine is missing.", "NeedWrenchText": "I need a wrench.",
    "NeedGasolineText": "The tank is empty.", "NeedSpecialKeyText": "The cupboard is locked.",
    "NeedRemoteControlText": "It is opened from a distance.", "CantopenDoorYetText": "I can't open the door yet.",
    "SomethingMissingHereText": "Something is missing here.", "somethingInsideMelonText": "Something is inside.",
    "ShotgunLoadedText": "The shotgun is already loaded.", "MaybePutSomethingHereText": "Maybe something goes here.",
    "MaybeUsePlanksText": "Maybe I could lay a plank across.",
}
RAY_LACKS = ("NeedcarKeyText", "CantopenDoorYetText", "MaybeUsePlanksText")
NAME_TEXTS = ["hangLockKeyText", "padlockCodeText", "hammerText", "safeKeyText", "AvbitarTongText",
              "HusnyckelText", "CrossbowText", "TranquilizerDartText", "weaponKeyText", "screwdriverText",
              "plankText", "batteryText", "tavelbitText", "playhouseKeyText", "melonText", "teddyText",
              "cogwheelText", "winchhandleText", "PartOfShotgunText", "ShotgunText", "AmmoText", "carKeyText",
              "EnginePartText", "SparkPlugText", "GasolineCanText", "CarBatteryText", "WrenchText", "MeatText",
              "specialKeyText", "bookText", "peppersprayText", "RemoteControlText", "BirdSeedText",
              "freezeTrapText"]
NAME_WORDS = {i.name_text: i.words for i in ITEMS if i.name_text}


def name_path(field):
    return "HUD/ItemTexts/" + field


def message_path(field):
    return "HUD/MessageTexts/" + field


# ---------------------------------------------------------------- where the items lie

# The surfaces of layout.json that items stand on (their tops).
LIVING_TABLE, SOFA, KITCHEN_COUNTER, KITCHEN_TABLE, HALL_CABINET = 0.5, 0.8, 0.9, 0.75, 1.8
SINK, WORKBENCH, BED, VITRIN, CELLAR_SHELF, BOILER, CHEST = 0.9, 0.9, 4.1, 5.3, -1.5, -1.5, 7.8
GROUND, UPPER, CELLAR, ATTIC = 0.0, 3.5, -3.5, 7.0

# Items at one place in every game; clear of the loose props of props.json (checked below).
FIXED = {
    "vas": [9.7, HALL_CABINET, 5.05], "vas2": [15.2, BED, 0.8], "melon": [10.6, KITCHEN_COUNTER, 0.6],
    "message": [12.3, KITCHEN_TABLE, 4.2], "brunnsvevpickup": [22.6, GROUND, 4.75],
    "ammo": [14.3, BOILER, 0.8], "shotgunp1": [1.25, CHEST, 1.7], "shotgunp2": [1.5, CELLAR, 9.0],
    "shotgunp3": [12.0, UPPER, 1.0], "topplock": [12.5, CELLAR, 2.0], "carbattery": [22.3, GROUND, 3.0],
    "wrench": [21.8, GROUND, 1.5], "meat": [14.2, KITCHEN_COUNTER, 0.6],
    "book": [0.85, SOFA, 3.6], "pepperspray": [3.1, SINK, 11.55], "remotecontrol": [0.85, SOFA, 1.5],
    "birdseed": [16.6, GROUND, 6.6], "freezetrap": [14.0, CELLAR, 8.0], "plankawalk": [19.5, GROUND, 7.6],
}
# The ten items each item layout puts somewhere else, in the order its places take them.
LAYOUT_ITEMS = ["hammer", "avbitare", "hanglockkey", "safekey", "weaponkey", "screwdriver", "specialkey",
                "playhousekey", "kugg1", "kugg2"]
# Where each place of each layout lies (days.json names the places; they are moved here, onto
# surfaces the player reaches and clear of the props).
LAYOUT_SPOTS = {
    1: [[0.85, SOFA, 2.6], [13.0, KITCHEN_TABLE, 3.15], [1.15, 0.6, 10.9], [1.6, BED, 1.0], [14.3, BED, 1.8],
        [3.0, CELLAR, 9.5], [5.5, ATTIC, 2.0], [11.0, GROUND, 5.5]],
    2: [[14.0, GROUND, 5.0], [2.0, GROUND, 8.5], [13.0, UPPER, 2.5], [2.5, UPPER, 10.0], [12.5, CELLAR, 3.5],
        [4.0, ATTIC, 4.0]],
    3: [[0.85, SOFA, 2.4], [4.5, GROUND, 1.5], [1.0, BED, 1.6], [3.0, UPPER, 3.5], [13.0, CELLAR, 4.0],
        [7.0, ATTIC, 5.5]],
    4: [[13.0, KITCHEN_TABLE, 3.15], [7.0, GROUND, 5.5], [3.5, UPPER, 4.5], [14.5, UPPER, 7.5], [3.0, CELLAR, 9.0],
        [14.5, CELLAR, 3.0], [4.5, ATTIC, 4.5]],
    5: [[0.85, SOFA, 2.6], [11.0, GROUND, 5.5], [14.3, BED, 1.8], [2.5, UPPER, 10.0], [14.0, CELLAR, 4.5],
        [3.0, ATTIC, 6.0], [17.5, GROUND, 2.0]],
}
LAYOUT_SIZES = [len(LAYOUT_SPOTS[n]) for n in range(1, 6)]
assert LAYOUT_SIZES == [8, 6, 6, 7, 7]
# Random places: the can (four), the car key (three), the crowbar, a prop (three).
DUNK_PLACES = [[17.0, GROUND, 1.2], [12.0, CELLAR, 1.0], [0.5, GROUND, 0.45], [8.5, ATTIC, 6.0]]
KEY_PLACES = [[2.3, SINK, 11.55], [0.8, BED, 2.4], [15.2, BOILER, 1.8]]
KOFOT_PLACES = [[21.0, GROUND, 1.0], [15.5, CELLAR, 6.0], [2.5, ATTIC, 5.5]]
# The front door's extra locks show one code note and one battery, by the stored layout number.
NOTE_PLACES = [[13.8, KITCHEN_TABLE, 4.2], [1.8, BED, 0.8], [11.8, CELLAR, 3.0], [6.5, ATTIC, 7.5],
               [9.5, HALL_CABINET, 5.1]]
BATTERY_PLACES = [[4.5, GROUND, 6.5], [14.2, BED, 2.6], [11.8, CELLAR, 6.5], [6.0, ATTIC, 2.0], [20.0, GROUND, 7.6]]


def layout_items(n):
    """The items of layout n on its places: a rotation of the list, two to a place where there
    are fewer places than items."""
    items = LAYOUT_ITEMS[(n - 1) * 2:] + LAYOUT_ITEMS[:(n - 1) * 2]
    places = [[] for _ in range(LAYOUT_SIZES[n - 1])]
    for i, tag in enumerate(items):
        places[i % len(places)].append(tag)
    return places


def group_at(tags, surface, prefix=""):
    """Items standing side by side on one surface, around its point."""
    out = []
    for k, tag in enumerate(tags):
        dx = (k - (len(tags) - 1) / 2) * 0.35
        x, y, z = surface
        out.append(BY_TAG[tag].body(prefix + BY_TAG[tag].name, [x + dx, y, z]))
    return out


def local(points, origin):
    return [[p[i] - origin[i] for i in range(3)] for p in points]


# ---------------------------------------------------------------- the scene

extend = []
objects = []
templates = []
ray = {"type": "PickUp"}
inv = {"type": "InventoryController"}


def wire_both(field, path):
    ray[field] = path
    inv[field] = path


def player_parts():
    # The ray on its own object under the view, so that the freeze can switch it off alone.
    extend.append({"path": VIEW, "children": [
        {"name": "PickUpRay", "components": [{"type": "AudioSource", "volume": 0.9}, ray]}]})
    # The hand follows the view exactly and turns after it smoothly; the models it holds are
    # shown one at a time.
    hand = []
    for i in ITEMS:
        if i.tag == "arrow":
            continue
        kids = []
        comps = [{"type": "MeshRenderer", "shape": i.shape, "materials": [i.material]}]
        if i.tag == "armborst":
            kids = [box("Arrow", [0, 0.6, 0.1], [0.08, 0.4, 0.9], "itemYellow", collider=False, active=False),
                    box("Loaded", [0, 1.2, 0], [1.1, 0.4, 0.3], "itemYellow", collider=False, active=False),
                    box("Unloaded", [0, 1.2, 0], [1.1, 0.4, 0.3], "itemBlack", collider=False)]
        if i.tag == "shotgun":
            comps.append({"type": "Animation", "clips": ["Load", "OpenEmpty"]})
            kids = [box("Shell", [0.2, 0.8, 0.4], [0.06, 0.5, 0.5], "itemRed", collider=False, active=False)]
        if i.tag == "pepperspray":
            kids = [{"name": "Spray", "position": [0, 0.6, 0], "active": False,
                     "components": [{"type": "ParticleSystem", "emission": False, "rate": 40, "speed": 4,
                                     "lifetime": 0.6, "spread": 12}]}]
        if i.tag == "ammo":
            continue
        o = {"name": i.name, "position": [0.36, -0.36, 0.75], "rotation": [0, -15, 0], "scale": r4(i.size),
             "active": False, "components": comps}
        if kids:
            o["children"] = kids
        hand.append(o)
    hand.append({"name": "ArrowRay", "active": False})
    hand.append({"name": "ShootRay", "active": False})
    extend.append({"path": "Player", "children": [
        {"name": "Hand", "position": [0, 2.166, 0],
         "components": [{"type": "handObjectMoves", "goFollow": VIEW, "speed": 3}], "children": hand},
        {"name": "DropPoint", "position": [0, 1.3, 0.8]},
        {"name": "DropPointFreezeTrap", "position": [0, 0.25, 0.9]}]})
    for i in ITEMS:
        held = HAND + "/" + i.name
        if i.tag == "arrow":
            ray["arrowArmborst"] = HAND + "/Crossbow/Arrow"
        elif i.tag == "ammo":
            ray["ammo"] = HAND + "/Shotgun/Shell"
        else:
            wire_both(i.held, held)
        if i.copy:
            inv[i.copy] = "@" + i.name + "Drop"
    ray["Armborstladdad"] = HAND + "/Crossbow/Loaded"
    ray["ArmborstOladdad"] = HAND + "/Crossbow/Unloaded"
    ray["oldShotgunAnim"] = HAND + "/Shotgun"
    ray["sprayParticle"] = HAND + "/PepperSpray/Spray"
    wire_both("shootArrowRay", HAND + "/ArrowRay")
    wire_both("shootRay", HAND + "/ShootRay")
    ray["newArrow"] = inv["newArrow"] = "@ArrowDrop"
    inv["newteddy"] = "@Teddy"
    for i in ITEMS:
        if i.copy and i.tag != "teddy":
            templates.append(i.body(i.name + "Drop", [0, 0, 0], drop=True))


def hud():
    right = [1, 0]
    kids = [
        button("PickUpButton", "pickUp", right, [-250, 420], 120, active=False,
               comps=[{"type": "SeeObjects", "handHolder": RAY}],
               on_click=[{"object": "HUD/PickUpButton", "component": "SeeObjects", "method": "PickUpButton"}]),
        {"name": "MittenRing", "layer": "UI", "active": False, "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
             "anchoredPosition": [0, 0], "sizeDelta": [48, 48]},
            {"type": "Image", "sprite": "itemRing", "color": [1, 1, 1, 0.8], "raycastTarget": False}]},
        {"name": "DropButtonHolder", "layer": "UI", "children": [
            button("DropObjectButton", "drop", right, [-390, 420], 110,
                   comps=[{"type": "dropObjects", "gameController": GC,
                           "btn1": "HUD/DropButtonHolder/DropObjectButton"}])]},
        {"name": "ShootButtonHolder", "layer": "UI", "children": [
            button("ShootButton", "shoot", right, [-250, 560], 120),
            button("ArrowButton", "shoot", right, [-250, 560], 120)]},
        button("PlaceObjectButton", "placePlank", [0.5, 0], [0, 320], 140,
               comps=[{"type": "placePlankaHole", "gameController": GC, "btn1": "HUD/PlaceObjectButton"}]),
        {"name": "ItemTexts", "layer": "UI", "children": [
            text(f, NAME_WORDS.get(f, "Cogwheel"), [0.5, 0.5], [0, -70], (700, 40), 24) for f in NAME_TEXTS] +
            [text("emptyBowlText", MESSAGES["emptyBowlText"], [0.5, 0.5], [0, -70], (700, 40), 24)]},
        {"name": "MessageTexts", "layer": "UI", "children": [
            text(f, w, [0.5, 0.7], [0, 0]) for f, w in MESSAGES.items() if f != "emptyBowlText"]},
    ]
    extend.append({"path": "HUD", "children": kids})
    extend.append({"path": "HUD/RemoteAndSpray", "children": [
        button("SprayButton", "spray", right, [-390, 560], 110,
               comps=[{"type": "sprayPepper", "spray": HAND + "/PepperSpray/Spray", "soundHolder": "SpraySound",
                       "btn1": "HUD/RemoteAndSpray/SprayButton"}]),
        button("UseRemoteButton", "remote", right, [-530, 560], 110)]})
    objects.append({"name": "SpraySound", "active": False, "components": [
        {"type": "AudioSource", "spatialBlend": 0}]})
    wire_both("mittenRing", "HUD/MittenRing")
    wire_both("pickUpButton", "HUD/PickUpButton")
    wire_both("dropObjectButton", "HUD/DropButtonHolder/DropObjectButton")
    wire_both("arrowButton", "HUD/ShootButtonHolder/ArrowButton")
    wire_both("shootButton", "HUD/ShootButtonHolder/ShootButton")
    wire_both("sprayButton", "HUD/RemoteAndSpray/SprayButton")
    wire_both("useRemoteButton", "HUD/RemoteAndSpray/UseRemoteButton")
    inv["placeObjectButton"] = "HUD/PlaceObjectButton"
    for f in NAME_TEXTS:
        wire_both(f, name_path(f))
    wire_both("emptyBowlText", name_path("emptyBowlText"))
    for f in MESSAGES:
        if f == "emptyBowlText":
            continue
        inv[f] = message_path(f)
        if f not in RAY_LACKS:
            ray[f] = message_path(f)


def days_positions():
    """Where days.json puts the layout places, the piece places and the teddy's home."""
    with open(os.path.join(ROOT, "scenes", "Scene", "days.json")) as f:
        days = json.load(f)
    out = {}

    def walk(o, path):
        p = path + "/" + o["name"] if path else o["name"]
        if "position" in o:
            out[p] = o["position"]
        for c in o.get("children", []):
            walk(c, p)
    for o in days["objects"]:
        walk(o, "")
    return out


def placements():
    where = days_positions()
    # The item layouts: their places hold their items, under the place's own object.
    for n in range(1, 6):
        for k, tags in enumerate(layout_items(n), start=1):
            surface = LAYOUT_SPOTS[n][k - 1]
            kids = group_at(tags, surface)
            for kid in kids:
                kid["position"] = r4([kid["position"][i] - surface[i] for i in range(3)])
            extend.append({"path": f"ItemLayouts/Layout{n}/Layout{n}Item{k}",
                           "modify": [{"type": "Transform", "position": r4(surface)}], "children": kids})
    # The piece of the picture that the set-up puts at one of three places; the first place, in
    # the display cabinet's solid body in days.json, moves to its top.
    piece_places = {1: [0.55, VITRIN, 8.0], 2: [13.0, CELLAR, 10.5], 3: [14.0, ATTIC, 10.0]}
    for n, surface in piece_places.items():
        path = f"PiecePlaces/PiecePlace{n}"
        entry = {"path": path}
        origin = where[path]
        if n == 1:
            origin = surface
            entry["modify"] = [{"type": "Transform", "position": r4(origin)}]
        kid = BY_TAG["tb1"].body("PicturePiece1", surface)
        kid["position"] = r4([kid["position"][i] - origin[i] for i in range(3)])
        entry["children"] = [kid]
        extend.append(entry)
    extend.append({"path": "PiecePlaces", "components": [{"type": "OrbGizmo"}]})

    loose = {"name": "Items", "children": [BY_TAG[t].body(BY_TAG[t].name, p) for t, p in FIXED.items()]}
    # The teddy lies at its home from the start, as the copy its return leaves there.
    home = where["TeddyHome"]
    loose["children"].append({"name": "Teddy", "template": "Teddy", "position": r4([home[0], BED + 0.2, home[2]]),
                              "rotation": [0, 180, 0]})
    objects.append(loose)

    def places(name, component, field, points, tag, item_name):
        holder = {"name": name, "components": [{"type": component}], "children": []}
        for k, p in enumerate(points, start=1):
            holder["children"].append({"name": f"{name}{k}", "active": False,
                                       "children": [BY_TAG[tag].body(item_name, p) if tag else
                                                    box("Crowbar", [p[0], p[1] + 0.03, p[2]], [0.6, 0.05, 0.06],
                                                        "itemSteel", rotation=[0, 30, 0])]})
            holder["components"][0][f"{field}{k}"] = f"{name}/{name}{k}"
        objects.append(holder)
    places("DunkPlace", "RandomDunkPlace", "dunkPlace", DUNK_PLACES, "gascan", "GasCan")
    places("KeyPlace", "RandomKeyPlace", "keyPlace", KEY_PLACES, "carkey", "CarKey")
    places("KofotPlace", "RandomKofotPlace", "kofotPlace", KOFOT_PLACES, None, None)

    # The front door's code notes and batteries, switched on by its extra locks' set-up.
    notes = {"name": "PadlockCodes", "children": []}
    batteries = {"name": "Batteries", "children": []}
    for k, p in enumerate(NOTE_PLACES, start=1):
        o = BY_TAG["dpadlockCode"].body(f"PadlockCodePL{k}", p, active=False)
        notes["children"].append(o)
    for k, p in enumerate(BATTERY_PLACES, start=1):
        batteries["children"].append(BY_TAG["battery"].body(f"Battery{k}", p, active=False))
    objects.append(notes)
    objects.append(batteries)


# ---------------------------------------------------------------- where items are used

def plank_nailed(name, pos, length, tilt, tag, path):
    """A plank nailed across something: a kinematic body with a hinge at its left end, and the
    trigger that makes its noise when it hits the floor."""
    return box(name, pos, [length, 0.16, 0.05], "itemWood", tag=tag, rotation=[0, 0, tilt], comps=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 2},
        {"type": "HingeJoint", "anchor": [-0.45, 0, 0], "axis": [0, 0, 1]}],
        children=[{"name": "Fall", "scale": [1.1, 1.4, 2.0], "components": [
            {"type": "BoxCollider", "isTrigger": True}, {"type": "AudioSource", "spatialBlend": 1},
            {"type": "PlanksMakesSound", "spawnObject": MARKER, "ParentObject": path, "ObjectLjud": "plankFall"}]}])


def lock(name, pos, tag, clip=None, size=(0.1, 0.14, 0.06), active=True):
    comps = [{"type": "Rigidbody", "isKinematic": True, "mass": 0.5}, {"type": "AudioSource", "spatialBlend": 1}]
    if clip:
        comps.append({"type": "Animation", "clips": [clip] if isinstance(clip, str) else list(clip)})
    return box(name, pos, list(size), "lockMetal", tag=tag, comps=comps, active=active)


def marker(name, pos, size, material="itemSteel", active=False):
    """A model shown once something is in place, with nothing the rays hit."""
    return box(name, pos, size, material, collider=False, active=active)


def targets():
    t = {"name": "Targets", "children": []}
    add = t["children"].append
    # ---- the front door: two lamps and their cables, two planks, the hanging lock and its bar,
    # and the extra locks that the set-up of the difficulty puts on.
    extend.append({"path": "House/GroundFloor/FrontDoor", "components": [
        {"type": "BoxCollider", "size": [1.0, 3.3, 0.08], "center": [0, 1.65, 0]},
        {"type": "NavMeshObstacle", "shape": "box", "size": [1.2, 3.3, 0.8], "center": [0, 1.65, -0.3], "carving": True}],
        "children": [marker("Leaf", [0, 1.65, 0], [1.0, 3.3, 0.08], "cabinetWood", active=True)]})
    front = {"name": "FrontDoorLocks", "children": [
        box("LampaDoor1", [7.2, 3.0, 0.14], [0.15, 0.15, 0.1], "lampRed", collider=False),
        box("LampaDoor2", [8.8, 3.0, 0.14], [0.15, 0.15, 0.1], "lampRed", collider=False),
        box("BlueCable", [7.05, 2.2, 0.13], [0.04, 1.4, 0.04], "cableBlue", tag="bluekabel"),
        marker("BlueCableCut", [7.05, 2.75, 0.13], [0.04, 0.4, 0.04], "cableBlue"),
        plank_nailed("Planka1", [8.0, 1.05, 0.14], 1.5, 10, "planka", "Targets/FrontDoorLocks/Planka1"),
        plank_nailed("Planka2", [8.0, 2.35, 0.14], 1.5, -10, "planka", "Targets/FrontDoorLocks/Planka2"),
        box("Bom", [8.0, 1.7, 0.07], [1.16, 0.1, 0.04], "lockMetal",
            comps=[{"type": "Rigidbody", "isKinematic": True, "mass": 3}]),
        lock("HangLock", [8.55, 1.62, 0.205], "hanglock"),
        {"name": "ExtraLock", "active": False, "children": [
            lock("Dpadlock", [7.7, 1.3, 0.17], "dpadlock"),
            box("DdoorLock", [7.7, 1.46, 0.13], [0.12, 0.04, 0.03], "lockMetal", collider=False,
                comps=[{"type": "Animation", "clips": ["DlockAnim"]}])]},
        {"name": "ExtraLockHard", "active": False, "children": [
            box("BatteryHolder", [8.3, 1.0, 0.16], [0.18, 0.22, 0.08], "lockMetal", tag="batteryholder",
                comps=[{"type": "Animation", "clips": ["BatteryLockOpen"]}]),
            box("BatterySpak", [8.45, 1.0, 0.18], [0.03, 0.14, 0.03], "itemRed", collider=False,
                comps=[{"type": "Animation", "clips": ["BattSpakOK", "BattSpakNotOK"]}]),
            marker("BatteryOnPlace", [8.3, 1.0, 0.21], [0.08, 0.14, 0.04], "itemOrange")]},
        {"name": "ExtraLockExtreme", "active": False, "children": [
            box("LeverLock", [7.3, 1.6, 0.18], [0.05, 0.3, 0.05], "itemRed", tag="spak",
                comps=[{"type": "Animation", "clips": ["Spak"]}]),
            marker("LeverLockOn", [7.6, 1.6, 0.13], [0.3, 0.06, 0.04], "lockMetal", active=True),
            marker("LeverLockOff", [7.45, 1.6, 0.13], [0.08, 0.06, 0.04], "lockMetal")]},
    ]}
    add(front)
    # ---- the second lamp's cable runs through the cellar; the attic's feeds a fan.
    add(box("BlueCableCellar", [12.3, -2.3, 0.13], [0.04, 1.2, 0.04], "cableBlue", tag="bluekabelcellar"))
    add(marker("BlueCableCellarCut", [12.3, -1.9, 0.13], [0.04, 0.4, 0.04], "cableBlue"))
    # The attic fan whose blades catch a finger stands on the attic's back wall (the use ray's piece
    # "UseRayPieces/Flakt" is its guard, which its collider is); cutting its cable stops it and
    # takes the guard away.
    add(box("Fan", [2.5, 8.3, 11.86], [0.6, 0.6, 0.04], "itemSteel", collider=False,
            comps=[{"type": "Animation", "clip": "FanSpinn", "clips": ["FanSpinn"], "playAutomatically": True}]))
    add(box("AtticCable", [2.9, 7.65, 11.87], [0.04, 1.3, 0.04], "cableBlue", tag="bluekabelvind"))
    add(marker("AtticCableCut", [2.9, 8.1, 11.87], [0.04, 0.4, 0.04], "cableBlue"))
    # ---- the attic's planks, which the hammer (or Hexla passing) knocks loose into planks to carry.
    for k, y in enumerate([7.7, 8.2, 8.7], start=1):
        name = "PlankaVind" + ("" if k == 1 else str(k))
        add(plank_nailed(name, [11.6, y, 11.86], 1.6, 0, "plankavind", "Targets/" + name))
    # ---- the garage port's padlock.
    add(lock("GaragePortLock", [20.8, 0.8, 0.58], "hanglockgarage"))
    # ---- the safe in the living room holds the front door's key; the weapon cabinet in the
    # boiler room the crossbow and a dart; the attic cupboard a piece of the picture.
    add(shell("Safe", [0.45, 0.5, 5.8], [0.7, 1.0, 0.8], "safeMetal", open_side="+x", children=[]))
    add(hinged("SafeDoor", [0.81, 0.5, 5.4], [0.8, 1.0, 0.05], "safeMetal", tag="safedoor",
               clips=["safeDoorOpen"], yaw=-90))
    add(BY_TAG["exitkey"].body("ExitKey", [0.45, 0.05, 5.8], check=False))
    add(shell("WeaponCabinet", [11.45, -2.5, 4.0], [0.6, 2.0, 1.2], "cabinetWood", open_side="+x"))
    add(hinged("WeaponCabinetDoor", [11.76, -2.5, 3.4], [1.2, 2.0, 0.05], "cabinetWood", tag="vapenskopdoor",
               clips=["VapenDoorOpen"], yaw=-90))
    add(BY_TAG["armborst"].body("Crossbow", [11.45, -3.45, 3.8], check=False))
    add(BY_TAG["arrow"].body("Arrow", [11.45, -3.45, 4.4], check=False))
    add(shell("AtticCupboard", [3.0, 7.6, 0.45], [1.0, 1.2, 0.7], "cabinetWood", open_side="+z"))
    add(hinged("AtticCupboardDoor", [2.5, 7.6, 0.81], [1.0, 1.2, 0.05], "cabinetWood", clips=["vind2DoorOpen"]))
    add(lock("AtticLock", [3.45, 7.6, 0.87], "vind2lock", "vind2LockOpen", size=(0.08, 0.12, 0.05)))
    add(marker("AtticKeyInLock", [3.45, 7.55, 0.91], [0.02, 0.06, 0.03], "itemSteel"))
    add(BY_TAG["tb4"].body("PicturePiece4", [3.0, 7.05, 0.45], check=False))
    # ---- the prison cell: its camera, bars and the springs of its door.
    cell = {"name": "Cell", "children": [
        box("SecurityCamera", [0.3, -1.3, 6.6], [0.2, 0.15, 0.3], "itemBlack", tag="camera"),
        marker("SecurityCameraBroken", [0.3, -1.45, 6.6], [0.25, 0.1, 0.3], "itemBlack"),
        box("CameraSeeTrigger", [2.5, -2.5, 3.5], [4.6, 2.0, 6.6], None, trigger=True),
        box("CellBars", [2.5, -1.85, 7.0], [1.0, 3.3, 0.05], None, comps=[]),
        {"name": "CellBarsColliders"},
    ]}
    cell["children"][3]["components"][0]["enabled"] = False
    for k, y in ((1, -2.6), (2, -1.6)):
        cell["children"].append(box(f"Sprint{k}", [2.0, y, 7.16], [0.06, 0.2, 0.06], "itemSteel", tag=f"sprint{k}",
                                    comps=[{"type": "Rigidbody", "isKinematic": True, "mass": 0.3},
                                           {"type": "Animation", "clips": ["sprintAnim"]},
                                           {"type": "sprintScript", "sparcle1": f"Targets/Cell/Sprint{k}/Sparkle{k}"}],
                                    children=[{"name": f"Sparkle{k}", "position": [0, 0, 1.2], "components": [
                                        {"type": "ParticleSystem", "rate": 3, "speed": 0.2, "lifetime": 0.6}]}]))
    add(cell)
    extend.append({"path": "House/Cellar/prisonDoor", "components": [
        {"type": "prisonDoorOpenClose", "sprint1": "Targets/Cell/Sprint1", "sprint2": "Targets/Cell/Sprint2",
         "sparcle1": "Targets/Cell/Sprint1/Sparkle1", "sparcle2": "Targets/Cell/Sprint2/Sparkle2",
         "galler": "Targets/Cell/CellBars", "gallerColliders": "Targets/Cell/CellBarsColliders",
         "camSeeTrigger": "Targets/Cell/CameraSeeTrigger", "hexla": "HexlaParent"}]})
    # ---- screw plates: one in the cellar, one outside the back wall.
    add(box("ScrewPlate", [13.5, -2.6, 11.88], [0.8, 0.8, 0.04], "itemSteel",
            comps=[{"type": "skruvplatta", "Screw1": "Targets/Screw1", "Screw2": "Targets/Screw2"}]))
    add(box("Screw1", [13.2, -2.3, 11.84], [0.05, 0.05, 0.04], "itemBrass", tag="screw1",
            comps=[{"type": "Animation", "clips": ["Screw1Open"]}]))
    add(box("Screw2", [13.8, -2.9, 11.84], [0.05, 0.05, 0.04], "itemBrass", tag="screw2",
            comps=[{"type": "Animation", "clips": ["Screw2Open"]}]))
    outside = {"type": "skruvplattaOutside"}
    add(box("OutsidePlate", [6.0, 0.8, 12.14], [0.8, 0.8, 0.04], "itemSteel", comps=[outside]))
    for k, (dx, dy) in enumerate([(-0.3, 0.3), (0.3, 0.3), (-0.3, -0.3), (0.3, -0.3)], start=1):
        add(box(f"ScrewOut{k}", [6.0 + dx, 0.8 + dy, 12.18], [0.05, 0.05, 0.04], "itemBrass", tag=f"screwout{k}",
                comps=[{"type": "Animation", "clips": ["ELscrew"]}]))
        outside[f"Screw{k}"] = f"Targets/ScrewOut{k}"
    # ---- the guillotine's block, the lock motor and the remote's lock in the cellar.
    add(box("GiljoBlock", [13.0, -3.2, 5.8], [0.8, 0.6, 0.6], "cabinetWood"))
    add(box("GiljoCutArea", [13.0, -2.85, 5.8], [0.6, 0.1, 0.4], "itemSteel", tag="giljocutarea"))
    add(marker("MelonInPlace", [13.0, -2.68, 5.8], [0.3, 0.24, 0.24], "itemGreen"))
    add(box("GiljotinTrigger", [13.0, -2.6, 5.8], [0.6, 0.3, 0.4], None, trigger=True,
            comps=[{"type": "giljotinTrigger", "melon": "Targets/MelonInPlace", "Hexla": "HexlaParent",
                    "spawnObject": MARKER}]))
    add(box("LockMotor", [15.88, -2.3, 5.0], [0.2, 0.3, 0.4], "carEngine", tag="lockmotor"))
    add(box("RemoteLock", [7.2, -2.0, 7.14], [0.2, 0.3, 0.08], "lockMetal", tag="remoteLock"))
    # ---- the shelf for a book and the wall it moves, at the west end of the upstairs corridor.
    add(box("BookPlace", [0.25, 4.6, 10.0], [0.4, 0.05, 0.5], "cabinetWood", tag="bookplace"))
    add(marker("BookInPlace", [0.25, 4.655, 10.0], [0.22, 0.06, 0.3], "itemRed"))
    add(box("SecretWall", [0.6, 5.0, 10.85], [0.05, 3.0, 1.1], "cabinetWood",
            comps=[{"type": "Animation", "clips": ["fakeWallMove"]},
                   {"type": "Rigidbody", "isKinematic": True, "useGravity": False}]))
    add(BY_TAG["tb3"].body("PicturePiece3", [0.3, UPPER, 11.0]))
    # ---- the car: its engine's head and bolts, battery and spark plug under the bonnet (which
    # rests on the body at 1.405 m), and the tank's filler on its side.
    def engine_part(name, x, z, size, material, tag=None, top=1.401, model=False, active=True):
        pos = [x, round(top - 0.015, 4), z]
        if model:
            return marker(name, pos, [size[0], 0.03, size[1]], material, active=active)
        return box(name, pos, [size[0], 0.03, size[1]], material, tag=tag)
    car = {"name": "CarParts", "children": [
        engine_part("TopplockPlace", 19.5, 3.5, [0.5, 0.3], "carEngine", tag="topplockPlace"),
        engine_part("CylinderHeadInPlace", 19.5, 3.5, [0.45, 0.25], "carEngine", top=1.402, model=True,
                    active=False),
        engine_part("CarBatteryPlace", 18.95, 3.3, [0.3, 0.2], "carEngine", tag="carbatteryPlace"),
        engine_part("CarBatteryInPlace", 18.95, 3.3, [0.3, 0.18], "itemBlack", top=1.402, model=True,
                    active=False),
        engine_part("SparkPlugPlace", 20.05, 3.3, [0.08, 0.08], "carEngine", tag="sparkplugPlace"),
        engine_part("SparkPlugInPlace", 20.05, 3.3, [0.04, 0.04], "itemWhite", top=1.402, model=True,
                    active=False),
        engine_part("SparkPlugCable", 20.05, 3.45, [0.02, 0.2], "itemBlack", top=1.402, model=True),
        box("FuelTank", [20.42, 0.8, 6.2], [0.04, 0.15, 0.15], "itemBlack", tag="fueltankPlace")]}
    # The bolts stand out of the head's place, so that the ray meets them first.
    for k, (x, z) in enumerate([(19.25, 3.38), (19.5, 3.38), (19.75, 3.38), (19.25, 3.62), (19.5, 3.62),
                                (19.75, 3.62)], start=1):
        car["children"].append(engine_part(f"HeadBolt{k}", x, z, [0.06, 0.06], "itemSteel", tag="topplocksskruv",
                                           top=1.404))
    add(car)
    # ---- the garage's table where the shotgun's three parts are put together; the shotgun and
    # its shells lie there once they are.
    table = [box("ShotgunTable", [22.5, 0.45, 3.9], [0.8, 0.9, 1.0], "cabinetWood")]
    for k, z in enumerate([3.55, 3.9, 4.25], start=1):
        i = BY_TAG[f"shotgunp{k}"]
        table.append(marker(f"ShotgunPart{k}Table", [22.5, 0.9 + i.size[1] / 2, z], i.size, i.material))
    table.append(BY_TAG["shotgun"].body("Shotgun", [22.5, 0.9, 3.9], active=False, check=False))
    table.append({"name": "MoreAmmo", "active": False, "children": [
        BY_TAG["ammo"].body(f"Shell{k}", [22.3 + 0.1 * k, 0.9, 4.3], check=False) for k in (1, 2)]})
    add({"name": "ShotgunAssembly", "children": table})
    # ---- the shelf of the crow's cage in the garage (the crow, its cage and bowl, and the spider
    # with its plate, are scripts/house/gen_creatures.py's).
    add(box("CrowShelf", [17.7, 0.45, 7.6], [0.8, 0.9, 0.6], "cabinetWood"))
    # ---- the playhouse in the yard: a padlock on its door, and on its east wall the hatch of the
    # two cogwheels.
    add(lock("PlayhousePadlock", [-4.55, 0.9, 13.91], "phpadlock"))
    add(shell("HatchBox", [-3.05, 0.6, 15.0], [0.6, 0.5, 0.6], "cabinetWood", open_side="+x"))
    add(hinged("PlayHouseLucka", [-2.74, 0.35, 14.7], [0.6, 0.5, 0.04], "cabinetWood", clips=["openToyLock"],
               yaw=-90))
    add(box("CogLock", [-3.34, 1.5, 15.8], [0.08, 0.3, 0.3], "itemSteel", tag="stortkugg"))
    add(marker("Cogwheel1InPlace", [-3.3, 1.5, 15.7], [0.02, 0.2, 0.2], "itemSteel"))
    add(marker("Cogwheel2InPlace", [-3.3, 1.5, 15.9], [0.02, 0.26, 0.26], "itemBrass"))
    add(BY_TAG["tb2"].body("PicturePiece2", [-3.05, 0.38, 15.0], check=False))
    # ---- the well's winch, where the crank goes.
    # The winch stands on the parapet's east side, clear of the shaft.
    add(box("WellWinch", [-2.2, 1.15, -6.0], [0.15, 0.15, 1.4], "itemWood", tag="brunn"))
    add(marker("WellCrankInPlace", [-2.2, 1.15, -5.2], [0.05, 0.35, 0.05], "itemSteel"))
    add({"name": "WellCrank", "position": [-2.2, 1.15, -6.0], "components": [
        {"type": "playerVevar", "rope": "Targets/WellRope", "winch": "Targets/WellWinch"}]})
    add(marker("WellRope", [-2.6, 0.9, -6.0], [0.03, 0.5, 0.03], "itemWood", active=True))
    objects.append(t)

    for k, v in {"avklipptKabel": "FrontDoorLocks/BlueCableCut", "avklipptKabelCellar": "BlueCableCellarCut",
                 "avklipptKabelVind": "AtticCableCut", "KabelVind": "AtticCable", "fan": "Fan",
                 "fanCollider": "/UseRayPieces/Flakt", "doorRayHolder": "/Player/Body/CameraShakeAnim/Main Camera/DoorRay",
                 "Bom": "FrontDoorLocks/Bom", "DdoorLock": "FrontDoorLocks/ExtraLock/DdoorLock",
                 "LampaDoor1": "FrontDoorLocks/LampaDoor1", "LampaDoor2": "FrontDoorLocks/LampaDoor2",
                 "secretWall": "SecretWall", "bookInPlace": "BookInPlace", "skruvPlatta": "ScrewPlate",
                 "skruvPlattaOutside": "OutsidePlate", "topplockInPlace": "CarParts/CylinderHeadInPlace",
                 "carbatteryInPlace": "CarParts/CarBatteryInPlace", "sparkPlugInPlace": "CarParts/SparkPlugInPlace",
                 "sparkPlugCable": "CarParts/SparkPlugCable", "spider": "/Spider",
                 "meatOnPlate": "/SpiderRoom/SpiderPlate/MeatOnPlate", "spiderTrigger": "/SpiderRoom/SpiderZoneStart", "specialkeyLock": "AtticLock",
                 "specialkeyDoor": "AtticCupboardDoorHinge/AtticCupboardDoor",
                 "specialkeyInPlace": "AtticKeyInLock", "kamera": "Cell/SecurityCamera",
                 "kameraBroken": "Cell/SecurityCameraBroken", "kameraSeeTrigger": "Cell/CameraSeeTrigger",
                 "galler": "Cell/CellBars", "gallerColliders": "Cell/CellBarsColliders",
                 "prisonDoor": "/House/Cellar/prisonDoor", "batteryOnPlace": "FrontDoorLocks/ExtraLockHard/BatteryOnPlace",
                 "batterySpak": "FrontDoorLocks/ExtraLockHard/BatterySpak", "playhouseDoor": "/Yard/Lekstuga/LekstugaDoor/Door",
                 "giljoCutArea": "GiljoCutArea", "melonInPlace": "MelonInPlace", "giljotin": "GiljotinTrigger",
                 "playHouseLucka": "PlayHouseLuckaHinge/PlayHouseLucka", "kugg1inPlace": "Cogwheel1InPlace",
                 "kugg2inPlace": "Cogwheel2InPlace", "brunnsvevInPlace": "WellCrankInPlace",
                 "brunnsvevsHolder": "WellCrank", "extremeLockOn": "FrontDoorLocks/ExtraLockExtreme/LeverLockOn",
                 "extremeLockOff": "FrontDoorLocks/ExtraLockExtreme/LeverLockOff", "crow": "/Crow"}.items():
        if v:
            ray[k] = v.lstrip("/") if v.startswith("/") else "Targets/" + v


# ---------------------------------------------------------------- small parts and wiring

def plank_bridge():
    """The place where a collapsed floor can be bridged with a plank, upstairs by the third
    bedroom."""
    objects.append({"name": "PlankBridge", "children": [
        box("PlankZone", [14.0, 4.5, 8.2], [2.2, 2.0, 2.0], None, trigger=True, comps=[
            {"type": "placePlanka", "gameController": GC, "highlightPlanka": "PlankBridge/HighlightPlanka",
             "PlaceButton": "HUD/PlaceObjectButton", "text": message_path("MaybeUsePlanksText")}]),
        marker("HighlightPlanka", [14.0, 3.56, 8.2], [1.6, 0.05, 0.2], "highlightPlank"),
        box("PlankaHole", [14.0, 3.53, 8.2], [1.6, 0.05, 0.2], "itemWood", active=False,
            comps=[{"type": "BoxCollider", "isTrigger": True, "size": [1.2, 20, 3]}, {"type": "plankaHitSpot"}])]})
    inv["highlightedPlanka"] = "PlankBridge/HighlightPlanka"
    inv["highlightedPlankaTrigger"] = "PlankBridge/PlankZone"
    inv["plankaHole"] = "PlankBridge/PlankaHole"


def frame_and_counters():
    # The picture frame hangs in the corridor behind the hall, its pieces in it once brought;
    # the zone before it takes the piece in hand.
    pieces = [marker(f"tb{k}Ram", [(-0.25 if k in (1, 3) else 0.25), (0.2 if k < 3 else -0.2), -0.6],
                     [0.45, 0.45, 0.5], "itemPicture") for k in range(1, 5)]
    extend.append({"path": "PictureFrame", "tag": "tavelbitar",
                   "modify": [{"type": "Transform", "position": [12.5, 1.6, 7.13]}],
                   "components": [{"type": "BoxCollider"}], "children": pieces})
    zone = {"type": "tavelbitTrigger", "gameController": GC, "dropObjectButton": "HUD/DropButtonHolder/DropObjectButton",
            "mittenRing": "HUD/MittenRing", "soundHolder": "SoundEffects"}
    for k in range(1, 5):
        zone[f"tb{k}Ram"] = f"PictureFrame/tb{k}Ram"
        zone[f"tb{k}Hand"] = f"{HAND}/PicturePiece{k}"
    objects.append(box("PictureFrameZone", [12.5, 1.0, 7.9], [1.8, 2.0, 1.4], None, trigger=True, comps=[zone]))
    # The plate-and-plank puzzle's icons and the counters, which nothing in the house feeds yet.
    extend.append({"path": "HUD", "children": [
        {"name": "PuzzleIcons", "layer": "UI", "active": False, "children": [
            {"name": n, "layer": "UI", "components": [
                {"type": "RectTransform", "anchorMin": [0.5, 0.9], "anchorMax": [0.5, 0.9], "pivot": [0.5, 0.5],
                 "sizeDelta": [60, 60]}, {"type": "Image", "color": c, "raycastTarget": False}]}
            for n, c in (("HandleIcon", [0.6, 0.5, 0.3, 1]), ("IronLumpIcon", [0.3, 0.3, 0.3, 1]),
                         ("CrowbarIcon", [0.7, 0.2, 0.2, 1]))]},
        {"name": "Counters", "layer": "UI", "active": False, "children": [
            text("KeyCounter", "0", [0.1, 0.9], [0, 0], (120, 40), 24, True),
            text("BookCounter", "0 / 8", [0.1, 0.85], [0, 0], (160, 40), 24, True)]},
        dict(text("AllBooksSign", "All the books are found.", [0.5, 0.8], [0, 0]),
             components=text("AllBooksSign", "All the books are found.", [0.5, 0.8], [0, 0])["components"] +
             [{"type": "TextInactivate"}])]})
    objects.append({"name": "PlankPuzzle", "components": [
        {"type": "haveObjects", "handleBild": "HUD/PuzzleIcons/HandleIcon", "ironKlumpBild": "HUD/PuzzleIcons/IronLumpIcon",
         "crowbarBild": "HUD/PuzzleIcons/CrowbarIcon"},
        {"type": "CountKeys", "keyCounterParent": "HUD/Counters/KeyCounter"},
        {"type": "CountBooks", "bookText": "HUD/Counters/BookCounter", "allaBooksSkylt": "HUD/AllBooksSign"}]})


def scene_helpers():
    objects.append({"name": "Helpers", "children": [
        # The front door's lamp brackets, drawn as one mesh.
        {"name": "LampBrackets", "position": [8.0, 2.88, 0.13], "components": [
            {"type": "MeshFilter"}, {"type": "MeshRenderer", "shape": "mesh", "materials": ["lockMetal"]},
            {"type": "CombineMesh2"}],
         "children": [{"name": "Bracket1", "position": [-0.8, 0, 0], "scale": [0.2, 0.04, 0.1],
                       "components": [{"type": "MeshFilter", "mesh": "box"}]},
                      {"name": "Bracket2", "position": [0.8, 0, 0], "scale": [0.2, 0.04, 0.1],
                       "components": [{"type": "MeshFilter", "mesh": "box"}]}]},
        # Dust that falls from the hall's ceiling as the day begins, and is gone a moment later.
        {"name": "HallDust", "position": [9.5, 3.2, 4.7], "rotation": [90, 0, 0], "components": [
            {"type": "ParticleSystem", "rate": 30, "speed": 0.5, "lifetime": 1.2, "spread": 30, "gravityModifier": 1,
             "collision": True},
            {"type": "destroyInSeconds"}, {"type": "particleCollider"}]},
        # The well's water sways and the boiler room's pipe runs.
        {"name": "WaterMover", "components": [
            {"type": "WaterMovement", "waterSurface": "Yard/Brunn/BrunnWater", "pipeWater": "Helpers/PipeWater"}]},
        box("PipeWater", [15.8, -2.0, 3.0], [0.06, 0.06, 2.0], "water", collider=False),
        {"name": "SceneAids", "components": [{"type": "turnOffFog"},
                                             {"type": "ReferenceSampleTansform", "t": "Helpers/SceneAids"}],
         "children": [
             {"name": "Reference1", "components": [{"type": "ReferenceSampleComponent1", "go": "Helpers/SceneAids"}]},
             {"name": "Reference2", "components": [
                 {"type": "ReferenceSampleComponent2", "go": "Helpers/SceneAids",
                  "ref1": "Helpers/SceneAids/Reference1"}]}]}]})
    # What falls through the floors is caught below the house and put back.
    objects.append(box("ResetFloor", [11.0, -12.0, 4.0], [38, 1, 32], None, tag="resetfloor"))


def controller():
    ray.update({"gameController": GC, "Hexla": "HexlaParent", "HexlaStartPos": "HexlaStartPos", "SeeRay": RAY,
                "dropPoint": "Player/DropPoint", "soundHolder": "SoundEffects"})
    for s in ["klippKabel", "taBortPlanka", "safeDoordoorLocked", "safeDoorOpen", "vapenDoorOpen", "hitCam",
              "plockaUppObject", "plockaUppNyckel", "plockaUppCrossbow", "placeBattery", "pickUpTeddy",
              "placebrunnsvev", "placeMelon", "drarIspak", "meatPlate", "vind2Dooropen", "vind2Lockopen",
              "pickUpGascan", "skruva", "fillSeed"]:
        ray[s] = s
    ray["doorLocked"] = "doorLocked"
    inv.update({"Hexla": "HexlaParent", "gameController": GC, "dropPoint": "Player/DropPoint",
                "dropPointFreezeTrap": "Player/DropPointFreezeTrap"})
    door = {"type": "CheckExitDoor", "Hexla": "HexlaParent", "player": "Player", "seeHolder": RAY,
            "soundHolder": "SoundEffects", "CantopenDoorYetText": message_path("CantopenDoorYetText"),
            "extraLock": "Targets/FrontDoorLocks/ExtraLock", "extraLockHard": "Targets/FrontDoorLocks/ExtraLockHard",
            "extraLockExtreme": "Targets/FrontDoorLocks/ExtraLockExtreme"}
    for k in range(1, 6):
        door[f"padlockCodePL{k}"] = f"PadlockCodes/PadlockCodePL{k}"
        door[f"battery{k}"] = f"Batteries/Battery{k}"
    extend.append({"path": GC, "components": [inv, door],
                   "modify": [{"type": "endDay", "PickUpHolder": RAY, "dropButtonHolder": "HUD/DropButtonHolder",
                               "shootButtonHolder": "HUD/ShootButtonHolder"},
                              {"type": "PlayerFreeze", "pickUpRay": RAY},
                              {"type": "playerCaughtUnderBed", "PickUpHolder": RAY,
                               "dropButtonHolder": "HUD/DropButtonHolder", "shootButtonHolder": "HUD/ShootButtonHolder",
                               "dropButton": "HUD/DropButtonHolder/DropObjectButton"}]})
    extend.append({"path": "Player", "modify": [{"type": "playerCaught", "seeHolder": RAY}]})


def check_places():
    """Every item put on a surface stands on a floor or a piece of furniture of layout.json and
    keeps clear of the loose props of props.json."""
    with open(os.path.join(ROOT, "scenes", "Scene", "layout.json")) as f:
        layout = json.load(f)
    with open(os.path.join(ROOT, "scenes", "Scene", "props.json")) as f:
        props = json.load(f)
    tops = []

    def walk(o):
        if "position" in o and "scale" in o and "template" in o:
            (x, y, z), (sx, sy, sz) = o["position"], o["scale"]
            tops.append((x - sx / 2, x + sx / 2, y + sy / 2, z - sz / 2, z + sz / 2))
        for c in o.get("children", []):
            walk(c)
    for o in layout["objects"]:
        walk(o)
    sizes = {}
    for t in props["templates"]:
        for c in t["components"]:
            if c["type"] == "BoxCollider" and not c.get("isTrigger"):
                sizes[t["name"]] = c["size"]
    clutter = []
    for o in props["objects"][0]["children"]:
        sx, _, sz = sizes[o["template"]]
        if (o.get("rotation") or [0, 0, 0])[1] % 180 == 90:
            sx, sz = sz, sx
        x, _, z = o["position"]
        clutter.append((o["name"], x - sx / 2, x + sx / 2, o["position"][1], z - sz / 2, z + sz / 2))
    bad = []
    for name, (x, y, z), (sx, _, sz) in PLACED:
        if not any(x0 <= x <= x1 and z0 <= z <= z1 and abs(top - y) < 0.02 for x0, x1, top, z0, z1 in tops):
            bad.append(f"{name} at {x, y, z} stands on nothing")
        for prop, x0, x1, py, z0, z1 in clutter:
            if abs(py - y) < 0.05 and x - sx / 2 < x1 + 0.03 and x + sx / 2 > x0 - 0.03 and \
                    z - sz / 2 < z1 + 0.03 and z + sz / 2 > z0 - 0.03:
                bad.append(f"{name} at {x, y, z} touches the prop {prop}")
    if bad:
        sys.exit("gen_items.py: " + "; ".join(bad))


def main():
    player_parts()
    hud()
    placements()
    targets()
    plank_bridge()
    frame_and_counters()
    scene_helpers()
    controller()
    check_places()
    scene = {"comment": "Generated by scripts/house/gen_items.py: edit that and run it again. The interaction ray "
                        "and the inventory, the items with their models in the hand and their dropped copies, the "
                        "places where they are used, the HUD's item buttons and texts, the item layouts' contents, "
                        "the random places and the scene helpers.",
             "extend": extend, "objects": objects, "templates": templates}
    with open(os.path.join(ROOT, "scenes", "Scene", "items.json"), "w") as f:
        f.write(json.dumps(scene, indent=1) + "\n")
    write_assets()


if __name__ == "__main__":
    sys.exit(main())

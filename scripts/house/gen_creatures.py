#!/usr/bin/env python3
"""Writes assets/scenes/Scene/creatures.json and assets/clips/creature_set.json: the creatures of
the house where they live, with their set pieces and zones.

  - the attic spider in its den in the east room of the attic: the den and the hatch that falls
    over it, the button that a shot lets the hatch fall by, the plate before the room's arch, its
    zones (the first hunt zone, the larger one that replaces it, the leave zone at the stairs, the
    back-off point, the nest, the plate) and the points it goes to;
  - the crow in its cage on the garage's shelf, guarding the spark plug that lies there, with its
    bowl on the floor, its four figures (caged, flying out, eating, flying back), the two dead ones
    the shotgun leaves and its two arrow zones;
  - two rats in the cellar, one in the hall round the stairs and one in the store room;
  - the cradle in the third bedroom, the ghost at the end of the upstairs corridor and the zone
    before her that sends her away.

The figures are the templates of scripts/art/gen_creatures.py; the clips written here move the set
pieces (the hatch, the cage door, the crow's flights), which depend on where things stand.

    python3 scripts/house/gen_creatures.py
"""

import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
ATTIC, UPPER, GROUND, CELLAR = 7.0, 3.5, 0.0, -3.5
GC = "GameController"


def r4(v):
    return round(v, 4)


def v4(p):
    return [r4(x) for x in p]


def obj(name, pos=None, rot=None, scl=None, comps=None, children=None, tag=None, active=True, layer=None,
        template=None):
    o = {"name": name}
    if template:
        o["template"] = template
    if pos is not None:
        o["position"] = v4(pos)
    if rot is not None:
        o["rotation"] = v4(rot)
    if scl is not None:
        o["scale"] = v4(scl)
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def model(name, pos, size, material, rot=None, solid=True, tag=None, shape="box"):
    """A scaled unit box (or sphere): renderer and, if solid, collider."""
    comps = [{"type": "BoxCollider"}] if solid else []
    comps.append({"type": "MeshRenderer", "shape": shape, "materials": [material]})
    return obj(name, pos, rot, size, comps, tag=tag)


def mesh(name, mesh_name, material, pos=(0, 0, 0), rot=None, scl=None, comps=(), children=None, tag=None, active=True):
    c = [{"type": "MeshFilter", "mesh": mesh_name}, {"type": "MeshRenderer", "shape": "mesh", "materials": [material]}]
    return obj(name, pos, rot, scl, c + list(comps), children, tag=tag, active=active)


def zone(name, pos, size, comps, centre=(0, 0, 0), active=True, rot=None):
    """A trigger box."""
    return obj(name, pos, rot, None, [{"type": "BoxCollider", "isTrigger": True, "size": v4(size), "center": v4(centre)}]
               + comps, active=active)


def yaw_of(dx, dz):
    return math.degrees(math.atan2(dx, dz)) % 360


def rotate_y(p, deg):
    """Turns a point about Y the engine's way: a yaw of +90 turns +Z into +X."""
    a = math.radians(deg)
    return [p[0] * math.cos(a) + p[2] * math.sin(a), p[1], -p[0] * math.sin(a) + p[2] * math.cos(a)]


CLIPS = []


def clip(name, length, tracks, wrap="once"):
    CLIPS.append({"name": name, "length": length, "wrap": wrap, "tracks": tracks})


# ---------------------------------------------------------------- the attic spider
# Its room is the east end of the attic (x 10-16, z 0-7); the player comes in by the arch in its
# west wall, before which the plate stands. Its den stands against the room's east wall, its mouth
# to the arch, so that it runs to the plate in a straight line.
LANE = 1.2                          # the line (z) of the arch, the den's mouth and the plate
DEN = {"x0": 14.5, "x1": 15.9, "z0": LANE - 1.0, "z1": LANE + 1.0, "h": 1.1}
NEST = [15.0, ATTIC, LANE]          # where it sits at home, facing the room
# Its nest zone is at the back of the den, clear of where it sits: walking home it comes into it
# and stops, and leaving its place for the room it never passes through it.
NEST_ZONE = [15.5, ATTIC, LANE]
BACK_OFF = [12.6, ATTIC, LANE]      # where it waits when the player backed out
BITE_PLACE = [11.0, ATTIC, LANE]    # where it stands right after a bite
PLATE = [8.4, ATTIC, LANE]          # the plate before the arch
HATCH_X = DEN["x0"] - 0.06
# Shut out of its den, it gets a new home in the attic's open west and a new place to stand in its
# room. The hatch writes the two as fixed local positions (SpiderHatchButton); the frame of their
# parent is chosen so that those land here.
SHUT_OUT_NEST_LOCAL = [20.28, 91.04, -17.06]
SHUT_OUT_START_LOCAL = [22.68, 90.5774, -9.64]
SHUT_OUT_START = [12.2, ATTIC, 4.6]


def spider_points_frame():
    d = [b - a for a, b in zip(SHUT_OUT_NEST_LOCAL, SHUT_OUT_START_LOCAL)]
    # The new nest lies west of the new start point, at the local points' distance.
    want = yaw_of(7.6, -1.6)
    yaw = want - yaw_of(d[0], d[2])
    start_from_origin = rotate_y(SHUT_OUT_START_LOCAL, yaw)
    origin = [SHUT_OUT_START[i] - start_from_origin[i] for i in range(3)]

    def local(world):
        return rotate_y([world[i] - origin[i] for i in range(3)], -yaw)
    nest_world = [origin[i] + rotate_y(SHUT_OUT_NEST_LOCAL, yaw)[i] for i in range(3)]
    return origin, yaw, local, nest_world


def spider():
    origin, yaw, local, new_nest = spider_points_frame()
    assert 1.0 < new_nest[0] < 5.5 and 0.5 < new_nest[2] < 7.8, new_nest  # in the attic's open part
    room = "SpiderRoom"
    S = "Spider"
    den_cx = (DEN["x0"] + DEN["x1"]) / 2
    den_w = DEN["z1"] - DEN["z0"]   # across the mouth
    den_d = DEN["x1"] - DEN["x0"]   # deep
    den_cz = (DEN["z0"] + DEN["z1"]) / 2
    t = 0.05
    boards = []
    for name, pos, size in [("Top", [den_cx, ATTIC + DEN["h"] - t / 2, den_cz], [den_d, t, den_w]),
                            ("SideS", [den_cx, ATTIC + DEN["h"] / 2, DEN["z0"] + t / 2], [den_d, DEN["h"], t]),
                            ("SideN", [den_cx, ATTIC + DEN["h"] / 2, DEN["z1"] - t / 2], [den_d, DEN["h"], t]),
                            ("Back", [DEN["x1"] - t / 2, ATTIC + DEN["h"] / 2, den_cz], [t, DEN["h"], den_w])]:
        boards.append(model("Den" + name, pos, size, "wallPlank", tag="spidernest"))
    # The den's floor is littered: a shot into it wakes the spider as a shot at the boards does.
    boards.append(model("DenFloor", [den_cx + 0.05, ATTIC + 0.02, den_cz], [den_d - 0.15, 0.04, den_w - 0.12], "floorPlank",
                        tag="spidernest"))
    webs = [mesh("WebDenS", "spiderWebMesh", "spiderWeb", [DEN["x0"] + 0.02, ATTIC + DEN["h"] - 0.05, DEN["z0"] + 0.05],
                 rot=[0, 90, 0], scl=[0.6, 0.6, 0.6]),
            mesh("WebDenN", "spiderWebMesh", "spiderWeb", [DEN["x0"] + 0.02, ATTIC + DEN["h"] - 0.05, DEN["z1"] - 0.05],
                 rot=[0, 180, 0], scl=[0.6, 0.6, 0.6]),
            mesh("WebCornerSE", "spiderWebMesh", "spiderWeb", [15.85, ATTIC + 3.2, 0.15], rot=[0, 0, 0], scl=[1.4, 1.4, 1.4]),
            mesh("WebCornerNE", "spiderWebMesh", "spiderWeb", [15.85, ATTIC + 3.2, 6.85], rot=[0, 270, 0], scl=[1.4, 1.4, 1.4]),
            mesh("WebCornerNW", "spiderWebMesh", "spiderWeb", [10.15, ATTIC + 3.2, 6.85], rot=[0, 180, 0], scl=[1.2, 1.2, 1.2])]
    # The hatch hangs raised over the den's mouth in two guides, held by a cord from the button on
    # the wall above; shot, the button lets go and the hatch falls shut.
    open_y, shut_y = ATTIC + DEN["h"] + 0.55, ATTIC + DEN["h"] / 2
    panel = [0.06, DEN["h"], den_w - 0.1]
    hatch = obj("SpiderHatch", [HATCH_X, open_y, den_cz], comps=[
        {"type": "BoxCollider", "size": v4(panel)},
        {"type": "Animation", "clips": ["SpiderLuckaClose"]}, {"type": "AudioSource", "spatialBlend": 1}],
        children=[model("Panel", [0, 0, 0], panel, "doorWood", solid=False)]
        + [model(f"Brace{k}", [-0.035, y, 0], [0.02, 0.1, den_w - 0.12], "lanternIron", solid=False)
           for k, y in ((1, -0.35), (2, 0.35))])
    clip("SpiderLuckaClose", 0.35, [{"path": "", "position": [
        [0, HATCH_X, open_y, den_cz], [0.25, HATCH_X, shut_y - 0.02, den_cz], [0.3, HATCH_X, shut_y + 0.03, den_cz],
        [0.35, HATCH_X, shut_y, den_cz]]}])
    guides = [model(f"Guide{k}", [HATCH_X, ATTIC + (DEN["h"] + 1.15) / 2, z], [0.1, DEN["h"] + 1.15, 0.06], "railWood")
              for k, z in ((1, DEN["z0"] + 0.02), (2, DEN["z1"] - 0.02))]
    button_y = ATTIC + 2.6
    button = obj("SpiderButton", [15.84, button_y, den_cz], tag="shootbutton", comps=[
        {"type": "BoxCollider", "size": [0.12, 0.36, 0.36]},
        {"type": "SphereCollider", "isTrigger": True, "radius": 0.3},
        {"type": "shootSpiderButton", "luckaAnim": f"{room}/SpiderHatch", "spider": S,
         "spiderTrigger1": f"{room}/SpiderZoneStart", "spiderTrigger2": f"{room}/SpiderZoneLarge",
         "leaveTrigger": f"{room}/SpiderZoneLeave", "shootbutton": f"{room}/SpiderButton",
         "foodPos": f"{room}/SpiderFoodZone", "spiderNestpos": f"{room}/SpiderPoints/SpiderNestZone",
         "spiderStartpos": f"{room}/SpiderPoints/SpiderStart", "luckaFaller": "hatchFalls"}],
        children=[model("Target", [0, 0, 0], [0.05, 0.34, 0.34], "itemRed", solid=False, shape="sphere"),
                  model("Ring", [-0.01, 0, 0], [0.04, 0.22, 0.22], "itemWhite", solid=False, shape="sphere"),
                  model("Bull", [-0.02, 0, 0], [0.04, 0.1, 0.1], "itemRed", solid=False, shape="sphere")])
    cord_top = [15.8, button_y - 0.18, den_cz]
    cord_bottom = [HATCH_X, open_y + DEN["h"] / 2, den_cz]
    mid = [(a + b) / 2 for a, b in zip(cord_top, cord_bottom)]
    length = math.dist(cord_top, cord_bottom)
    tilt = math.degrees(math.atan2(cord_top[0] - cord_bottom[0], cord_top[1] - cord_bottom[1]))
    cord = model("Cord", mid, [0.015, length, 0.015], "itemWood", rot=[0, 0, -tilt], solid=False)

    points = obj("SpiderPoints", origin, [0, yaw, 0], children=[
        zone("SpiderNestZone", local(NEST_ZONE), [0.3, 0.8, 0.7], [
            {"type": "resetSpider", "Spider": S, "SpiderTrigger1": f"{room}/SpiderZoneStart",
             "SpiderTrigger2": f"{room}/SpiderZoneLarge", "spiderbackOfPoint": f"{room}/SpiderBackOff"}],
             centre=[0, 0.4, 0]),
        obj("SpiderStart", local(NEST), [0, 270 - yaw, 0])])
    plate_comps = [{"type": "MeshFilter", "mesh": "plateMesh"}, {"type": "MeshRenderer", "shape": "mesh", "materials": ["plateChina"]}]
    zones = [
        # The first the player meets: the arch, inside and out. It hunts, and swaps itself for the
        # larger zone, out of which the player must get to be let go.
        zone("SpiderZoneStart", [11.0, ATTIC + 1.5, 1.5], [4.4, 3.0, 3.0], [
            {"type": "spiderHuntPlayer", "Spider": S, "largeTrigger": f"{room}/SpiderZoneLarge",
             "startTrigger": f"{room}/SpiderZoneStart"},
            {"type": "spiderTrigger", "Spider": S, "spiderbackOfPoint": f"{room}/SpiderBackOff"}]),
        # The room and the attic before it.
        zone("SpiderZoneLarge", [11.25, ATTIC + 1.6, 3.5], [9.5, 3.2, 7.0], [
            {"type": "spiderTrigger", "Spider": S, "spiderbackOfPoint": f"{room}/SpiderBackOff"}], active=False),
        # The flight down from the attic: reaching it is leaving.
        zone("SpiderZoneLeave", [9.1, UPPER + 1.9, 9.3], [7.0, 3.8, 2.2], [
            {"type": "playerLeaveSpider", "Spider": S, "SpiderTrigger1": f"{room}/SpiderZoneStart",
             "SpiderTrigger2": f"{room}/SpiderZoneLarge", "spiderbackOfPoint": f"{room}/SpiderBackOff"}]),
        zone("SpiderBackOff", BACK_OFF, [0.7, 0.8, 0.7], [{"type": "SpiderBackoff", "Spider": S}], centre=[0, 0.4, 0],
             active=False),
        zone("SpiderFoodZone", PLATE, [0.8, 0.8, 0.8], [{"type": "spiderFoodTrigger", "Spider": S}], centre=[0, 0.4, 0]),
        obj("SpiderBitePlace", BITE_PLACE, [0, 270, 0]),
        # The plate: its model, the meat shown on it once given, the spot the spider runs to, and the
        # target the interaction ray takes the meat on (used up with it).
        obj("SpiderPlate", PLATE, comps=plate_comps, children=[
            mesh("MeatOnPlate", "meatMesh", "meat", [0, 0.05, 0], rot=[0, 25, 0], active=False)]),
        obj("PlateTarget", [PLATE[0], PLATE[1] + 0.06, PLATE[2]], tag="platevind",
            comps=[{"type": "BoxCollider", "size": [0.4, 0.12, 0.4]}]),
    ]
    room_obj = obj(room, children=boards + webs + guides + [hatch, button, cord, points] + zones)

    sp = S
    body = obj(S, NEST, [0, 270, 0], comps=[
        {"type": "spiderControll", "gameController": GC, "spiderParent": S,
         "spiderStartPosition": f"{room}/SpiderPoints/SpiderStart", "spiderPlayerPosition": f"{room}/SpiderBitePlace",
         "PlayerPos": "Player", "Player": "Player", "Hexla": "HexlaParent", "FoodPlate": f"{room}/SpiderPlate",
         "spiderSpeed": 3.2, "spider2AnimHolder": f"{sp}/Figure", "foodCollider": f"{sp}/FoodCollider",
         "playerCollider": f"{sp}/BiteZone", "damping": 4.0, "soundEffectHolder": f"{sp}/Sounds",
         "playerHukaKnapp": "HUD/CrouchButtonParent/PlayerHukarSigButton", "playerHukaKnappParent": "HUD/CrouchButtonParent",
         "inactivateSpider": S, "inactivateSpiderTrigger": f"{room}/SpiderZoneStart",
         "spiderTrigger2": f"{room}/SpiderZoneLarge", "meatOnPlate": f"{room}/SpiderPlate/MeatOnPlate",
         "leavetrigger": f"{room}/SpiderZoneLeave", "spiderNestPosition": f"{room}/SpiderPoints/SpiderNestZone",
         "spiderNotHuntPosition": f"{room}/SpiderBackOff"}],
        children=[
            obj("Figure", template="SpiderFigure", comps=[{"type": "Animator", "defaultState": "idle", "states": [
                {"name": "idle", "clip": "SpiderIdle"}, {"name": "Walk", "clip": "SpiderWalk"},
                {"name": "attack", "clip": "SpiderAttack"}, {"name": "die", "clip": "SpiderDie"}]}]),
            # What it finds its food and its home by, and the zone it bites with.
            obj("FoodCollider", [0, 0.4, 0], tag="Spider",
                comps=[{"type": "BoxCollider", "isTrigger": True, "size": [0.3, 0.3, 0.3]}]),
            obj("BiteZone", [0, 0.6, 0.55], active=False,
                comps=[{"type": "BoxCollider", "isTrigger": True, "size": [1.3, 1.2, 1.0]},
                       {"type": "spiderHitPlayer", "Spider": S, "Player": "Player"}]),
            # The body a shot hits. It is on a layer that meets none of the house's zones, which
            # know the spider by the two colliders above as its state switches them.
            obj("HitBody", [0, 0.45, -0.1], tag="Spider", layer="Creatures",
                comps=[{"type": "BoxCollider", "size": [0.7, 0.5, 1.1]}]),
            obj("Sounds", [0, 0.4, 0.3], comps=[{"type": "spiderSoundEffects", "spiderSee": "spiderSee",
                                                   "SpiderAttack": "spiderAttack", "SpiderDie": "spiderDie"}]),
            obj("FaceCapture", [0, 0.45, 0.45])])
    return [room_obj, body]


# ---------------------------------------------------------------- the crow
SHELF_TOP = 0.9
CAGE = {"cx": 17.7, "cz": 7.6, "w": 0.72, "d": 0.5, "h": 0.62}
PERCH = [17.54, SHELF_TOP + 0.16, 7.64]
PLUG = [17.86, SHELF_TOP + 0.03, 7.56]
BOWL = [17.35, GROUND, 6.85]       # on the floor before the shelf
EAT = [17.6, GROUND, 6.62]


def crow():
    x0, x1 = CAGE["cx"] - CAGE["w"] / 2, CAGE["cx"] + CAGE["w"] / 2
    z0, z1 = CAGE["cz"] - CAGE["d"] / 2, CAGE["cz"] + CAGE["d"] / 2
    y0, y1 = SHELF_TOP, SHELF_TOP + CAGE["h"]
    bars = []
    k = 0
    # Bars round the back and sides (the door is the front), a base and a roof.
    for i in range(11):
        x = x0 + (x1 - x0) * i / 10
        k += 1
        bars.append(model(f"Bar{k}", [x, (y0 + y1) / 2, z1], [0.012, CAGE["h"], 0.012], "itemSteel", solid=False))
    for i in range(1, 7):
        z = z0 + (z1 - z0) * i / 7
        for x in (x0, x1):
            k += 1
            bars.append(model(f"Bar{k}", [x, (y0 + y1) / 2, z], [0.012, CAGE["h"], 0.012], "itemSteel", solid=False))
    bars += [model("Base", [CAGE["cx"], y0 + 0.01, CAGE["cz"]], [CAGE["w"] + 0.04, 0.02, CAGE["d"] + 0.04], "lanternIron"),
             model("Roof", [CAGE["cx"], y1, CAGE["cz"]], [CAGE["w"] + 0.02, 0.02, CAGE["d"] + 0.02], "lanternIron"),
             model("Handle", [CAGE["cx"], y1 + 0.06, CAGE["cz"]], [0.12, 0.1, 0.012], "itemSteel", solid=False),
             model("Perch", [CAGE["cx"] - 0.05, PERCH[1] - 0.005, PERCH[2]], [CAGE["w"] - 0.05, 0.015, 0.015], "itemWood",
                   solid=False)]
    # Solid panels the rays stop on behind the bars: the cage is seen into from its door only.
    walls = [obj("Walls", children=[
        obj("WallBack", [CAGE["cx"], (y0 + y1) / 2, z1], comps=[{"type": "BoxCollider", "size": [CAGE["w"], CAGE["h"], 0.02]}]),
        obj("WallW", [x0, (y0 + y1) / 2, CAGE["cz"]], comps=[{"type": "BoxCollider", "size": [0.02, CAGE["h"], CAGE["d"]]}]),
        obj("WallE", [x1, (y0 + y1) / 2, CAGE["cz"]], comps=[{"type": "BoxCollider", "size": [0.02, CAGE["h"], CAGE["d"]]}])])]
    door_bars = [model(f"DoorBar{i}", [CAGE["w"] * i / 10, 0, 0], [0.012, CAGE["h"], 0.012], "itemSteel", solid=False)
                 for i in range(11)]
    door_bars += [model("DoorFrameTop", [CAGE["w"] / 2, CAGE["h"] / 2 - 0.01, 0], [CAGE["w"], 0.02, 0.015], "itemSteel",
                        solid=False),
                  model("DoorFrameBottom", [CAGE["w"] / 2, -CAGE["h"] / 2 + 0.01, 0], [CAGE["w"], 0.02, 0.015],
                        "itemSteel", solid=False)]
    door = obj("CageDoorHinge", [x0, (y0 + y1) / 2, z0], children=[obj("BurDoor", tag="burdoor", comps=[
        {"type": "BoxCollider", "size": [CAGE["w"], CAGE["h"], 0.02], "center": [CAGE["w"] / 2, 0, 0]},
        {"type": "Animation", "clips": ["BurDoorOpen"]}, {"type": "AudioSource", "spatialBlend": 1}], children=door_bars)])
    clip("BurDoorOpen", 0.7, [{"path": "", "rotation": [[0, 0, 0, 0], [0.5, 0, 100, 0], [0.6, 0, 96, 0], [0.7, 0, 98, 0]]}])

    # The crow's figures. The flights are clips of CrowFlyAnim, which stands at the perch: its
    # children fly out of the door and down to the bowl, and back.
    bowl_local = [EAT[i] - PERCH[i] for i in range(3)]
    door_out = [0.05, 0.02, z0 - PERCH[2] - 0.1]
    loop = [-0.5, 0.6, -1.4]

    def flight(path, pts, length):
        keys_p, keys_r = [], []
        for i, (t, p) in enumerate(pts):
            nxt = pts[min(i + 1, len(pts) - 1)][1]
            prv = pts[max(i - 1, 0)][1]
            heading = yaw_of(nxt[0] - prv[0], nxt[2] - prv[2])
            keys_p.append([r4(t * length)] + v4(p))
            keys_r.append([r4(t * length), 0, r4(heading), 0])
        return {"path": path, "position": keys_p, "rotation": keys_r}
    out_pts = [(0, [0, 0, 0]), (0.2, door_out), (0.55, loop), (0.85, [bowl_local[0] - 0.3, 0.15 + bowl_local[1], bowl_local[2] - 0.5]),
               (1.0, bowl_local)]
    back_pts = [(0, bowl_local), (0.3, [bowl_local[0] - 0.1, 0.5, bowl_local[2] - 0.9]), (0.65, [0.25, 0.5, -1.2]),
                (0.85, door_out), (1.0, [0, 0, 0])]
    clip("FlyEat", 1.1, [flight("CrowFlyEat", out_pts, 1.1)])
    clip("CrowFlyBack", 1.1, [flight("CrowFlyBack", back_pts, 1.1)])
    flutter = [-0.15, 0.35, door_out[2] - 0.45]
    clip("crowShootOut", 0.3, [flight("CrowFlyEat", [(0, [0, 0, 0]), (0.5, door_out), (1.0, flutter)], 0.3)])
    clip("crowShootIn", 0.3, [flight("CrowFlyBack", [(0, flutter), (0.5, door_out), (1.0, [0, 0, 0])], 0.3)])

    C = "Crow"
    flying = lambda name: obj(name, active=False, template="CrowFlyingFigure",
                               comps=[{"type": "Animation", "clips": ["CrowFlap"], "clip": "CrowFlap",
                                       "playAutomatically": True}])
    crow_root = obj(C, PERCH, comps=[
        {"type": "AudioSource", "spatialBlend": 1},
        {"type": "CrowControl", "CrowBur": f"{C}/CrowBur", "CrowFlyAnim": f"{C}/CrowFlyAnim", "CrowFlyEat": f"{C}/CrowFlyAnim/CrowFlyEat",
         "CrowFlyBack": f"{C}/CrowFlyAnim/CrowFlyBack", "CrowEat": f"{C}/CrowEat", "BurDoor": "CrowCage/CageDoorHinge/BurDoor",
         "Seed": "CrowCage/SeedBowl/Seed", "seedPlate": "CrowCage/SeedBowl", "crowGone": f"{C}/CrowGuard",
         "CrowAnimHolder": f"{C}/CrowBur", "HexlaHear": "@CrowCry", "HexlaHearSP": "CrowCage/CryPoint",
         "crowShootLjud": "crowCry"}],
        children=[
            obj("CrowBur", [0, 0, 0], [0, 180, 0], tag="crowbur", template="CrowFigure", comps=[
                {"type": "BoxCollider", "size": [0.16, 0.26, 0.3], "center": [0, 0.15, 0]},
                {"type": "Animator", "defaultState": "CrowIdle", "states": [
                    {"name": "CrowIdle", "clip": "CrowIdleClip"}, {"name": "Attack", "clip": "CrowAttackClip"}]}]),
            obj("CrowFlyAnim", [0, 0, 0], comps=[{"type": "Animation", "clips": ["FlyEat", "CrowFlyBack", "crowShootOut",
                                                                                  "crowShootIn"]}],
                children=[flying("CrowFlyEat"), flying("CrowFlyBack")]),
            obj("CrowEat", bowl_local, [0, yaw_of(BOWL[0] - EAT[0], BOWL[2] - EAT[2]), 0], tag="croweat", active=False,
                 template="CrowFigure", comps=[
                     {"type": "BoxCollider", "size": [0.16, 0.26, 0.3], "center": [0, 0.15, 0]},
                     {"type": "Animation", "clips": ["CrowPeck"], "clip": "CrowPeck", "playAutomatically": True}]),
            # What stands between a reaching hand and the spark plug while the crow is home.
            obj("CrowGuard", [PLUG[0] - PERCH[0], PLUG[1] + 0.1 - PERCH[1], PLUG[2] - 0.14 - PERCH[2]], tag="playersteal",
                comps=[{"type": "BoxCollider", "size": [0.3, 0.28, 0.04]}])])
    bowl = obj("SeedBowl", BOWL, tag="birdseedplate",
               comps=[{"type": "BoxCollider", "size": [0.32, 0.1, 0.32], "center": [0, 0.05, 0]},
                      {"type": "MeshFilter", "mesh": "seedBowlMesh"}, {"type": "MeshRenderer", "shape": "mesh", "materials": ["bowlTin"]}],
               children=[mesh("Seed", "seedPileMesh", "seed", [0, 0.04, 0], active=False)])
    cage = obj("CrowCage", children=bars + walls + [door, bowl,
        obj("CryPoint", [CAGE["cx"], SHELF_TOP + 0.3, z0 - 0.3]),
        zone("ArrowZoneCage", [CAGE["cx"], (y0 + y1) / 2, CAGE["cz"]], [CAGE["w"] + 0.1, CAGE["h"] + 0.1, CAGE["d"] + 0.1],
             [{"type": "crowArrowShot", "crow": C}]),
        zone("ArrowZoneBowl", [BOWL[0], 0.25, BOWL[2]], [0.9, 0.5, 0.9],
             [{"type": "AudioSource", "spatialBlend": 1}, {"type": "crowArrowShotEat", "crowShootLjud": "crowCry"}]),
        # The dead crow a shot leaves, in the cage or by the bowl.
        obj("CrowBurDead", [PERCH[0] + 0.02, SHELF_TOP + 0.05, PERCH[2] - 0.04], [0, 150, 95], active=False,
             template="CrowFigure"),
        obj("CrowEatDead", [EAT[0], GROUND + 0.05, EAT[2]], [0, 60, 95], active=False, template="CrowFigure"),
        # The item the crow guards.
        obj("SparkPlug", [PLUG[0], PLUG[1] + 0.05, PLUG[2]], [90, 0, 20], [0.04, 0.1, 0.04], tag="sparkplug",
            comps=[{"type": "BoxCollider"}, {"type": "MeshRenderer", "shape": "box", "materials": ["itemWhite"]}])])
    return [cage, crow_root]


# ---------------------------------------------------------------- the rats
def rat(n, pos, yaw):
    name = f"Rat{n}"
    return obj(name, pos, [0, yaw, 0], tag=f"rat{n}", comps=[
        {"type": "NavMeshAgent", "speed": 4.5, "acceleration": 20, "angularSpeed": 720, "stoppingDistance": 0.1},
        {"type": "BoxCollider", "size": [0.16, 0.14, 0.3], "center": [0, 0.07, 0]},
        {"type": "AudioSource", "spatialBlend": 1},
        {"type": "ratController", "wanderRadius": 4.0, "wanderTimer": 12, "waitingTimer": 4.0, "ratAnim": f"{name}/Figure",
         "boxCol": name, "ratNoise": "ratSqueak"}],
        children=[obj("Figure", template="RatFigure", comps=[{"type": "Animator", "defaultState": "Idle", "states": [
            {"name": "Idle", "clip": "RatIdle"}, {"name": "Run", "clip": "RatRun"}]}]),
            obj("BiteZone", [0, 0.1, 0.05], comps=[
                {"type": "BoxCollider", "isTrigger": True, "size": [0.4, 0.3, 0.5]},
                {"type": "AudioSource", "spatialBlend": 1},
                {"type": "ratBite", "playerAnim": "Player/Body/CameraShakeAnim/Main Camera", "noiseobject": "@RatNoise",
                 "noiseDropPoint": name, "gameController": GC, "ratController": name, "ratNoise": "ratSqueak",
                 "ratNoise2": "ratSqueak2"}])])


# ---------------------------------------------------------------- the cradle and the ghost
CRADLE = [12.4, UPPER, 1.3]
GHOST = [15.2, UPPER, 7.1]


def cradle():
    L, W, H, base = 0.95, 0.5, 0.42, 0.3
    parts = []
    for name, pos, size in [("Bottom", [0, base, 0], [L, 0.03, W]),
                            ("SideS", [0, base + H / 2, -W / 2], [L, H, 0.03]), ("SideN", [0, base + H / 2, W / 2], [L, H, 0.03]),
                            ("HeadEnd", [-L / 2, base + H / 2 + 0.08, 0], [0.04, H + 0.16, W]),
                            ("FootEnd", [L / 2, base + H / 2, 0], [0.04, H, W])]:
        parts.append(model(name, pos, size, "cabinetWood"))
    for k, x in enumerate([-0.3, 0.3], start=1):
        parts.append(model(f"Leg{k}", [x, base / 2 + 0.04, 0], [0.05, base - 0.06, W - 0.04], "cabinetWood", solid=False))
    parts += [mesh("RockerS", "cradleRockerMesh", "cabinetWood", [0, 0.0, -W / 2 + 0.04]),
              mesh("RockerN", "cradleRockerMesh", "cabinetWood", [0, 0.0, W / 2 - 0.04]),
              model("Blanket", [0.05, base + 0.04, 0], [L - 0.12, 0.05, W - 0.08], "bedCloth", solid=False),
              zone("Inside", [0, base + 0.22, 0], [L - 0.1, 0.36, W - 0.08], [
                  {"type": "teddyInVagga", "oriska": "Oriska", "gameController": GC, "hexla": "HexlaParent",
                   "HexlaStartPos": "HexlaStartPos"}])]
    return obj("Cradle", CRADLE, [0, 0, 0], children=parts)


def ghost():
    return [obj("Oriska", GHOST, [0, 270, 0], active=False, comps=[
        {"type": "oriskaAppear", "fadeSpeed": 11, "oriskaTexture": "Oriska/Figure/Float/GhostBody",
         "oriskaHairTexture": "Oriska/Figure/Float/GhostHair", "particleSys": "Oriska/Mist"}],
        children=[obj("Figure", template="GhostFigure", comps=[{"type": "Animation", "clips": ["GhostFloat"], "clip": "GhostFloat",
                                                              "playAutomatically": True}]),
                  obj("Mist", [0, 0.1, 0], [-90, 0, 0], comps=[
                      {"type": "ParticleSystem", "rate": 8, "speed": 0.15, "lifetime": 3.5, "spread": 80, "maxParticles": 60,
                       "material": "particleSteam", "startSize": 0.5, "endSize": 1.1, "startColor": [0.75, 0.82, 1.0, 0.25],
                       "endColor": [0.75, 0.82, 1.0, 0.0]}]),
                  obj("Glow", [0, 1.1, 0.4], comps=[{"type": "Light", "lightType": "point", "color": [0.6, 0.7, 1.0, 1],
                                                     "intensity": 0.9, "range": 3.5}])]),
            # Walking up to her sends her away.
            zone("OriskaAwayZone", [14.8, UPPER + 1.2, 7.2], [2.0, 2.4, 2.0], [{"type": "deactivateOriska", "oriska": "Oriska"}])]


# ---------------------------------------------------------------- the noises they leave
def noise_template(name):
    """The noise a creature leaves for Hexla, made as the shotgun's bang is: a small body that drops
    to the floor where it is made, raises her noise alert there and is gone 5 s later."""
    return {"name": name, "layer": "Ignore Raycast", "components": [
        {"type": "SphereCollider", "radius": 0.05},
        {"type": "SphereCollider", "isTrigger": True, "radius": 0.1},
        {"type": "Rigidbody", "mass": 0.2},
        {"type": "noiceObjectFalls", "spawnObject": "@TempNavObjects"}]}


def main():
    objects = spider() + crow() + [rat(1, [2.2, CELLAR, 9.4], 90), rat(2, [8.2, CELLAR, 3.2], 200), cradle()] + ghost()
    # The end of the day and the capture (days.json) name the spider there; Hexla's catch here.
    extend = [
        {"path": "HexlaParent", "modify": [{"type": "EnemyAIHexla", "Spider": "Spider"}]},
        {"path": "Player", "components": [{"type": "playerRatBite"}]},
    ]
    scene = {"comment": "Generated by scripts/house/gen_creatures.py: the spider, the crow, the rats, the cradle and the ghost.",
             "templates": [noise_template("CrowCry"), noise_template("RatNoise")],
             "objects": objects, "extend": extend}
    with open(os.path.join(ROOT, "scenes", "Scene", "creatures.json"), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    with open(os.path.join(ROOT, "clips", "creature_set.json"), "w") as f:
        f.write('{"comment": "Generated by scripts/house/gen_creatures.py: the hatch over the spider\'s den, the crow\'s cage '
                'door and its flights.",\n "clips": [\n')
        f.write(",\n".join("  " + json.dumps(c) for c in CLIPS) + "\n ]}\n")
    print("creatures.json: %d objects; %d clips" % (len(objects), len(CLIPS)))


if __name__ == "__main__":
    main()

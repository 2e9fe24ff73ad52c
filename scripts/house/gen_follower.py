#!/usr/bin/env python3
"""Writes the follower's scene, assets/scenes/Follower/follower.json, and the clips that move the
figure, assets/clips/follower.json.

Nothing in the game makes a follower figure: it acts where a scene holds it with what it expects,
and this scene holds them all. Two rooms on one floor with a shut door between them: the figure
(the maniac) starts in the west room facing the door, its waypoints "Nav1" to "Nav19" stand in the
east room, which it reaches only by a corridor and that door, so its first walk takes it to the
door, which it opens. The player starts in the west
room's south-west corner, beside the bats' zone, which tells the figure where the player is and
lets the bats out, and the two teleport zones, which send the figure to the far corners of the east
room while it does not know where the player is. Across the west room's north end lies the zone
that sends the figure itself away to the east room when it walks in, after a player who fled
there. The figure's breath and its cry are on sound holders that walk with it.

Units are metres; X east, Z north, Y up. Edit this file and run it again; the JSON is what the
game loads.
"""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

WIDTH, DEPTH, HEIGHT = 40.0, 30.0, 3.2
ROOM_W = 12.0                  # the west room's width; a corridor runs on from it to the door
WALL_X = 20.0                  # the door's wall, before the east room
DOOR_Z, DOOR_W = 14.3, 1.4     # the doorway's south side (the hinge) and its width
FIGURE_AT = [6.0, 0, 15.0]
PLAYER_AT = [4.0, 0, 4.0]
BATS_AT, BATS_SIZE = [10.0, 0, 4.0], [3.0, 3.0, 3.0]
TELEPORT_AT, TELEPORT_SIZE = [4.0, 0, 10.0], [3.0, 3.0, 3.0]
TELEPORT_POINT = [36.0, 0, 27.0]
MONSTER_AT, MONSTER_SIZE = [10.0, 0, 10.0], [3.0, 3.0, 3.0]
MONSTER_POINT = [36.0, 0, 4.0]
AWAY_AT, AWAY_SIZE = [ROOM_W / 2, 0, 22.0], [ROOM_W, 3.0, 2.0]
AWAY_POINT = [28.0, 0, 27.0]
SPINE = "Maniac/Rig/Body/Hips/Spine"
HEAD = SPINE + "/Neck/Head"
ARM_R = SPINE + "/ArmR"


def r4(v):
    return [round(x, 4) for x in v]


def box(name, centre, size, material, tag=None, collider=True, walkable=False):
    """A box with its renderer on a child, so that the object's own children keep their scale."""
    o = {"name": name, "position": r4(centre), "components": [], "children": [
        {"name": "Look", "scale": r4(size), "components": [{"type": "MeshRenderer", "shape": "box",
                                                            "materials": [material]}]}]}
    if tag:
        o["tag"] = tag
    if collider:
        c = {"type": "BoxCollider", "size": r4(size)}
        if walkable:
            c["walkable"] = True
        o["components"].append(c)
    return o


def waypoints():
    """Nav1 to Nav19 over the east room, in rows; the first seven, which the figure walks between
    once it has arrived, lie nearest the door."""
    out = []
    n = 1
    for row, z in enumerate([15.0, 8.0, 22.0, 4.0, 26.0]):
        for k in range(4):
            if n > 19:
                break
            x = 25.0 + k * 4.0 + (2.0 if row % 2 else 0.0)
            out.append({"name": "Nav%d" % n, "position": r4([x, 0, z])})
            n += 1
    return out


def figure():
    """The figure: a tall man in a dark coat and a pale mask. Its joints carry the names Hexla's
    figure has, so that her "Walk" and "idle" move it too; its strike, its flinch and its head's
    turning are clips of its own."""
    ai = {"navComponent": "Maniac", "animationHolder": "Maniac/Rig", "monsterHeadAnim": HEAD,
          "yellowRay1": "Maniac/Eye", "yellowRay2": "Maniac/DoorRay", "yellowRayLenght": 20,
          "playerVisibleTimer": 10, "maniacHandSmash": ARM_R + "/ElbowR/Smash", "monsterHand": ARM_R + "/ElbowR/Hand",
          "maniacFootstepsWalk": "maniacStepsWalk", "maniacFootstepsFollow": "maniacStepsRun",
          "breathSoundHolder": "Maniac/Breath", "screamSoundHolder": "Maniac/Voice", "damp": 5,
          "RobotRotatespeed": 0.1}
    skin, cloth, coat = "maniacSkin", "maniacCloth", "maniacCoat"

    def joint(name, at, look=None, children=None):
        """A joint; `look` (centre, size, material, shape) draws the limb hanging from it."""
        j = {"name": name, "position": r4(at), "children": list(children or [])}
        if look:
            centre, size, material = look[:3]
            shape = look[3] if len(look) > 3 else "box"
            j["children"].insert(0, {"name": "Look", "position": r4(centre), "scale": r4(size), "components": [
                {"type": "MeshRenderer", "shape": shape, "materials": [material]}]})
        return j

    def arm(side, x, extra=()):
        e = side
        return joint("Arm" + e, [x, 0.68, 0], ([0, -0.2, 0], [0.14, 0.44, 0.14], coat), [
            joint("Elbow" + e, [0, -0.42, 0], ([0, -0.2, 0], [0.12, 0.4, 0.12], coat), [
                joint("Fist", [0, -0.44, 0], ([0, 0, 0], [0.11, 0.11, 0.11], skin, "sphere"))] + list(extra))])

    def leg(side, x):
        return joint("Leg" + side, [x, 0, 0], ([0, -0.28, 0], [0.19, 0.56, 0.19], cloth), [
            joint("Knee" + side, [0, -0.56, 0], ([0, -0.28, 0], [0.17, 0.56, 0.17], cloth), [
                joint("Foot", [0, -0.54, 0.06], ([0, 0, 0], [0.16, 0.08, 0.3], cloth))])])

    hand = [{"name": "Hand", "position": [0, -0.45, 0.05], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [0.2, 0.2, 0.4]}]},
            # The blade, shown while the figure knows where the player is.
            {"name": "Smash", "active": False, "position": [0, -0.46, 0.32], "components": [
                {"type": "ManiacArmSmash", "smashSound": "maniacSwordHit"}], "children": [
                {"name": "Look", "scale": [0.04, 0.06, 0.75],
                 "components": [{"type": "MeshRenderer", "shape": "box", "materials": ["maniacBlade"]}]}]}]
    head = {"name": "Head", "position": [0, 0.16, 0], "components": [
        {"type": "Animation", "clip": "ManiacHeadAnim", "clips": ["ManiacHeadAnim"]}], "children": [
        {"name": "Look", "scale": [0.3, 0.36, 0.3],
         "components": [{"type": "MeshRenderer", "shape": "sphere", "materials": [skin]}]},
        {"name": "Mask", "position": [0, 0.01, 0.12], "scale": [0.24, 0.27, 0.08],
         "components": [{"type": "MeshRenderer", "shape": "sphere", "materials": ["maniacMask"]}]}]}
    rig = {"name": "Rig", "components": [
        {"type": "Animation", "clip": "idle", "clips": ["Walk", "idle", "attack", "hurt"]}], "children": [
        {"name": "Body", "children": [
            joint("Hips", [0, 1.15, 0], ([0, 0, 0], [0.4, 0.2, 0.26], cloth), [
                joint("Spine", [0, 0, 0], ([0, 0.36, 0], [0.56, 0.72, 0.3], coat), [
                    joint("Neck", [0, 0.76, 0], ([0, 0.05, 0], [0.12, 0.14, 0.12], skin), [head]),
                    arm("L", -0.36), arm("R", 0.36, hand)]),
                # The long coat's tail.
                joint("Skirt", [0, -0.05, 0], ([0, -0.25, 0], [0.5, 0.5, 0.3], coat)),
                leg("L", -0.12), leg("R", 0.12)])]}]}
    return {
        "name": "Maniac", "tag": "Maniac", "position": r4(FIGURE_AT), "rotation": [0, 90, 0],
        "components": [
            {"type": "NavMeshAgent", "speed": 3.8, "acceleration": 30, "angularSpeed": 360},
            {"type": "AudioSource", "spatialBlend": 1, "loop": True},
            {"type": "CapsuleCollider", "radius": 0.4, "height": 2.1, "center": [0, 1.05, 0]},
            {"type": "AIfollow", **ai}],
        "children": [
            rig,
            # The rays start within its own capsule, which they never meet, and far enough behind
            # its front to see a door it stands against.
            {"name": "Eye", "position": [0, 1.7, 0.2]},
            {"name": "DoorRay", "position": [0, 1.0, 0.2]},
            {"name": "Breath", "position": [0, 1.9, 0], "components": [
                {"type": "AudioSource", "spatialBlend": 1, "clip": "maniacBreathSlow"},
                {"type": "maniacBreath", "breathSlow": "maniacBreathSlow", "breathFast": "maniacBreathFast",
                 "hurt": "maniacHurt", "freezed": "maniacFreezed"}]},
            {"name": "Voice", "position": [0, 1.9, 0], "components": [
                {"type": "AudioSource", "spatialBlend": 1},
                {"type": "maniacScream", "seePlayerSound": "maniacSeePlayer", "hitSword": "maniacSwordHit",
                 "scream": "maniacScream"}]}]}


def player():
    return {"name": "Player", "tag": "Player", "layer": "Player", "position": r4(PLAYER_AT), "components": [
        {"type": "CharacterController", "height": 2.76, "radius": 0.35, "center": [0, 1.38, 0], "stepOffset": 0.4,
         "slopeLimit": 45},
        {"type": "FPSControllerNEW", "cameraPivot": "Player/Body/CameraShakeAnim",
         "checkGround": "Player/checkGround"}], "children": [
        {"name": "Body", "position": [0, 1.38, 0], "children": [
            {"name": "CameraShakeAnim", "position": [0, 0.786, 0], "children": [
                {"name": "Main Camera", "components": [
                    {"type": "Camera", "fieldOfView": 60, "nearClip": 0.05, "farClip": 80},
                    {"type": "AudioListener"},
                    {"type": "TouchLook", "yawTarget": "Player", "sensitivity": 0.2, "minPitch": -70,
                     "maxPitch": 70}]}]}]},
        {"name": "checkGround", "position": [0, 0.1, 0]}]}


def bats():
    flock = []
    for k in range(9):
        a = k * 2.4
        flock.append({"name": "Bat", "position": r4([math.cos(a) * (0.4 + 0.1 * k), 2.2 + 0.12 * (k % 3),
                                                       math.sin(a) * (0.4 + 0.1 * k)]),
                      "rotation": [0, k * 40, 0], "children": [
            {"name": "Look", "scale": [0.34, 0.03, 0.12],
             "components": [{"type": "MeshRenderer", "shape": "box", "materials": ["batWing"]}]}]})
    return [
        {"name": "BatsZone", "position": r4(BATS_AT), "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": BATS_SIZE, "center": [0, BATS_SIZE[1] / 2, 0]},
            {"type": "batsTrigger", "NOS": "Maniac", "nextTrigger": "NextBats", "bats": "Bats"}]},
        # They fly for 2 s each time they come out.
        {"name": "Bats", "active": False, "position": r4(BATS_AT), "components": [
            {"type": "AudioSource", "clip": "batsFlutter", "playOnAwake": True},
            {"type": "destroyBats", "bats": "Bats", "timer": 2}], "children": flock},
        # A second flight, let out by anything tagged "floor" that falls into it; left on by the first.
        {"name": "NextBats", "active": False, "position": r4([BATS_AT[0] + 4, 0, BATS_AT[2]]), "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [2, 1, 2], "center": [0, 0.5, 0]},
            {"type": "TriggerBats", "bats": "Bats", "triggerHolder": "NextBats"}]}]


def scene():
    objs = [
        {"name": "Moon", "rotation": [50, 30, 0], "components": [
            {"type": "Light", "lightType": "directional", "color": [0.55, 0.6, 0.85, 1], "intensity": 0.6}]},
        {"name": "Lamp", "position": [ROOM_W - 2, 2.8, DOOR_Z + DOOR_W / 2], "components": [
            {"type": "Light", "lightType": "point", "color": [1.0, 0.78, 0.52, 1], "intensity": 1.2, "range": 14}]},
        # The west room, the corridor from it to the door and the east room: the figure reaches the
        # east room only through the door, and a shut door stops it at the corridor's end.
        box("FloorWest", [ROOM_W / 2, -0.1, DEPTH / 2], [ROOM_W, 0.2, DEPTH], "floorPlank", tag="golv", walkable=True),
        box("FloorCorridor", [(ROOM_W + WALL_X) / 2, -0.1, DOOR_Z + DOOR_W / 2], [WALL_X - ROOM_W, 0.2, DOOR_W],
            "floorPlank", tag="golv", walkable=True),
        box("FloorEast", [(WALL_X + WIDTH) / 2, -0.1, DEPTH / 2], [WIDTH - WALL_X, 0.2, DEPTH], "floorPlank",
            tag="golv", walkable=True),
        box("WallS", [WIDTH / 2, HEIGHT / 2, -0.1], [WIDTH, HEIGHT, 0.2], "wallPlaster"),
        box("WallN", [WIDTH / 2, HEIGHT / 2, DEPTH + 0.1], [WIDTH, HEIGHT, 0.2], "wallPlaster"),
        box("WallW", [-0.1, HEIGHT / 2, DEPTH / 2], [0.2, HEIGHT, DEPTH], "wallPlaster"),
        box("WallE", [WIDTH + 0.1, HEIGHT / 2, DEPTH / 2], [0.2, HEIGHT, DEPTH], "wallPlaster"),
        box("WestRoomWallS", [ROOM_W + 0.1, HEIGHT / 2, DOOR_Z / 2], [0.2, HEIGHT, DOOR_Z], "wallPlaster"),
        box("WestRoomWallN", [ROOM_W + 0.1, HEIGHT / 2, (DOOR_Z + DOOR_W + DEPTH) / 2],
            [0.2, HEIGHT, DEPTH - DOOR_Z - DOOR_W], "wallPlaster"),
        box("CorridorWallS", [(ROOM_W + WALL_X) / 2, HEIGHT / 2, DOOR_Z - 0.1], [WALL_X - ROOM_W, HEIGHT, 0.2],
            "wallPlaster"),
        box("CorridorWallN", [(ROOM_W + WALL_X) / 2, HEIGHT / 2, DOOR_Z + DOOR_W + 0.1], [WALL_X - ROOM_W, HEIGHT, 0.2],
            "wallPlaster"),
        box("WallMidS", [WALL_X, HEIGHT / 2, DOOR_Z / 2], [0.2, HEIGHT, DOOR_Z], "wallPlaster"),
        box("WallMidN", [WALL_X, HEIGHT / 2, (DOOR_Z + DOOR_W + DEPTH) / 2], [0.2, HEIGHT, DEPTH - DOOR_Z - DOOR_W],
            "wallPlaster"),
        box("Lintel", [WALL_X, HEIGHT - 0.1, DOOR_Z + DOOR_W / 2], [0.2, 0.2, DOOR_W], "wallPlaster",
            collider=False),
        # The door between the rooms, hinged at its south side; it swings into the east room. Shut,
        # it cuts the navigation mesh, so that the figure stands before it until it opens.
        {"name": "Door", "tag": "doorClosed", "position": [WALL_X, 0, DOOR_Z], "components": [
            {"type": "BoxCollider", "size": [0.08, 2.9, DOOR_W - 0.04], "center": [0, 1.45, DOOR_W / 2]},
            {"type": "Animation", "clips": ["InnerdoorOpen", "InnerdoorLeftOpen"]},
            {"type": "NavMeshObstacle", "shape": "box", "size": [0.1, 2.9, DOOR_W], "center": [0, 1.45, DOOR_W / 2],
             "carving": True}], "children": [
            {"name": "Leaf", "position": [0, 1.45, DOOR_W / 2], "scale": [0.08, 2.9, DOOR_W - 0.04],
             "components": [{"type": "MeshRenderer", "shape": "box", "materials": ["doorWood"]}]}]},
        figure(),
        player(),
        {"name": "TeleportZone", "position": r4(TELEPORT_AT), "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": TELEPORT_SIZE, "center": [0, TELEPORT_SIZE[1] / 2, 0]},
            {"type": "MomTeleport", "mom": "Maniac", "teleportPoint": "TeleportPoint"}]},
        {"name": "TeleportPoint", "position": r4(TELEPORT_POINT)},
        {"name": "TeleportMonsterZone", "position": r4(MONSTER_AT), "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": MONSTER_SIZE, "center": [0, MONSTER_SIZE[1] / 2, 0]},
            {"type": "TeleportMonster", "monster": "Maniac", "teleportPoint": "TeleportMonsterPoint"}]},
        {"name": "TeleportMonsterPoint", "position": r4(MONSTER_POINT)},
        # Wall to wall, so that the figure cannot come north after the player without crossing it.
        {"name": "TeleportAwayZone", "position": r4(AWAY_AT), "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": AWAY_SIZE, "center": [0, AWAY_SIZE[1] / 2, 0]},
            {"type": "teleportAwayTrigger", "teleportPointNOS": "TeleportAwayPoint", "NOS": "Maniac"}]},
        {"name": "TeleportAwayPoint", "position": r4(AWAY_POINT)},
    ]
    objs += bats()
    objs += waypoints()
    return {"comment": "Written by scripts/house/gen_follower.py. The follower figure in a scene of its own: two rooms "
                       "and a shut door, its waypoints, the player, the bats' zone and the teleport zones.",
            "objects": objs}


def clips():
    arm, spine = "Body/Hips/Spine/ArmR", "Body/Hips/Spine"
    return {"comment": "Written by scripts/house/gen_follower.py: the clips of the follower figure's own (it walks "
                       "and stands with Hexla's).",
            "clips": [
                # The blade raised forward over the head and brought down.
                {"name": "attack", "length": 0.8, "wrap": "once", "tracks": [
                    {"path": arm, "rotation": [[0, 0, 0, 0], [0.3, -160, 0, 0], [0.55, -40, 0, 0], [0.8, 0, 0, 0]]},
                    {"path": spine, "rotation": [[0, 0, 0, 0], [0.3, -8, 0, 0], [0.55, 18, 0, 0], [0.8, 0, 0, 0]]}]},
                {"name": "hurt", "length": 0.6, "wrap": "once", "tracks": [
                    {"path": spine, "rotation": [[0, 0, 0, 0], [0.2, 28, 0, 0], [0.6, 0, 0, 0]]}]},
                # The masked head turning from side to side.
                {"name": "ManiacHeadAnim", "length": 3.0, "wrap": "loop", "tracks": [
                    {"path": "", "rotation": [[0, 0, 0, 0], [0.75, 0, 25, 0], [1.5, 0, 0, 0], [2.25, 0, -25, 0],
                                              [3.0, 0, 0, 0]]}]}]}


def materials():
    return {"maniacSkin": [0.62, 0.55, 0.5, 1], "maniacCloth": [0.12, 0.1, 0.09, 1],
            "maniacCoat": [0.2, 0.17, 0.13, 1], "maniacMask": [0.85, 0.82, 0.74, 1],
            "maniacBlade": [0.7, 0.72, 0.75, 1], "batWing": [0.05, 0.04, 0.04, 1]}


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    write(os.path.join(ASSETS, "scenes", "Follower", "follower.json"), scene())
    write(os.path.join(ASSETS, "clips", "follower.json"), clips())
    for name, c in materials().items():
        with open(os.path.join(ASSETS, "materials", name + ".json"), "w") as f:
            f.write(json.dumps({"comment": "Written by scripts/house/gen_follower.py.", "color": c}) + "\n")


if __name__ == "__main__":
    main()

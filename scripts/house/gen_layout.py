#!/usr/bin/env python3
"""Writes assets/scenes/Scene/layout.json: the house's grey-box walls, floors, stairs and yard.

The layout is easier to keep right as rooms and wall lines than as hundreds of boxes, so the
boxes are generated. Edit this file and run it again; the JSON is what the game loads.

Units are metres; X east, Z north, Y up. Every box is a template copy scaled to its size (the
collider and the renderer are unit boxes).
"""

import json
import math
import os
import sys

T = 0.2          # wall and slab thickness
# Floor to ceiling. The player's controller stands 2.76 m tall and lifts itself by its step
# offset (0.4 m) and skin (0.08 m) as it walks: lower ceilings catch its head at the edges of
# the stairwells.
CEIL = 3.3
STOREY = CEIL + T
# Doorway width; doorways are full height (the player stands 2.76 m tall). Hexla's agent keeps
# 0.4 m from every wall, and an open door's leaf carves beside the doorway: 1.2 m leaves her a
# lane through it either way.
DOOR = 1.2

CELLAR, GROUND, UPPER, ATTIC = -STOREY, 0.0, STOREY, 2 * STOREY
ROOF = ATTIC + CEIL

objects = []     # roots
templates = []


def r3(v):
    return [round(x, 4) for x in v]


def box(name, template, cx, cy, cz, sx, sy, sz, rot=None, tag=None):
    o = {"name": name, "template": template, "position": r3([cx, cy, cz]), "scale": r3([sx, sy, sz])}
    if rot:
        o["rotation"] = r3(rot)
    if tag:
        o["tag"] = tag
    return o


class Group:
    """A parent object. `style` picks each box kind's template in this part of the house (the
    cellar's walls are concrete, the bedrooms' papered...); children inherit it."""
    def __init__(self, name, parent=None, style=None):
        self.node = {"name": name, "children": []}
        self.style = dict(parent.style if parent else {})
        self.style.update(style or {})
        (parent.node["children"] if parent else objects).append(self.node)

    def add(self, o):
        if "template" in o:
            o["template"] = self.style.get(o["template"], o["template"])
        self.node["children"].append(o)
        return o


def wall_x(g, name, z, x0, x1, y, doors=(), h=CEIL, t=T, template="Wall", windows=()):
    """A wall along X at z, from x0 to x1, standing on floor height y; doors are centres along X
    (a number, or (centre, width)); windows are openings (centre, width, sill, head), the sill and
    head heights over the floor."""
    cuts = []
    for d in doors:
        c, w = (d if isinstance(d, tuple) else (d, DOOR))
        cuts.append((c - w / 2, c + w / 2))
    for (c, w, sill, head) in windows:
        cuts.append((c - w / 2, c + w / 2))
        if sill > 0:
            g.add(box(f"{name}Sill", template, c, y + sill / 2, z, w, sill, t))
        g.add(box(f"{name}Head", template, c, y + (head + h) / 2, z, w, h - head, t))
    cuts.sort()
    a = x0
    n = 0
    for (c0, c1) in cuts + [(x1, x1)]:
        if c0 - a > 0.01:
            n += 1
            g.add(box(f"{name}{n if n > 1 or cuts else ''}", template, (a + c0) / 2, y + h / 2, z, c0 - a, h, t))
        a = c1


def wall_z(g, name, x, z0, z1, y, doors=(), h=CEIL, t=T, template="Wall"):
    """A wall along Z at x, from z0 to z1; doors are centres along Z."""
    cuts = []
    for d in doors:
        c, w = (d if isinstance(d, tuple) else (d, DOOR))
        cuts.append((c - w / 2, c + w / 2))
    cuts.sort()
    a = z0
    n = 0
    for (c0, c1) in cuts + [(z1, z1)]:
        if c0 - a > 0.01:
            n += 1
            g.add(box(f"{name}{n if n > 1 or cuts else ''}", template, x, y + h / 2, (a + c0) / 2, t, h, c0 - a))
        a = c1


def slab(g, name, x0, z0, x1, z1, top, template="Floor", tag=None):
    g.add(box(name, template, (x0 + x1) / 2, top - T / 2, (z0 + z1) / 2, x1 - x0, T, z1 - z0, tag=tag))


def slab_with_hole(g, name, x0, z0, x1, z1, top, hole, template="Floor"):
    """A slab with one rectangular hole (hx0, hz0, hx1, hz1), as four boxes."""
    hx0, hz0, hx1, hz1 = hole
    parts = [(x0, z0, x1, hz0), (x0, hz1, x1, z1), (x0, hz0, hx0, hz1), (hx1, hz0, x1, hz1)]
    for (a, b, c, d) in parts:
        if c - a > 0.01 and d - b > 0.01:
            slab(g, name, a, b, c, d, top, template)


def ceiling_with_hole(g, name, x0, z0, x1, z1, top, hole):
    """The plastered underside of a slab whose top is `top`: thin boxes that only draw (the slab
    is the floor above, in that floor's material, on all its faces)."""
    hx0, hz0, hx1, hz1 = hole
    parts = [(x0, z0, x1, hz0), (x0, hz1, x1, z1), (x0, hz0, hx0, hz1), (hx1, hz0, x1, hz1)]
    for (a, b, c, d) in parts:
        if c - a > 0.01 and d - b > 0.01:
            g.add(box(name, "Ceiling", (a + c) / 2, top - T - 0.012, (b + d) / 2, c - a, 0.02, d - b))


def ramp(g, name, x_low, x_high, z0, z1, y_low, y_high):
    """A flight of stairs along X whose walking surface runs from (x_low, y_low) to (x_high,
    y_high): a smooth ramp that the player and Hexla walk on (and the navigation mesh is built
    from), and over it the steps that are drawn. The ramp runs through the middle of each tread,
    so that a foot on it is never more than half a riser off the step it stands on."""
    run = x_high - x_low
    rise = y_high - y_low
    length = math.hypot(run, rise)
    ang = math.atan2(rise, abs(run))
    # Rising towards +X is a positive turn about Z; towards -X a negative one.
    deg = math.degrees(ang) * (1 if run > 0 else -1)
    mx, my = (x_low + x_high) / 2, (y_low + y_high) / 2
    # Drop the centre half a thickness along the surface normal so the top face is the surface.
    nx = -math.sin(ang) * (1 if run > 0 else -1)
    ny = math.cos(ang)
    g.add(box(name, "Stair", mx - nx * T / 2, my - ny * T / 2, (z0 + z1) / 2, length, T, z1 - z0, rot=[0, 0, deg]))
    # The steps: solid blocks from the flight's foot up to each tread, about 0.17 m a riser.
    n = max(1, round(abs(rise) / 0.175))
    lo = min(y_low, y_high)
    for i in range(n):
        xa, xb = x_low + run * i / n, x_low + run * (i + 1) / n
        top = y_low + rise * (i + 0.5) / n
        g.add(box(name + "Step" + str(i + 1), "Step", (xa + xb) / 2, (top + lo) / 2, (z0 + z1) / 2,
                  abs(xb - xa) + 0.02, max(top - lo, 0.05), z1 - z0))


def door(g, name, x, y, z, yaw, width=DOOR, tag=None):
    """A door placeholder in a doorway: its local X runs across the opening. Doors get their
    leaf, collider and clips from the house's door components."""
    o = {"name": name, "position": r3([x, y, z]), "rotation": [0, yaw, 0]}
    if tag:
        o["tag"] = tag
    if width != DOOR:
        o["scale"] = [width, 1, 1]
    g.add(o)


def furniture(g, name, x0, z0, x1, z1, y, h, tag=None, template="Furniture"):
    g.add(box(name, template, (x0 + x1) / 2, y + h / 2, (z0 + z1) / 2, x1 - x0, h, z1 - z0, tag=tag))


def wardrobe(g, name, x0, z0, x1, z1, y, h, front):
    """A wardrobe as a shell open at its front ("-x" or "+x"): back, sides, top and bottom. Its door
    is an openable of the house's doors (openables.json), hung in the opening."""
    t = 0.04
    w = Group(name, g)
    back_x = x1 - t / 2 if front == "-x" else x0 + t / 2
    w.add(box(name + "Back", "Furniture", back_x, y + h / 2, (z0 + z1) / 2, t, h, z1 - z0))
    w.add(box(name + "SideS", "Furniture", (x0 + x1) / 2, y + h / 2, z0 + t / 2, x1 - x0, h, t))
    w.add(box(name + "SideN", "Furniture", (x0 + x1) / 2, y + h / 2, z1 - t / 2, x1 - x0, h, t))
    w.add(box(name + "Top", "Furniture", (x0 + x1) / 2, y + h - t / 2, (z0 + z1) / 2, x1 - x0, t, z1 - z0))
    w.add(box(name + "Bottom", "Furniture", (x0 + x1) / 2, y + 0.05, (z0 + z1) / 2, x1 - x0, 0.1, z1 - z0))


# ---------------------------------------------------------------- templates
# A unit box: the collider and the renderer both take their size from the object's scale.
def template(name, material, tag=None, walkable=False, drawn=True, collides=True):
    comps = []
    if collides:
        comps.append({"type": "BoxCollider", "walkable": walkable})
    if drawn:
        comps.append({"type": "MeshRenderer", "shape": "box", "materials": [material]})
    t = {"name": name, "components": comps}
    if tag:
        t["tag"] = tag
    templates.append(t)


for level, wall, floor in [("", "wallPlaster", "floorWood"), ("Cellar", "wallConcrete", "floorConcrete"),
                           ("Upper", "wallPaper", "floorCarpet"), ("Attic", "wallPlank", "floorPlank"),
                           ("Garage", "wallConcrete", "floorConcrete")]:
    template("Wall" + level, wall)
    template("Floor" + level, floor, tag="golv", walkable=True)
template("Roof", "roof")
templates.append({"name": "Ceiling", "components": [{"type": "MeshRenderer", "shape": "box", "materials": ["ceilingPlaster"]}]})
template("Rail", "railWood")
# A flight is walked as a ramp and drawn as its steps (see ramp()).
template("Stair", "stairWood", tag="golv", walkable=True, drawn=False)
template("Step", "stairWood", collides=False)
template("Ground", "gravel", tag="grus", walkable=True)
template("Furniture", "furniture")
template("Bed", "bedCloth")
template("Fence", "fenceWood")
template("Stone", "stone")
template("Water", "water", tag="water")


def styled(level):
    return {"Wall": "Wall" + level, "Floor": "Floor" + level}


# ---------------------------------------------------------------- the window and the beds
# The living room's window in the front wall, which the player climbs through into the yard and
# back (the window itself, its zones and cameras are in scenes/Scene/window.json): (centre along
# X, width, sill and head over the floor). The sill keeps the player's capsule and Hexla's agent
# from walking through it.
LIVING_WINDOW = (3.5, 1.3, 1.0, 2.2)
# The hole under the cellar stairs, a hiding place: a low opening in the wall south of the flight,
# under its high end, that a crouching player (1.8 m) passes and Hexla (2 m) does not.
CELLAR_HOLE = (11.2, 1.2, 0.0, 1.9)
# The doorway behind the secret door in the cellar hall's west wall (centre along Z, width): its
# leaf, 1 m wide from z 9.5 and full height, covers it shut.
SECRET_DOORWAY = (10.0, 0.9)


def bed(g, name, x0, z0, x1, z1, y):
    """A bed on four legs, its mattress 0.3 m over the floor: room under it for a player to lie
    in, none for the player's capsule or Hexla's agent to walk into."""
    b = Group(name, g)
    b.add(box(name, "Bed", (x0 + x1) / 2, y + 0.45, (z0 + z1) / 2, x1 - x0, 0.3, z1 - z0))
    leg = 0.08
    for n, (x, z) in enumerate([(x0, z0), (x1, z0), (x0, z1), (x1, z1)], 1):
        lx = x + leg / 2 if x == x0 else x - leg / 2
        lz = z + leg / 2 if z == z0 else z - leg / 2
        b.add(box(f"{name}Leg{n}", "Furniture", lx, y + 0.15, lz, leg, 0.3, leg))


house = Group("House")

# ---------------------------------------------------------------- the ground floor (y 0)
# South half: living room (x 0-6), hall (6-10), kitchen (10-16), z 0-7.
# North half: bathroom (x 0-4), the stair room (4-16) with the stairs up and down, z 7-12.
gf = Group("GroundFloor", house)
RAMP_X0, RAMP_X1 = 5.6, 12.0                 # every flight runs 6.4 m for a 3.5 m rise (28.7 deg)
UP_Z = (10.4, 11.9)                          # ground -> upper, and its hole in the upper slab
DOWN_Z = (8.6, 10.0)                         # ground -> cellar and upper -> attic
# The holes in the slabs reach past the low end of each flight (past the high end for the attic
# flight, which climbs west), so that the player's 2.76 m capsule clears the slab edge above it
# while it walks on or off the flight.
UP_HOLE_X = (RAMP_X0 - 1.0, RAMP_X1)
CELLAR_HOLE_X = (RAMP_X0 - 0.5, RAMP_X1)
ATTIC_HOLE_X = (RAMP_X0, RAMP_X1 + 0.5)
# The attic hole is wider than the flight across it too: a player climbing near the flight's edge
# would otherwise catch its head under the slab's edge and the rails on it.
ATTIC_HOLE_Z = (DOWN_Z[0] - 0.4, DOWN_Z[1] + 0.4)
slab_with_hole(gf, "Golv", 0, 0, 16, 12, GROUND, (CELLAR_HOLE_X[0], DOWN_Z[0], CELLAR_HOLE_X[1], DOWN_Z[1]))
wall_x(gf, "FrontWall", 0, 0, 16, GROUND, doors=[8.0], windows=[LIVING_WINDOW])  # the front door, a window
wall_x(gf, "BackWall", 12, 0, 16, GROUND, doors=[14.0])                  # the back door
wall_z(gf, "WestWall", 0, 0, 12, GROUND)
wall_z(gf, "EastWall", 16, 0, 12, GROUND, doors=[5.5])                    # into the garage
wall_x(gf, "MidWall", 7, 0, 16, GROUND, doors=[5.0, 8.0, 14.0])
wall_z(gf, "LivingHallWall", 6, 0, 7, GROUND, doors=[3.5])
wall_z(gf, "HallKitchenWall", 10, 0, 7, GROUND, doors=[3.5])
wall_z(gf, "BathroomWall", 3.5, 7, 12, GROUND, doors=[8.0])
# Rails round the cellar stairwell (open at its east end, where the flight starts).
wall_x(gf, "CellarRailS", DOWN_Z[0] - 0.1, CELLAR_HOLE_X[0] - 0.2, RAMP_X1, GROUND, h=1.0, t=0.2, template="Rail")
wall_x(gf, "CellarRailN", (DOWN_Z[1] + UP_Z[0]) / 2, CELLAR_HOLE_X[0] - 0.2, RAMP_X1, GROUND, h=1.0, t=0.3, template="Rail")
wall_z(gf, "CellarRailW", CELLAR_HOLE_X[0] - 0.1, DOWN_Z[0] - 0.2, DOWN_Z[1] + 0.2, GROUND, h=1.0, t=0.2, template="Rail")
# Under the high end of the upper flight.
wall_z(gf, "UnderStairWall", RAMP_X1 + 0.3, UP_Z[0] - 0.15, 11.9, GROUND, t=0.2)
ramp(gf, "StairColliderC", RAMP_X0, RAMP_X1, UP_Z[0], UP_Z[1], GROUND, UPPER)
ramp(gf, "StairColliderC", RAMP_X1, RAMP_X0, DOWN_Z[0], DOWN_Z[1], GROUND, CELLAR)
door(gf, "FrontDoor", 8.0, GROUND, 0, 0, tag="exitdoor")
door(gf, "DoorLiving", 5.0, GROUND, 7, 0)
door(gf, "DoorHallStairs", 8.0, GROUND, 7, 0)
door(gf, "DoorKitchen", 14.0, GROUND, 7, 0)
door(gf, "DoorLivingHall", 6, GROUND, 3.5, 90)
door(gf, "DoorHallKitchen", 10, GROUND, 3.5, 90)
door(gf, "DoorBathroom", 3.5, GROUND, 8.0, 90)
door(gf, "DoorGarage", 16, GROUND, 5.5, 90)
door(gf, "BackDoor", 14.0, GROUND, 12, 0)
furniture(gf, "Sofa", 0.4, 1.0, 1.3, 4.0, GROUND, 0.8)
furniture(gf, "LivingTable", 2.2, 1.8, 3.6, 3.2, GROUND, 0.5)
furniture(gf, "KitchenCounter", 10.3, 0.3, 15.7, 0.9, GROUND, 0.9)
furniture(gf, "Kyl", 15.0, 1.2, 15.7, 1.9, GROUND, 1.9)
furniture(gf, "KitchenTable", 12.0, 3.0, 14.0, 4.5, GROUND, 0.75)
furniture(gf, "Bathtub", 0.3, 10.0, 2.0, 11.7, GROUND, 0.6)
furniture(gf, "Sink", 2.2, 11.3, 3.2, 11.8, GROUND, 0.9)
furniture(gf, "HallCabinet", 9.2, 4.5, 9.8, 6.5, GROUND, 1.8)
furniture(gf, "VitrinVR", 0.3, 4.8, 0.8, 6.4, GROUND, 1.8)

# ---------------------------------------------------------------- the upper floor (y 3.5)
# Three bedrooms on the south side (z 0-6), a corridor and the stairs on the north side.
uf = Group("UpperFloor", house, styled("Upper"))
# The corridor's rotten floor (scenes/Scene/hazards.json) lies over a hole of its own east of the
# stairwell, where its pieces fall through to the ground floor and the plank bridge goes: the
# slab is cut in two at ROTTEN_SPLIT, one hole in each half.
ROTTEN_HOLE = (13.4, 8.6, 14.6, 10.2)
ROTTEN_SPLIT = 12.6
slab_with_hole(uf, "Golv", 0, 0, ROTTEN_SPLIT, 12, UPPER, (UP_HOLE_X[0], UP_Z[0], UP_HOLE_X[1], UP_Z[1]))
slab_with_hole(uf, "Golv", ROTTEN_SPLIT, 0, 16, 12, UPPER, ROTTEN_HOLE)
ceiling_with_hole(gf, "Tak", 0, 0, ROTTEN_SPLIT, 12, UPPER, (UP_HOLE_X[0], UP_Z[0], UP_HOLE_X[1], UP_Z[1]))
ceiling_with_hole(gf, "Tak", ROTTEN_SPLIT, 0, 16, 12, UPPER, ROTTEN_HOLE)
wall_x(uf, "FrontWall", 0, 0, 16, UPPER)
wall_x(uf, "BackWall", 12, 0, 16, UPPER)
wall_z(uf, "WestWall", 0, 0, 12, UPPER)
wall_z(uf, "EastWall", 16, 0, 12, UPPER)
wall_x(uf, "BedroomWall", 6, 0, 16, UPPER, doors=[2.5, 8.0, 13.5])
wall_z(uf, "Bedroom12Wall", 5.5, 0, 6, UPPER)
wall_z(uf, "Bedroom23Wall", 10.5, 0, 6, UPPER)
# Rails round the upper stairwell (open at its east end, where the flight arrives).
wall_x(uf, "StairRailS", (DOWN_Z[1] + UP_Z[0]) / 2, UP_HOLE_X[0] - 0.2, RAMP_X1, UPPER, h=1.0, t=0.3, template="Rail")
wall_z(uf, "StairRailW", UP_HOLE_X[0] - 0.1, UP_Z[0] - 0.2, 11.9, UPPER, h=1.0, t=0.2, template="Rail")
# The attic flight stands on this floor; a wall closes the space under it.
wall_x(uf, "UnderAtticStairWall", DOWN_Z[0] - 0.15, RAMP_X0 - 0.1, RAMP_X1, UPPER, t=0.1)
wall_z(uf, "UnderAtticStairWallW", RAMP_X0 - 0.1, DOWN_Z[0] - 0.2, DOWN_Z[1] + 0.05, UPPER, t=0.1)
ramp(uf, "StairColliderC", RAMP_X1, RAMP_X0, DOWN_Z[0], DOWN_Z[1], UPPER, ATTIC)
door(uf, "DoorBedroom1", 2.5, UPPER, 6, 0)        # the player's room: a doorway with no door
door(uf, "DoorBedroom2", 8.0, UPPER, 6, 0)
door(uf, "DoorBedroom3", 13.5, UPPER, 6, 0)
bed(uf, "Bed1", 0.3, 0.5, 2.3, 2.9, UPPER)
bed(uf, "Bed2", 5.9, 0.5, 7.9, 2.9, UPPER)
bed(uf, "Bed3", 13.7, 0.5, 15.7, 2.9, UPPER)
wardrobe(uf, "Garderob1", 4.6, 0.3, 5.3, 1.8, UPPER, 2.2, front="-x")
wardrobe(uf, "Garderob2", 10.7, 3.5, 11.4, 5.0, UPPER, 2.2, front="+x")
wardrobe(uf, "Garderob3", 9.6, 0.3, 10.3, 1.8, UPPER, 2.2, front="-x")
furniture(uf, "Vitrin", 0.3, 7.0, 0.8, 9.0, UPPER, 1.8)
furniture(uf, "ByraSR1", 0.3, 3.6, 0.8, 5.0, UPPER, 1.0)
furniture(uf, "ByraSR3", 15.2, 3.4, 15.7, 4.8, UPPER, 1.0)
furniture(uf, "BedsideSR2", 8.1, 0.4, 8.6, 0.9, UPPER, 0.6)
furniture(uf, "CorridorShelf", 13.0, 11.4, 15.6, 11.8, UPPER, 1.0)

# ---------------------------------------------------------------- the cellar (y -3.5)
# A hall on the north side where the stairs come down; the cell, a store room and the sauna on
# the south side.
cf = Group("Cellar", house, styled("Cellar"))
slab(cf, "Golv", 0, 0, 16, 12, CELLAR)
wall_x(cf, "FrontWall", 0, 0, 16, CELLAR)
wall_x(cf, "BackWall", 12, 0, 16, CELLAR)
wall_z(cf, "WestWall", 0, 0, 12, CELLAR, doors=[SECRET_DOORWAY])   # behind the secret door (openables.json)
wall_z(cf, "EastWall", 16, 0, 12, CELLAR)
wall_x(cf, "RoomWall", 7, 0, 16, CELLAR, doors=[2.5, 8.0, 13.5])
wall_z(cf, "CellWall", 5, 0, 7, CELLAR)
wall_z(cf, "StoreWall", 11, 0, 7, CELLAR)
# The flight from the ground floor, boxed in on its sides and its high end.
wall_x(cf, "StairWallS", DOWN_Z[0] - 0.1, RAMP_X0, RAMP_X1 + 0.2, CELLAR, windows=[CELLAR_HOLE])
wall_x(cf, "StairWallN", DOWN_Z[1] + 0.1, RAMP_X0, RAMP_X1 + 0.2, CELLAR)
wall_z(cf, "StairWallE", RAMP_X1 + 0.1, DOWN_Z[0], DOWN_Z[1], CELLAR)
door(cf, "prisonDoor", 2.5, CELLAR, 7, 0)
door(cf, "DoorStore", 8.0, CELLAR, 7, 0)
door(cf, "DoorBastu", 13.5, CELLAR, 7, 0)
furniture(cf, "Shelf1", 5.3, 0.3, 10.7, 0.8, CELLAR, 2.0)
furniture(cf, "Boiler", 14.0, 0.5, 15.5, 2.0, CELLAR, 2.0)    # the sauna's stove
furniture(cf, "BastuBench", 11.2, 0.4, 11.8, 4.0, CELLAR, 0.5)
# The cellar's coffin, which the player hides in, is with the hiding places (scenes/Scene/hiding.json).
# A recess dug into the earth behind the hall's west wall, behind the secret door: the yard's
# gravel over it is its roof.
niche = Group("SecretNiche", cf)
NZ0, NZ1 = SECRET_DOORWAY[0] - 0.75, SECRET_DOORWAY[0] + 0.75
slab(niche, "Golv", -1.6, NZ0, -0.1, NZ1, CELLAR)
wall_z(niche, "NicheBack", -1.6, NZ0, NZ1, CELLAR, h=CEIL + T)
wall_x(niche, "NicheSouth", NZ0, -1.7, -0.1, CELLAR, h=CEIL + T)
wall_x(niche, "NicheNorth", NZ1, -1.7, -0.1, CELLAR, h=CEIL + T)

# ---------------------------------------------------------------- the attic (y 7.0)
af = Group("Attic", house, styled("Attic"))
slab_with_hole(af, "Golv", 0, 0, 16, 12, ATTIC, (ATTIC_HOLE_X[0], ATTIC_HOLE_Z[0], ATTIC_HOLE_X[1], ATTIC_HOLE_Z[1]))
ceiling_with_hole(uf, "Tak", 0, 0, 16, 12, ATTIC, (ATTIC_HOLE_X[0], ATTIC_HOLE_Z[0], ATTIC_HOLE_X[1], ATTIC_HOLE_Z[1]))
slab(af, "Roof", 0, 0, 16, 12, ROOF + T, template="Roof")
wall_x(af, "FrontWall", 0, 0, 16, ATTIC)
wall_x(af, "BackWall", 12, 0, 16, ATTIC)
wall_z(af, "WestWall", 0, 0, 12, ATTIC)
wall_z(af, "EastWall", 16, 0, 12, ATTIC)
# The spider's room opens on the attic by an arch in its west wall beside its door, which only
# Hexla opens.
wall_z(af, "SpiderRoomWall", 10, 0, 7, ATTIC, doors=[1.2, 3.5])
wall_x(af, "SpiderRoomWallN", 7, 10, 16, ATTIC)
# Rails round the attic stairwell (open at its west end, where the flight arrives).
wall_x(af, "StairRailS", ATTIC_HOLE_Z[0] - 0.1, RAMP_X0, ATTIC_HOLE_X[1] + 0.2, ATTIC, h=1.0, template="Rail")
wall_x(af, "StairRailN", ATTIC_HOLE_Z[1] + 0.1, RAMP_X0, ATTIC_HOLE_X[1] + 0.2, ATTIC, h=1.0, template="Rail")
wall_z(af, "StairRailE", ATTIC_HOLE_X[1] + 0.1, ATTIC_HOLE_Z[0], ATTIC_HOLE_Z[1], ATTIC, h=1.0, template="Rail")
door(af, "DoorSpiderRoom", 10, ATTIC, 3.5, -90)   # opens into the spider room
furniture(af, "Chest", 1.0, 1.0, 2.5, 1.8, ATTIC, 0.8)
furniture(af, "Coffin2", 3.5, 10.8, 5.0, 11.8, ATTIC, 0.7)

# ---------------------------------------------------------------- the garage (x 16-23, z 0-8)
gg = Group("Garage", house, styled("Garage"))
slab(gg, "Golv", 16, 0, 23, 8, GROUND)
slab(gg, "GarageRoof", 16, 0, 23, 8, GROUND + CEIL + T, template="Roof")
wall_x(gg, "GarageFront", 0, 16, 23, GROUND, doors=[(19.5, 4.0)])          # the garage port
wall_x(gg, "GarageBack", 8, 16, 23, GROUND, doors=[(21.3, 1.2)])       # the back door (plates.json)
wall_z(gg, "GarageEast", 23, 0, 8, GROUND)
door(gg, "GaragePort", 19.5, GROUND, 0, 0, width=4.0, tag="garageport")
# The car, which drives, is with the ways out (scenes/Scene/ways_out.json).
furniture(gg, "Workbench", 21.9, 5.0, 22.7, 7.6, GROUND, 0.9)

# ---------------------------------------------------------------- the yard
# Gravel all round the house, a fence with no gate, and the well: a dry shaft 14 m deep whose
# south parapet has fallen in, so that a player can walk into it (a deadly fall).
yard = Group("Yard")
YX0, YX1, YZ0, YZ1 = -8.0, 30.0, -12.0, 20.0
WX, WZ, WELL_DEPTH = -3.0, -6.0, 14.0                                       # the well
WH = 0.7                                                                    # half its opening
for (n, a, b, c, d) in [("GroundSouth", YX0, YZ0, YX1, WZ - WH), ("GroundSouth2", YX0, WZ + WH, YX1, 0),
                        ("GroundWellW", YX0, WZ - WH, WX - WH, WZ + WH), ("GroundWellE", WX + WH, WZ - WH, YX1, WZ + WH),
                        ("GroundNorth", YX0, 12, YX1, YZ1), ("GroundWest", YX0, 0, 0, 12),
                        ("GroundEast", 23, 0, YX1, 8), ("GroundNorthEast", 16, 8, YX1, 12)]:
    slab(yard, n, a, b, c, d, 0.0, template="Ground")
wall_x(yard, "FenceSouth", YZ0, YX0, YX1, 0.0, h=2.0, t=0.1, template="Fence")
wall_x(yard, "FenceNorth", YZ1, YX0, YX1, 0.0, h=2.0, t=0.1, template="Fence")
wall_z(yard, "FenceWest", YX0, YZ0, YZ1, 0.0, h=2.0, t=0.1, template="Fence")
wall_z(yard, "FenceEast", YX1, YZ0, YZ1, 0.0, h=2.0, t=0.1, template="Fence")
well = Group("Brunn", yard, {"Wall": "Stone"})
wall_x(well, "BrunnS", WZ - 0.8, WX - 0.9, WX + 0.9, -WELL_DEPTH, h=WELL_DEPTH, template="Wall")
wall_x(well, "BrunnN", WZ + 0.8, WX - 0.9, WX + 0.9, -WELL_DEPTH, h=WELL_DEPTH + 0.9, template="Wall")
wall_z(well, "BrunnW", WX - 0.8, WZ - 0.7, WZ + 0.7, -WELL_DEPTH, h=WELL_DEPTH + 0.9, template="Wall")
wall_z(well, "BrunnE", WX + 0.8, WZ - 0.7, WZ + 0.7, -WELL_DEPTH, h=WELL_DEPTH + 0.9, template="Wall")
well.add(box("BrunnWater", "Water", WX, -WELL_DEPTH + 0.1, WZ, 1.4, 0.2, 1.4))

# The outhouse and its lean-to woodshed in the north-east corner, the playhouse in the north-west.
ux0, uz0, ux1, uz1 = 21.0, 14.0, 25.0, 17.0
outhouse = Group("Uthus", yard, {"Wall": "WallAttic", "Floor": "FloorAttic"})
slab(outhouse, "Golv", ux0, uz0, ux1, uz1, 0.1)
wall_x(outhouse, "UthusFront", uz0, ux0, ux1, 0.0, doors=[22.5], h=2.8)
wall_x(outhouse, "UthusBack", uz1, ux0, ux1, 0.0, h=2.8)
wall_z(outhouse, "UthusWest", ux0, uz0, uz1, 0.0, doors=[15.5], h=2.8)
wall_z(outhouse, "UthusEast", ux1, uz0, uz1, 0.0, h=2.8)
slab(outhouse, "UthusRoof", ux0, uz0, ux1, uz1, 3.0, template="Roof")
door(outhouse, "UthusDoor", 22.5, 0.1, uz0, 0)
door(outhouse, "UthusSideDoor", ux0, 0.1, 15.5, 90)
shed = Group("Vedbod", yard, {"Wall": "WallAttic", "Floor": "FloorAttic"})
slab(shed, "Golv", 25.2, uz0, 27.6, uz1, 0.1)
wall_x(shed, "VedbodFront", uz0, 25.2, 27.6, 0.0, doors=[26.4], h=2.6)
wall_x(shed, "VedbodBack", uz1, 25.2, 27.6, 0.0, h=2.6)
wall_z(shed, "VedbodEast", 27.6, uz0, uz1, 0.0, h=2.6)
slab(shed, "VedbodRoof", 25.0, uz0, 27.6, uz1, 2.8, template="Roof")
door(shed, "VedbodDoor", 26.4, 0.1, uz0, 0)
# A plank deck before the outhouse, where its barrel and bench stand.
slab(outhouse, "Golv", 19.6, 12.0, 25.6, uz0 - 0.1, 0.1)
furniture(yard, "Barrel", 20.2, 13.2, 20.8, 13.8, 0.1, 0.9)
furniture(yard, "UthusBench", 23.0, 12.6, 24.6, 13.1, 0.1, 0.5)
play = Group("Lekstuga", yard, {"Wall": "WallUpper", "Floor": "FloorUpper"})
slab(play, "Golv", -6.5, 14.0, -3.5, 17.0, 0.1)
wall_x(play, "LekstugaFront", 14.0, -6.5, -3.5, 0.0, doors=[-5.0], h=2.8)
wall_x(play, "LekstugaBack", 17.0, -6.5, -3.5, 0.0, h=2.8)
wall_z(play, "LekstugaWest", -6.5, 14.0, 17.0, 0.0, h=2.8)
wall_z(play, "LekstugaEast", -3.5, 14.0, 17.0, 0.0, h=2.8)
slab(play, "LekstugaRoof", -6.5, 14.0, -3.5, 17.0, 3.0, template="Roof")
door(play, "LekstugaDoor", -5.0, 0.1, 14.0, 0)

doc = {"comment": "Generated by scripts/house/gen_layout.py: edit that and run it again.",
       "templates": templates, "objects": objects}
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "scenes", "Scene", "layout.json")
if len(sys.argv) > 1:
    out = sys.argv[1]


def dump(node, indent=0):
    """One object per line keeps the file readable and its diffs small."""
    pad = "  " * indent
    if "children" in node and node["children"]:
        head = {k: v for k, v in node.items() if k != "children"}
        s = json.dumps(head)[:-1] + ', "children": [\n'
        s += ",\n".join(dump(c, indent + 1) for c in node["children"])
        return pad + s + "\n" + pad + "]}"
    return pad + json.dumps(node)


with open(out, "w") as f:
    f.write('{"comment": ' + json.dumps(doc["comment"]) + ',\n "templates": [\n')
    f.write(",\n".join(dump(t, 1) for t in templates))
    f.write('\n ],\n "objects": [\n')
    f.write(",\n".join(dump(o, 1) for o in objects))
    f.write("\n ]}\n")
print(out)

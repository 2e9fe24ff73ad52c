#!/usr/bin/env python3
"""Writes the sliding-tile puzzle of the second bedroom upstairs: assets/scenes/Scene/tiles.json
(the board on the bedroom's west wall, beside the foot of its bed), the tiles' materials in
assets/materials/, and assets/walkthroughs/sliding_tiles.json, which walks up to the board and
puts its tiles back in order by tapping them.

The board is three by three cells of half a metre with one gap. The tiles together show one
picture, a colour per tile that runs from warm at the top left to cold at the bottom right; in
order, the gap lies at the bottom right. The house starts with the tiles shuffled a few moves from
that order (SHUFFLE moves the gap), so the walkthrough plays those moves back.

A tile moves in its parent's space (up is local z - 0.5, H is x - 0.5), so the board is turned to
stand on the wall: its local y faces the room (east), local z runs down the wall and local x
runs south. Columns are counted from the south (the left of a player facing the board), rows from
the top. Each tile has a probe on each side
over the neighbouring cell, and a frame of blocks tagged "platta" round the board shuts the sides
at its edges. Edit this file and run it again; the JSON is what the game loads.
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

PITCH = 0.5                 # a move, and a cell's side
SIZE = 3                    # cells a side
TILE = 0.46                 # a tile's side: clear of its neighbours
DEPTH = 0.06
# A probe: a thin plate within the neighbouring cell, behind the faces of the tiles, so that a
# tap always meets the tile's face first.
PROBE = [0.2, 0.02, 0.2]
PROBE_Y = -0.01
CENTRE = [5.62, 5.4, 4.5]   # the middle cell, on the west wall of the second bedroom (upper floor)
ROTATION = [90, 0, -90]     # local y to the room (+x), local z down, local x south
SLIDE_CLIP = "tileSlide"
# The gap's moves from the solved board to the house's start: each puts the gap where the tile
# in that direction was (the tile slides the other way).
SHUFFLE = ["left", "up", "left", "down", "right", "up"]
STEP = {"left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1)}


def r4(v):
    return [round(x, 4) for x in v]


def local(col, row):
    """A cell's local position: south (left) is +x, down is +z."""
    return r4([-(col - 1) * PITCH, 0, (row - 1) * PITCH])


def colour(n):
    """Tile n (1 to 8) of the picture: warm to cold along the reading order, lighter at the top."""
    col, row = (n - 1) % SIZE, (n - 1) // SIZE
    t = (col + row) / (2 * (SIZE - 1))
    light = 1.0 - 0.25 * row
    warm, cold = (0.85, 0.42, 0.16), (0.18, 0.36, 0.72)
    return [round((a + (b - a) * t) * light, 3) for a, b in zip(warm, cold)] + [1]


def solved():
    cells = {}
    for n in range(1, SIZE * SIZE):
        cells[((n - 1) % SIZE, (n - 1) // SIZE)] = n
    return cells, (SIZE - 1, SIZE - 1)


def shuffle():
    """The start: the cells the tiles lie in and the gap; and the taps that put them back (the
    tile to tap and the cell it comes to) in order."""
    cells, gap = solved()
    moves = []
    for m in SHUFFLE:
        dc, dr = STEP[m]
        nxt = (gap[0] + dc, gap[1] + dr)
        assert 0 <= nxt[0] < SIZE and 0 <= nxt[1] < SIZE, "the shuffle leaves the board"
        n = cells.pop(nxt)
        cells[gap] = n
        moves.append((n, nxt))  # to undo: tile n goes back from `gap` to `nxt`
        gap = nxt
    return cells, gap, list(reversed(moves))


def tile_object(n, col, row, gap_at):
    name = "Tile%d" % n
    def free(dc, dr):
        return gap_at == (col + dc, row + dr)
    probes = []
    # Up is local z - 0.5 (the row above), H is x - 0.5 (the column to the right), down the row
    # below, V the column to the left.
    for probe, field, (dc, dr) in (("TriggerU", "plattaU", (0, -1)), ("TriggerH", "plattaH", (1, 0)),
                                   ("TriggerN", "plattaN", (0, 1)), ("TriggerV", "plattaV", (-1, 0))):
        at = [-dc * PITCH, PROBE_Y, dr * PITCH]
        probes.append({"name": probe, "position": r4(at), "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": PROBE},
            {"type": probe, field: "TilePuzzle/" + name}]})
    return {
        "name": name, "tag": "platta", "position": local(col, row),
        "components": [
            {"type": "BoxCollider", "size": [TILE, DEPTH, TILE]},
            {"type": "Rigidbody", "isKinematic": True},
            {"type": "plattaflyttas", "Upp": free(0, -1), "H": free(1, 0), "Ner": free(0, 1), "V": free(-1, 0),
             "flyttaPlatta": SLIDE_CLIP}],
        "children": [{"name": "Face", "scale": [TILE, DEPTH, TILE], "components": [
            {"type": "MeshRenderer", "shape": "box", "materials": ["tile%d" % n]}]}] + probes}


def board():
    cells, gap, _ = shuffle()
    kids = [{"name": "Backing", "position": [0, -DEPTH, 0], "scale": r4([PITCH * (SIZE + 2), 0.03, PITCH * (SIZE + 2)]),
             "components": [{"type": "MeshRenderer", "shape": "box", "materials": ["tileFrame"]}]}]
    for col in range(-1, SIZE + 1):
        for row in range(-1, SIZE + 1):
            if 0 <= col < SIZE and 0 <= row < SIZE:
                continue
            kids.append({"name": "Frame", "tag": "platta", "position": local(col, row), "components": [
                {"type": "BoxCollider", "size": [PITCH, DEPTH * 1.5, PITCH]}], "children": [
                {"name": "Face", "scale": [PITCH, DEPTH * 1.5, PITCH], "components": [
                    {"type": "MeshRenderer", "shape": "box", "materials": ["tileFrame"]}]}]})
    for (col, row), n in sorted(cells.items(), key=lambda kv: kv[1]):
        kids.append(tile_object(n, col, row, gap))
    return {
        "comment": "Written by scripts/house/gen_tiles.py. The sliding-tile puzzle on the west wall of the second "
                   "bedroom upstairs: eight tiles in a frame, shuffled; a tap on a tile through the player's camera slides "
                   "it into the gap beside it.",
        "objects": [{"name": "TilePuzzle", "position": CENTRE, "rotation": ROTATION,
                     "components": [{"type": "movePlatta"}], "children": kids}]}


def walkthrough():
    _, _, taps = shuffle()
    watch = ["TilePuzzle/Tile%d.Transform.localPosition" % n for n in range(1, SIZE * SIZE)]
    steps = [{"until": "Player", "value": True, "timeout": 40, "note": "the first morning: out of bed"},
             {"drive": [10.0, 3.5, CENTRE[2]], "note": "into the bedroom, by its far wall"},
             {"drive": [7.3, 3.5, CENTRE[2]], "note": "up to the board, facing it"}]
    for n, cell in taps:
        steps.append({"tap": "TilePuzzle/Tile%d" % n})
        steps.append({"until": "TilePuzzle/Tile%d.Transform.localPosition" % n, "value": local(*cell),
                      "timeout": 0.5})
        # The probes see the move at the next physics step: a player's next tap comes later.
        steps.append({"wait": 0.2})
    cells, _ = solved()
    for (col, row), n in sorted(cells.items(), key=lambda kv: kv[1]):
        steps.append({"until": "TilePuzzle/Tile%d.Transform.localPosition" % n, "value": local(col, row),
                      "timeout": 0.1, "note": "in order"})
    return {"comment": "Written by scripts/house/gen_tiles.py. The sliding tiles of the second bedroom: the player "
                       "gets up, walks to the board and taps the tiles back into order, each sliding into the gap "
                       "beside it. Hexla held off.",
            "settings": {"DiffData": 0, "randomNR": 1},
            "seed": 1,
            "off": ["HexlaParent.EnemyAIHexla"],
            "watch": watch,
            "seconds": 120,
            "steps": steps}


def materials():
    out = {"tileFrame": [0.22, 0.14, 0.08, 1]}
    for n in range(1, SIZE * SIZE):
        out["tile%d" % n] = colour(n)
    return out


def write(path, doc, compact=False):
    with open(path, "w") as f:
        if compact:
            f.write(json.dumps(doc) + "\n")
        else:
            json.dump(doc, f, indent=1)
            f.write("\n")


def main():
    write(os.path.join(ASSETS, "scenes", "Scene", "tiles.json"), board())
    write(os.path.join(ASSETS, "walkthroughs", "sliding_tiles.json"), walkthrough())
    for name, c in materials().items():
        write(os.path.join(ASSETS, "materials", name + ".json"),
              {"comment": "Written by scripts/house/gen_tiles.py.", "color": c}, compact=True)


if __name__ == "__main__":
    main()

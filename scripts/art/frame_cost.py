#!/usr/bin/env python3
"""Measures what a frame of the house costs in the desktop window at each graphics quality, in
one run: the levels take turns, a few rounds each, so that a busy machine slows them alike, and
the report gives each level's median and its ratio to Medium. It runs the window under a
virtual X server with --stats (the frame's whole cost: the step, the draw and the driver
finishing it) and without vsync.

    python3 scripts/art/frame_cost.py [--fivedays build/fivedays] [--frames 300] [--rounds 3]

The setting "graphSettings" picks the level as the settings screen stores it: 1 Low, 0 Medium,
2 High.
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = [("Low", 1), ("Medium", 0), ("High", 2)]


def frame_ms(fivedays, frames, settings, size):
    cmd = ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", fivedays, "--scene", "Scene", "--awake", "--no-vsync",
           "--stats", "--frames", str(frames), "--size", size, "--settings", settings]
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    r = subprocess.run(cmd, capture_output=True, text=True, env=env)
    m = re.search(r"frames \d+, ([0-9.]+) ms a frame", r.stdout)
    if r.returncode != 0 or not m:
        sys.exit("frame_cost: the window did not report its frames:\n" + r.stdout + r.stderr)
    return float(m.group(1))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--fivedays", default=os.path.normpath(os.path.join(HERE, "..", "..", "build", "fivedays")))
    ap.add_argument("--frames", type=int, default=300)
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--size", default="1280x720")
    a = ap.parse_args()
    times = {name: [] for name, _ in LEVELS}
    with tempfile.TemporaryDirectory() as tmp:
        for _ in range(a.rounds):
            for name, value in LEVELS:
                settings = os.path.join(tmp, name + ".json")
                with open(settings, "w") as f:
                    json.dump({"graphSettings": value}, f)
                times[name].append(frame_ms(a.fivedays, a.frames, settings, a.size))
    medium = statistics.median(times["Medium"])
    for name, _ in LEVELS:
        t = statistics.median(times[name])
        print("%-7s %6.2f ms a frame (%s)  %.2fx Medium" % (name, t, ", ".join("%.1f" % x for x in times[name]),
                                                            t / medium))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Takes the screenshots that show the house as a player sees it, with the desktop front end
under a virtual X server: the bedroom at the first morning, the upper hall (also in fog), the
kitchen, the cellar, Hexla walking towards the camera, standing, close up and walking past, the
capture (Hexla a metre away) and the change of day.

Each shot runs the game on a copy of the assets with one scene file added that puts the player
(or Hexla) where the shot needs them; nothing is written into the project.

    python3 scripts/art/screenshots.py OUT_DIR [--fivedays build/fivedays] [--size 1280x720]
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))


def awake(player, yaw, hexla=None, hexla_yaw=0, hexla_clip=None):
    """The player up at `player` looking along `yaw`, the day flow held off; Hexla at `hexla`
    (standing still, playing `hexla_clip`) or out of the way."""
    ext = [{"path": "GameController", "active": False}, {"path": "BedView", "active": False},
           {"path": "HUD/BlackScreen", "active": False},
           {"path": "PlayerSpawn", "modify": [{"type": "Transform", "position": player}]},
           {"path": "Player", "active": True,
            "modify": [{"type": "Transform", "position": player, "localEulerAngles": [0, yaw, 0]}]},
           {"path": "HUD/Crosshair", "active": True}, {"path": "HUD/OptionButton", "active": True}]
    if hexla:
        h = {"path": "HexlaParent", "modify": [{"type": "Transform", "position": hexla, "localEulerAngles": [0, hexla_yaw, 0]}]}
        if hexla_clip:
            h["modify"].append({"path": "animationHolder", "type": "Animation", "clip": hexla_clip})
        ext.append(h)
    else:
        ext.append({"path": "HexlaParent", "active": False})
    return {"extend": ext}


# The first morning with the fog of the set-up switched on; the player gets up in the upper hall.
FOGGY_MORNING = {"extend": [
    {"path": "PlayerSpawn", "modify": [{"type": "Transform", "position": [15.3, 3.5, 7.2], "localEulerAngles": [0, 270, 0]}]},
    {"path": "Player", "modify": [{"type": "Transform", "localEulerAngles": [0, 270, 0]}]},
    {"path": "HexlaParent", "active": False}]}

# Hexla waits in the first bedroom: when the first morning hands over (about 21 s in) she sees
# the player at once and strikes.
CATCH = {"extend": [{"path": "HexlaParent", "modify": [{"type": "Transform", "position": [3.2, 3.5, 3.2],
                                                        "localEulerAngles": [0, 180, 0]}]}]}

SHOTS = [
    ("bedroom-first-morning", None, 60 * 15, {}),
    ("upper-hall", awake([15.3, 3.5, 7.2], 270), 30, {}),
    ("upper-hall-fog", FOGGY_MORNING, 60 * 22, {"fogOnOff": 1}),
    ("kitchen", awake([10.9, 0, 6.2], 140), 30, {}),
    ("cellar", awake([1.2, -3.5, 9.6], 90), 30, {}),
    ("hexla-walking", awake([0.9, 3.5, 7.2], 90, hexla=[6.9, 3.5, 7.2], hexla_yaw=270, hexla_clip="Walk"), 40, {}),
    ("hexla-standing", awake([8.0, 0, 1.0], 0, hexla=[8.0, 0, 4.0], hexla_yaw=180, hexla_clip="idle"), 40, {}),
    ("hexla-close", awake([8.0, 0, 1.0], 0, hexla=[8.0, 0, 2.1], hexla_yaw=180, hexla_clip="idle"), 40, {}),
    ("hexla-side", awake([8.0, 0, 1.0], 0, hexla=[8.0, 0, 3.6], hexla_yaw=270, hexla_clip="Walk"), 52, {}),
    ("capture", CATCH, 1295, {}),
    ("change-of-day", CATCH, 1800, {}),
    ("second-morning", CATCH, 2160, {}),
]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--fivedays", default=os.path.normpath(os.path.join(HERE, "..", "..", "build", "fivedays")))
    ap.add_argument("--size", default="1280x720")
    ap.add_argument("only", nargs="*")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    for name, scene, frames, settings in SHOTS:
        if a.only and name not in a.only:
            continue
        with tempfile.TemporaryDirectory() as tmp:
            assets = os.path.join(tmp, "assets")
            shutil.copytree(ASSETS, assets)
            if scene:
                with open(os.path.join(assets, "scenes", "Scene", "zz_shot.json"), "w") as f:
                    json.dump(scene, f)
            with open(os.path.join(tmp, "settings.json"), "w") as f:
                json.dump(settings, f)
            # The shots are of the house: no network fills an interstitial, so the one the day's end
            # asks for does not cover the change of day.
            project = os.path.join(assets, "project.json")
            with open(project) as f:
                p = json.load(f)
            p["services"]["pelmo"]["interstitial"]["fills"] = [False]
            p["services"]["korvi"]["placement"]["fills"] = [False]
            with open(project, "w") as f:
                json.dump(p, f)
            out = os.path.join(a.out, name + ".png")
            cmd = ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", a.fivedays, "--assets", assets, "--scene", "Scene",
                   "--settings", os.path.join(tmp, "settings.json"), "--size", a.size, "--screenshot", out,
                   "--frames", str(frames)]
            # X and Mesa keep memory until exit; a sanitizer build would report it as leaks.
            env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
            r = subprocess.run(cmd, capture_output=True, text=True, env=env)
            if r.returncode != 0:
                sys.exit("screenshots: %s failed:\n%s" % (name, r.stdout + r.stderr))
            print(out)


if __name__ == "__main__":
    main()

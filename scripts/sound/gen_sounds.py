#!/usr/bin/env python3
"""Makes a sound file for every clip of assets/sounds/sounds.json and writes the table back with
each clip's file and its true length.

Everything is synthesised and processed with sox; Hexla's laughs and her voice start from the
speech synthesiser espeak-ng. The files are mono OGG Vorbis, kept small: short effects at
22.05 kHz, the music and ambience loops at 16 kHz, each loop cross-faded into its own start so
that it repeats without a seam. sox runs with its fixed random seed (-R), so a run makes the
same sounds every time.

The game does not need this script: the files are committed. It needs `sox` (with its Vorbis
format) and `espeak-ng`; `scripts/setup --sound-tools` installs them.

    python3 scripts/sound/gen_sounds.py            # every clip of the table
    python3 scripts/sound/gen_sounds.py NAME ...   # just these
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOUNDS = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sounds"))
RATE, LOOP_RATE = 22050, 16000


def run(args):
    r = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if r.returncode != 0:
        sys.exit("gen_sounds: %s failed: %s" % (" ".join(args), r.stderr.strip()))


class Sound:
    """Layers mixed into one clip. Each layer is a sox synth command (or a spoken text) with its
    effects, started `at` seconds into the clip."""

    def __init__(self, tmp, rate):
        self.tmp, self.rate, self.layers = tmp, rate, []

    def _path(self):
        return os.path.join(self.tmp, "l%d.wav" % len(self.layers))

    def synth(self, length, waveform, effects=(), at=0.0, gain=0.0):
        p = self._path()
        args = ["sox", "-R", "-n", "-r", str(self.rate), "-c", "1", p, "synth", str(length)] + waveform.split()
        args += list(_flat(effects)) + ["gain", str(gain)]
        if at > 0:
            args += ["pad", str(at)]
        run(args)
        self.layers.append(p)
        return self

    def speak(self, text, voice="en+f4", pitch=30, speed=120, effects=(), at=0.0, gain=0.0):
        raw = os.path.join(self.tmp, "speech%d.wav" % len(self.layers))
        run(["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed), "-w", raw, text])
        p = self._path()
        args = ["sox", "-R", raw, "-r", str(self.rate), "-c", "1", p] + list(_flat(effects)) + ["gain", str(gain)]
        if at > 0:
            args += ["pad", str(at)]
        run(args)
        self.layers.append(p)
        return self

    def mix(self, out, effects=()):
        if len(self.layers) == 1:
            shutil.copy(self.layers[0], out + ".mix.wav")
        else:
            run(["sox", "-R", "-m"] + self.layers + [out + ".mix.wav"])
        run(["sox", "-R", out + ".mix.wav", out] + list(_flat(effects)))


def _flat(effects):
    for e in effects:
        for part in e.split():
            yield part


def thud(s, length=0.3, cutoff=350, at=0.0, gain=0.0):
    return s.synth(length, "brownnoise", ["lowpass %d" % cutoff, "fade l 0.003 %g %g" % (length, length * 0.9)], at, gain)


def click(s, at=0.0, freq=2500, gain=-6.0):
    return s.synth(0.03, "whitenoise", ["highpass %d" % freq, "fade l 0 0.03 0.028"], at, gain)


def creak(s, length, f0, f1, rate=24, at=0.0, gain=0.0):
    return s.synth(length, "sawtooth %d-%d" % (f0, f1), ["tremolo %d 85" % rate, "bandpass %d 1.5q" % ((f0 + f1) * 2),
                                                           "overdrive 8", "fade h 0.05 %g 0.2" % length], at, gain)


def tinkles(s, count, at=0.0, low=2600, high=6200, seed=1):
    import random
    r = random.Random(seed)
    for _ in range(count):
        f = r.uniform(low, high)
        d = r.uniform(0.05, 0.25)
        s.synth(d, "sine %d" % f, ["fade l 0 %g %g" % (d, d * 0.95)], at + r.uniform(0, 0.35), -10 + r.uniform(-4, 2))


def shatter(s, at=0.0, length=0.6, seed=1):
    s.synth(length, "whitenoise", ["highpass 1500", "fade l 0 %g %g" % (length, length * 0.97)], at, -3)
    tinkles(s, 10, at + 0.02, seed=seed)


def clang(s, f, length=1.0, at=0.0):
    for mult, g in ((1.0, 0), (2.76, -6), (4.07, -9), (5.4, -12)):
        s.synth(length, "sine %g" % (f * mult), ["fade l 0.001 %g %g" % (length, length * 0.98)], at, g)


# ---------------------------------------------------------------- recipes, by clip name
def steps(kind, variant):
    def make(s):
        v = variant
        if kind == "floor":
            thud(s, 0.22, 520 + 80 * v)
            thud(s, 0.16, 700 + 60 * v, at=0.06, gain=-5)
            click(s, 0.0, 1800 + 300 * v, -14)
        elif kind == "carpet":
            # A soft, muffled step: the pile swallows the click of the heel.
            thud(s, 0.2, 260 + 30 * v, gain=-3)
            s.synth(0.16, "pinknoise", ["lowpass %d" % (900 + 120 * v), "fade h 0.01 0.16 0.12"], 0.03, -16)
        elif kind == "sticky":
            thud(s, 0.22, 450)
            s.synth(0.3, "pinknoise", ["bandpass %d 2q" % (500 + 90 * v), "tremolo %d 90" % (28 + 5 * v), "fade h 0.02 0.3 0.2"], 0.04, -6)
        elif kind == "gravel":
            s.synth(0.32, "whitenoise", ["highpass 1400", "tremolo %d 90" % (47 + 9 * v), "fade h 0.01 0.32 0.25"], 0, -5)
            thud(s, 0.18, 300, gain=-6)
        elif kind == "water":
            s.synth(0.45, "pinknoise", ["bandpass %d 0.8q" % (900 + 150 * v), "fade l 0.01 0.45 0.4"], 0, -2)
            for i in range(3):
                s.synth(0.05, "sine %d-%d" % (380 + 90 * i + 40 * v, 900 + 120 * i), ["fade l 0 0.05 0.045"], 0.1 + 0.07 * i, -12)
        elif kind == "hexla":
            thud(s, 0.34, 260 + 40 * v, gain=3)
            thud(s, 0.2, 420, at=0.07, gain=-4)
            click(s, 0.07, 1200, -16)
        elif kind == "hexlaGravel":
            s.synth(0.38, "whitenoise", ["highpass 900", "tremolo %d 90" % (38 + 7 * v), "fade h 0.01 0.38 0.3"], 0, -4)
            thud(s, 0.3, 240, gain=1)
        return ["norm -3"]
    return make


def laugh(text, voice, pitch, speed, shift, echo):
    def make(s):
        s.speak(text, voice, pitch, speed, ["pitch %d" % shift, "tremolo 5.5 35"])
        s.speak(text, voice, pitch, speed, ["pitch %d" % (shift - 1200), "tremolo 5.5 35"], gain=-9)  # a dark double an octave down
        return ["reverb %d" % echo, "norm -2"]
    return make


def morning_voice(s):
    # Hexla hums below the floorboards while the player wakes: a slow falling tune, no words.
    notes = [(220.0, 0.7), (261.6, 0.5), (246.9, 0.5), (220.0, 0.9), (164.8, 1.2)]
    t = 0.0
    for f, d in notes:
        s.synth(d + 0.15, "sine %g" % f, ["vibrato 5 0.4" if False else "tremolo 5.5 20", "fade h 0.08 %g 0.2" % (d + 0.15)], t, 0)
        s.synth(d + 0.15, "sine %g" % (f * 2), ["fade h 0.08 %g 0.2" % (d + 0.15)], t, -14)
        t += d
    s.synth(t + 0.3, "pinknoise", ["highpass 3000", "fade h 0.3 %g 0.5" % (t + 0.3)], 0, -28)
    return ["bandpass 600 1.2q", "reverb 55", "norm -4"]


def door_open(f0, f1, length):
    def make(s):
        click(s, 0.0, 2200, -4)
        creak(s, length - 0.1, f0, f1, at=0.08, gain=-3)
        return ["reverb 25", "norm -3"]
    return make


def door_close(f, length):
    def make(s):
        creak(s, length * 0.5, f + 40, f, at=0.0, gain=-8)
        thud(s, 0.35, 420, at=length * 0.45, gain=2)
        click(s, length * 0.5, 2600, -4)
        return ["reverb 20", "norm -3"]
    return make


def door_locked(s):
    for i in range(4):
        click(s, i * 0.13, 1500, -2)
        s.synth(0.06, "square 190", ["lowpass 900", "fade l 0 0.06 0.055"], i * 0.13 + 0.01, -10)
    return ["reverb 15", "norm -3"]


def door_unlock(s):
    click(s, 0.0, 3000, -3)
    click(s, 0.14, 2400, -3)
    creak(s, 0.9, 120, 200, at=0.3, gain=-3)
    return ["reverb 25", "norm -3"]


def slide(length, shut):
    """A drawer: wood sliding in its runners, knocking home when pushed in."""
    def make(s):
        s.synth(length, "brownnoise", ["bandpass 700 500", "tremolo 14 40", "fade h 0.05 %g 0.1" % length], 0, -4)
        if shut:
            thud(s, 0.2, 500, at=length - 0.12, gain=0)
        return ["norm -4"]
    return make


def clunk(freq, length=0.5):
    """A switch, a button, a bar dropping into its brackets."""
    def make(s):
        click(s, 0.0, freq, -2)
        thud(s, length * 0.6, 380, at=0.02, gain=-2)
        return ["reverb 15", "norm -3"]
    return make


def metal_door(f, length, shut):
    def make(s):
        creak(s, length * 0.7, f, f * 1.3, rate=30, gain=-6)
        if shut:
            clang(s, f * 2, 0.5, at=length * 0.6)
        return ["reverb 20", "norm -3"]
    return make


def rumble(length, f0, f1):
    """A heavy thing moved: the garage port going up, the bookshelf sliding aside."""
    def make(s):
        creak(s, length, f0, f1, rate=10, gain=-4)
        s.synth(length, "brownnoise", ["lowpass 300", "fade h 0.3 %g 0.5" % length], 0, -6)
        thud(s, 0.4, 200, at=length - 0.35, gain=0)
        return ["reverb 30", "norm -3"]
    return make


def fan(s):
    s.synth(1.0, "sawtooth 85", ["lowpass 600", "tremolo 30 80", "fade h 0.05 1.0 0.3"], 0, -8)
    click(s, 0.25, 1800, 0)
    thud(s, 0.2, 600, at=0.27, gain=-4)
    return ["norm -3"]


def smash(s):
    shatter(s, 0.0, 0.8, seed=7)
    thud(s, 0.6, 250, at=0.05, gain=3)
    creak(s, 0.5, 90, 60, rate=12, at=0.2, gain=-8)
    return ["reverb 30", "norm -3"]


def scrape(s):
    s.synth(0.9, "pinknoise", ["bandpass 2600 600", "tremolo 22 60", "fade h 0.05 0.9 0.2"], 0, -6)
    clang(s, 900, 0.4, at=0.8)
    return ["reverb 15", "norm -4"]


def rustle(length, creaky=False):
    def make(s):
        s.synth(length, "pinknoise", ["highpass 1800", "tremolo 9 60", "fade h 0.1 %g %g" % (length, length * 0.5)], 0, -4)
        if creaky:
            creak(s, length * 0.6, 160, 120, rate=18, at=length * 0.2, gain=-10)
        return ["norm -6"]
    return make


def coffin(into):
    def make(s):
        creak(s, 0.9, 110, 150 if into else 90, rate=16, gain=-4)
        thud(s, 0.5, 250, at=0.9 if into else 0.05, gain=2)
        s.synth(0.6, "pinknoise", ["highpass 1500", "fade h 0.1 0.6 0.3"], 0.3, -12)
        return ["reverb 30", "norm -3"]
    return make


def land(heavy):
    def make(s):
        thud(s, 0.5, 220, gain=4)
        thud(s, 0.3, 600, at=0.02, gain=-4)
        if heavy:
            s.synth(0.4, "whitenoise", ["highpass 900", "fade l 0 0.4 0.38"], 0.02, -8)
            s.speak("uh", "en+m3", 30, 160, ["pitch -300"], at=0.05, gain=-4)
        return ["norm -2"]
    return make


def wind(s, length, low=350, high=900, strength=0):
    s.synth(length, "pinknoise", ["bandpass %d 0.6q" % low, "tremolo 0.18 70"], 0, strength)
    s.synth(length, "pinknoise", ["bandpass %d 2q" % high, "tremolo 0.31 90"], 0, strength - 10)


def falling(s):
    wind(s, 3.2, 500, 1300, 0)
    return ["norm -3"]


def ice_break(s):
    for i in range(6):
        s.synth(0.08, "whitenoise", ["highpass 2500", "fade l 0 0.08 0.07"], i * 0.11 + (0.03 if i % 2 else 0), -2)
    tinkles(s, 14, 0.05, 3000, 7500, seed=5)
    return ["reverb 30", "norm -3"]


def prop(kind):
    def make(s):
        if kind == "lamp":
            thud(s, 0.35, 400, gain=0)
            shatter(s, 0.05, 0.4, seed=11)
        elif kind == "candlestick":
            thud(s, 0.2, 500, gain=-2)
            clang(s, 620, 0.9, 0.01)
        elif kind in ("vase", "bottle"):
            thud(s, 0.2, 380, gain=-4)
            shatter(s, 0.03, 0.9 if kind == "vase" else 0.7, seed=12 if kind == "vase" else 13)
        elif kind == "book":
            thud(s, 0.25, 500, gain=2)
            s.synth(0.18, "pinknoise", ["highpass 1200", "fade l 0 0.18 0.17"], 0.0, -6)
        elif kind == "box":
            thud(s, 0.4, 260, gain=3)
            s.synth(0.3, "brownnoise", ["bandpass 450 1q", "fade l 0 0.3 0.28"], 0.03, -3)
        elif kind == "plank":
            for i, t in enumerate((0.0, 0.18, 0.31, 0.4)):
                s.synth(0.12, "sine %d" % (330 - 25 * i), ["fade l 0 0.12 0.11"], t, -2 - 3 * i)
                s.synth(0.06, "brownnoise", ["lowpass 900", "fade l 0 0.06 0.05"], t, -4 - 3 * i)
        elif kind.startswith("picture"):
            thud(s, 0.4, 330, gain=2)
            tinkles(s, 6, 0.03, seed=14 if kind == "picture1" else 15)
        elif kind == "plate":
            clang(s, 1900, 0.3)
            shatter(s, 0.02, 0.6, seed=16)
        return ["reverb 20", "norm -3"]
    return make


def stinger(s, nightmare):
    # The catch: a blow of low brass and a shriek.
    for f in (55, 58.3, 82.4, 110, 116.5):
        s.synth(1.6, "sawtooth %g" % f, ["lowpass 1800", "fade l 0.01 1.6 1.5"], 0, -6)
    s.speak("aaaaaah", "en+f3", 90, 140, ["pitch 500" if not nightmare else "pitch 300", "overdrive 12" if nightmare else "gain 0"],
            at=0.05, gain=-2)
    if nightmare:
        s.speak("ha ha ha ha", "en+f4", 20, 170, ["pitch -400", "reverse"], at=0.6, gain=-5)
    return ["reverb 60", "norm -1"]


def caught(s):
    return stinger(s, False)


def caught_nightmare(s):
    return stinger(s, True)


def player_hit(s):
    thud(s, 0.45, 200, gain=6)
    s.synth(0.08, "whitenoise", ["highpass 1200", "fade l 0 0.08 0.075"], 0.0, 0)
    s.speak("ugh", "en+m3", 35, 150, ["pitch -200"], at=0.08, gain=-3)
    return ["norm -1"]


def smack(s):
    s.synth(0.06, "whitenoise", ["highpass 900", "fade l 0 0.06 0.055"], 0, 2)
    thud(s, 0.3, 300, gain=2)
    return ["norm -2"]


def squid(s):
    s.synth(1.8, "pinknoise", ["bandpass 380 2q", "tremolo 11 95", "fade h 0.2 1.8 0.8"], 0, 0)
    s.synth(1.8, "sine 90-60", ["tremolo 7 80", "fade h 0.2 1.8 0.8"], 0, -8)
    return ["reverb 40", "norm -4"]


def guillotine(s):
    s.synth(0.9, "whitenoise", ["bandpass 3200 3q", "fade h 0.05 0.9 0.1"], 0, -6)
    thud(s, 0.5, 300, at=0.85, gain=4)
    clang(s, 310, 0.7, 0.86)
    return ["reverb 25", "norm -2"]


def get_out_of_bed(s):
    creak(s, 1.2, 150, 110, rate=14, gain=-6)
    rustle(1.8)(s)
    thud(s, 0.3, 300, at=1.9, gain=-2)
    thud(s, 0.3, 320, at=2.3, gain=-4)
    return ["reverb 20", "norm -4"]


def splash_logo(s):
    """The maker's logo: a low hit, then a ringing chord that dies away."""
    s.synth(2.0, "sine 55", ["fade l 0.005 2.0 1.8"], 0, -2)
    thud(s, 0.4, 200, gain=2)
    for f, g in ((440, -6), (660, -10), (990, -14)):
        s.synth(2.0, "sine %d" % f, ["fade q 0.03 2.0 1.7"], 0.02, g)
    return ["reverb 30", "norm -3"]


def splash_intro(s):
    s.synth(1.5, "pinknoise", ["lowpass 600", "fade h 0.6 1.5 0.8"], 0, -8)
    s.synth(1.5, "sine 110-165", ["fade h 0.6 1.5 0.8"], 0, -10)
    return ["reverb 30", "norm -6"]


def menu_click(s):
    click(s, 0, 3000, 0)
    s.synth(0.05, "sine 1800", ["fade l 0 0.05 0.045"], 0, -8)
    return ["norm -6"]


def menu_bear_trap(s):
    s.synth(0.08, "whitenoise", ["highpass 1200", "fade l 0 0.08 0.075"], 0, 0)
    clang(s, 420, 0.5, 0.01)
    thud(s, 0.25, 400, at=0.01, gain=-2)
    return ["reverb 15", "norm -3"]


def car(kind):
    def make(s):
        if kind == "start":
            s.synth(1.2, "sawtooth 90-160", ["tremolo 14 70", "lowpass 1200", "fade t 0 1.2 0.2"], 0, -2)
        elif kind == "engine":
            s.synth(LOOP_LEN, "sawtooth 42", ["tremolo 24 60", "lowpass 700"], 0, 0)
            s.synth(LOOP_LEN, "brownnoise", ["lowpass 400", "tremolo 12 40"], 0, -8)
        elif kind == "reverse":
            s.synth(4.0, "sawtooth 55-70", ["tremolo 22 60", "lowpass 800", "fade h 0.3 4 0.4"], 0, 0)
            s.synth(4.0, "sine 1100", ["tremolo 2 100", "fade h 0.3 4 0.4"], 0, -16)
        elif kind == "forward":
            s.synth(1.5, "sawtooth 50-95", ["tremolo 26 60", "lowpass 900", "fade h 0.1 1.5 0.4"], 0, 0)
        elif kind == "crash":
            thud(s, 0.9, 180, gain=6)
            s.synth(1.4, "whitenoise", ["highpass 700", "fade l 0 1.4 1.35"], 0.0, -2)
            clang(s, 240, 1.2, 0.05)
            shatter(s, 0.1, 0.9, seed=21)
        elif kind == "wall":
            # Into the brick wall: a deep blow, then bricks and grit coming down.
            thud(s, 1.0, 140, gain=8)
            s.synth(2.2, "brownnoise", ["lowpass 900", "fade l 0.02 2.2 2.0"], 0.08, -2)
            for i, at in enumerate((0.2, 0.35, 0.55, 0.8, 1.1)):
                thud(s, 0.18, 500 + 90 * i, at=at, gain=-6 - i)
        elif kind == "port":
            # Into the shut port: sheet metal booming and rattling.
            thud(s, 0.6, 220, gain=5)
            clang(s, 130, 1.8, 0.02)
            s.synth(1.2, "whitenoise", ["bandpass 2200 2q", "tremolo 18 90", "fade l 0 1.2 1.1"], 0.05, -8)
        return ["norm -2"]
    return make


LOOP_LEN = 16.0


def drone(notes, pulse=None, beat=None, box=None, dark=False):
    """A loop: held notes (Hz) under a slow tremolo; `pulse` adds a throb (Hz), `beat` a heart
    (beats a second), `box` a music-box tune [(Hz, start)]."""
    def make(s):
        for i, f in enumerate(notes):
            s.synth(LOOP_LEN + 2, "sine %g" % f, ["tremolo %g 40" % (0.13 + 0.07 * i)], 0, -4 - 2 * i)
            s.synth(LOOP_LEN + 2, "sine %g" % (f * 1.007), ["tremolo %g 30" % (0.11 + 0.05 * i)], 0, -8 - 2 * i)
        if pulse:
            s.synth(LOOP_LEN + 2, "sawtooth %g" % (notes[0] / 2), ["lowpass 500", "tremolo %g 95" % pulse], 0, -3)
        if beat:
            t = 0.0
            while t < LOOP_LEN + 1.5:
                thud(s, 0.16, 120, at=t, gain=4)
                thud(s, 0.14, 110, at=t + 0.22 / beat, gain=0)
                t += 1.0 / beat
        if box:
            for f, t in box:
                s.synth(1.4, "sine %g" % f, ["fade l 0.002 1.4 1.38"], t, -6)
                s.synth(1.0, "sine %g" % (f * 3.01), ["fade l 0.002 1.0 0.98"], t, -20)
        fx = ["reverb 70"]
        if dark:
            fx = ["pitch -300", "overdrive 6", "reverb 80"]
        return fx + ["norm -8"]
    return make


TUNE = [(440.0, 0.0), (523.3, 0.8), (493.9, 1.6), (440.0, 2.4), (329.6, 3.6), (349.2, 4.8), (329.6, 5.6), (293.7, 6.4),
        (261.6, 8.0), (293.7, 8.8), (329.6, 9.6), (440.0, 10.4), (415.3, 12.0), (329.6, 13.2)]


def ambience(kind):
    def make(s):
        if kind == "inside":
            s.synth(LOOP_LEN + 2, "brownnoise", ["lowpass 140", "tremolo 0.09 30"], 0, -6)
            creak(s, 0.8, 140, 110, rate=13, at=5.0, gain=-20)
            creak(s, 0.6, 170, 150, rate=17, at=11.5, gain=-22)
            return ["norm -10"]
        if kind == "outside":
            wind(s, LOOP_LEN + 2, 380, 950, -2)
            for i in range(int(LOOP_LEN * 1.5)):  # crickets
                s.synth(0.25, "sine 4600", ["tremolo 38 100", "fade h 0.02 0.25 0.05"], i * 0.66 + (0.2 if i % 3 == 0 else 0), -22)
            return ["norm -8"]
        if kind == "attic":
            wind(s, LOOP_LEN + 2, 300, 700, 0)
            creak(s, 1.0, 120, 90, rate=11, at=7.0, gain=-14)
            return ["norm -6"]
    return make


# ---------------------------------------------------------------- the items: picked up, used, dropped
def snip(s):
    # Cutters through a cable, or a lock's shackle springing open.
    click(s, 0.0, 3200, 0)
    clang(s, 1650, 0.25, 0.01)
    return ["reverb 10", "norm -4"]


def nail_out(s):
    # The hammer's claw pulls a nail with a squeal and the plank cracks free.
    thud(s, 0.15, 600, gain=0)
    creak(s, 0.45, 520, 880, rate=40, at=0.08, gain=-6)
    s.synth(0.12, "brownnoise", ["lowpass 1200", "fade l 0 0.12 0.11"], 0.5, -2)
    return ["reverb 15", "norm -3"]


def take(kind):
    def make(s):
        if kind == "keys":
            tinkles(s, 6, 0.0, 2800, 6000, seed=21)
            click(s, 0.02, 3000, -10)
        elif kind == "crossbow":
            s.synth(0.3, "pinknoise", ["highpass 1500", "fade h 0.02 0.3 0.2"], 0, -8)
            clang(s, 420, 0.4, 0.12)
        elif kind == "teddy":
            s.synth(0.6, "pinknoise", ["lowpass 1400", "tremolo 6 50", "fade h 0.1 0.6 0.3"], 0, -4)
        elif kind == "gascan":
            clang(s, 180, 0.5)
            s.synth(0.5, "pinknoise", ["bandpass 700 1q", "tremolo 7 90", "fade h 0.05 0.5 0.3"], 0.05, -6)
        else:
            s.synth(0.3, "pinknoise", ["highpass 1800", "tremolo 9 60", "fade h 0.03 0.3 0.15"], 0, -6)
            thud(s, 0.12, 700, at=0.02, gain=-8)
        return ["norm -5"]
    return make


def set_down(f):
    """An item put in its place: a thud with a ring of the thing it is put in."""
    def make(s):
        thud(s, 0.25, 450, gain=0)
        click(s, 0.01, 1800, -4)
        clang(s, f, 0.35, 0.01)
        return ["reverb 15", "norm -3"]
    return make


def cabinet_open(f0, f1, length):
    def make(s):
        click(s, 0.0, 2600, -2)
        clang(s, 900, 0.2, 0.01)
        creak(s, length - 0.2, f0, f1, at=0.15, gain=-5)
        return ["reverb 20", "norm -3"]
    return make


def smash(s):
    thud(s, 0.3, 500, gain=2)
    shatter(s, 0.02, 0.5, seed=22)
    return ["reverb 15", "norm -2"]


def squelch(s):
    thud(s, 0.3, 220, gain=2)
    s.synth(0.3, "pinknoise", ["bandpass 500 1.5q", "tremolo 30 90", "fade l 0 0.3 0.28"], 0.02, -6)
    return ["norm -4"]


def ratchet(s):
    for i in range(5):
        click(s, i * 0.1, 2200, -2)
        s.synth(0.05, "square 320", ["lowpass 1500", "fade l 0 0.05 0.045"], i * 0.1 + 0.005, -12)
    return ["reverb 10", "norm -3"]


def pour(s):
    s.synth(0.8, "whitenoise", ["highpass 2500", "tremolo 23 80", "fade h 0.1 0.8 0.3"], 0, -6)
    tinkles(s, 8, 0.1, 3500, 7000, seed=23)
    return ["norm -5"]


def item_drop(s):
    thud(s, 0.25, 520, gain=0)
    click(s, 0.0, 1600, -8)
    return ["reverb 10", "norm -4"]


ITEM_SOUNDS = {
    "klippKabel": snip, "taBortPlanka": nail_out, "safeDoordoorLocked": door_locked,
    "safeDoorOpen": cabinet_open(110, 170, 1.2), "vapenDoorOpen": cabinet_open(150, 230, 1.0), "hitCam": smash,
    "plockaUppObject": take("object"), "plockaUppNyckel": take("keys"), "plockaUppCrossbow": take("crossbow"),
    "pickUpTeddy": take("teddy"), "pickUpGascan": take("gascan"), "placeBattery": set_down(700),
    "placebrunnsvev": set_down(330), "placeMelon": squelch, "drarIspak": set_down(260), "meatPlate": squelch,
    "vind2Dooropen": cabinet_open(95, 150, 1.0), "vind2Lockopen": snip, "skruva": ratchet, "fillSeed": pour,
    "itemDrop": item_drop,
}


# ---------------------------------------------------------------- the weapons and Hexla's bodies
def gun_shot(s):
    """The shotgun: a hard crack over a low boom, rolling off the walls."""
    s.synth(0.08, "whitenoise", ["lowpass 6000", "fade l 0 0.08 0.075"], 0, 4)
    thud(s, 0.7, 160, gain=8)
    s.synth(0.5, "brownnoise", ["lowpass 900", "fade l 0.005 0.5 0.48"], 0.01, 2)
    return ["overdrive 10", "reverb 45 50 80", "norm -1"]


def crossbow_shot(s):
    """The crossbow: the string's twang and the arrow hissing off."""
    s.synth(0.35, "pluck 98", ["fade l 0 0.35 0.33"], 0, 0)
    s.synth(0.35, "pluck 196", ["fade l 0 0.35 0.33"], 0, -6)
    click(s, 0, 1800, -2)
    s.synth(0.25, "whitenoise", ["highpass 3500", "fade l 0.02 0.25 0.2"], 0.03, -12)
    return ["reverb 12", "norm -3"]


def pepper_spray(s):
    """A second of spray from the can."""
    s.synth(1.0, "whitenoise", ["highpass 2800", "lowpass 9000", "fade h 0.05 1.0 0.15"], 0, -3)
    click(s, 0, 3000, -8)
    return ["norm -4"]


def arrow_land(s):
    """An arrow clattering on the floor."""
    thud(s, 0.12, 900, gain=-2)
    for i, f in enumerate((1400, 1100, 1700)):
        click(s, 0.05 + i * 0.07, f, -6 - 3 * i)
    return ["reverb 8", "norm -5"]


def body_fall(s):
    """Her body on the floor: a heavy thud and her clothes."""
    thud(s, 0.6, 180, gain=6)
    thud(s, 0.25, 500, at=0.03, gain=-3)
    s.synth(0.5, "pinknoise", ["bandpass 1200 0.8q", "fade l 0 0.5 0.45"], 0.04, -14)
    return ["reverb 15", "norm -2"]


WEAPON_SOUNDS = {
    "gunShot": gun_shot, "crossbowShoot": crossbow_shot, "pepperSpray": pepper_spray, "arrowLand": arrow_land,
    "ragdollFall": body_fall, "placeShotgunPart": set_down(520),
}


# ---------------------------------------------------------------- the creatures: the spider, the crow, the rats
def chitter(s, count, at=0.0, gap=0.035, seed=3):
    import random
    r = random.Random(seed)
    for k in range(count):
        click(s, at + k * gap * r.uniform(0.7, 1.3), r.choice([1800, 2600, 3400]), -4 + r.uniform(-3, 2))


def spider_see(s):
    # A long hiss that swells, and the mandibles clicking under it.
    s.synth(1.4, "pinknoise", ["highpass 2500", "lowpass 7000", "fade q 0.5 1.4 0.6"], 0, -4)
    chitter(s, 22, 0.1)
    return ["reverb 25", "norm -3"]


def spider_attack(s):
    # A shriek falling in pitch as it lunges, then the bite: a wet crunch.
    s.synth(0.6, "sawtooth 1900-700", ["tremolo 38 70", "bandpass 1600 0.8q", "overdrive 12",
                                        "fade q 0.02 0.6 0.3"], 0, -4)
    s.synth(0.35, "whitenoise", ["bandpass 3000 1q", "tremolo 60 90", "fade q 0.01 0.35 0.3"], 0.05, -6)
    thud(s, 0.25, 500, at=0.45)
    s.synth(0.3, "brownnoise", ["lowpass 1200", "tremolo 30 90", "fade l 0.005 0.3 0.25"], 0.45, -2)
    return ["reverb 20", "norm -2"]


def spider_die(s):
    # Its cry breaks and sinks; the legs drum on the boards and stop.
    s.synth(1.6, "sawtooth 1300-180", ["tremolo 22 80", "bandpass 1100 0.7q", "overdrive 10", "fade q 0.02 1.6 1.0"], 0, -3)
    s.synth(1.2, "brownnoise", ["lowpass 700", "tremolo 12 95", "fade q 0.05 1.2 0.8"], 0.3, -6)
    for k, t in enumerate([0.5, 0.62, 0.76, 0.93, 1.14, 1.4]):
        thud(s, 0.12, 420, at=t, gain=-4 - 2 * k)
    return ["reverb 30", "norm -2"]


def hatch_falls(s):
    # The hatch runs down its guides and slams shut.
    s.synth(0.3, "brownnoise", ["bandpass 900 1q", "fade l 0.02 0.3 0.05"], 0, -8)
    thud(s, 0.5, 260, at=0.27, gain=2)
    s.synth(0.25, "sine 95", ["fade l 0.001 0.25 0.22"], 0.27, -2)
    click(s, 0.29, 1500, -6)
    return ["reverb 35", "norm -1"]


def caw(s, at, f, length=0.32):
    s.synth(length, "sawtooth %d-%d" % (f, int(f * 0.7)), ["bandpass 1300 1.2q", "overdrive 18", "tremolo 70 30",
                                                          "fade q 0.02 %g %g" % (length, length * 0.6)], at, -2)
    s.synth(length, "pinknoise", ["bandpass 2200 2q", "fade q 0.02 %g %g" % (length, length * 0.6)], at, -12)


def crow_cry(s):
    caw(s, 0.0, 620)
    caw(s, 0.42, 560, 0.36)
    return ["reverb 30", "norm -2"]


def squeak(notes):
    def make(s):
        at = 0.0
        for f, length in notes:
            s.synth(length, "sine %d-%d" % (f, int(f * 1.15)), ["tremolo 40 40", "fade q 0.01 %g %g" % (length, length * 0.5)], at, -3)
            s.synth(length, "sine %d" % (f * 2), ["tremolo 40 60", "fade q 0.01 %g %g" % (length, length * 0.5)], at, -16)
            at += length + 0.05
        return ["reverb 15", "norm -3"]
    return make


# ---------------------------------------------------------------- the sliding tiles, the follower figure
def breath(length, rate, low=500, high=1400):
    """Breathing behind a mask: noise through the mouth's band, swelling at each breath."""
    def make(s):
        s.synth(length, "pinknoise", ["bandpass %d %d" % ((low + high) // 2, high - low),
                                      "tremolo %g 95" % rate, "fade h 0.2 %g 0.3" % length], 0, -6)
        return ["reverb 10", "norm -6"]
    return make


def heavy_steps(count, gap):
    """The figure's boots, a few steps to the clip."""
    def make(s):
        for k in range(count):
            thud(s, 0.3, 240 + 30 * (k % 2), at=k * gap, gain=2)
            click(s, k * gap + 0.02, 1300, -14)
        return ["norm -3"]
    return make


def roar(length, f0, f1):
    def make(s):
        creak(s, length, f0, f1, rate=30, gain=-2)
        s.synth(length, "brownnoise", ["bandpass 400 300", "fade h 0.05 %g 0.4" % length], 0, -4)
        return ["reverb 35", "norm -2"]
    return make


def sword_hit(s):
    clang(s, 1500, 0.8)
    clang(s, 2300, 0.5, at=0.01)
    return ["reverb 20", "norm -3"]


# A wooden tile pushed half a tile along its frame, knocking against the next; the follower's
# steps, breath, cries and blade; the bats' wings.
TILE_SOUNDS = {"tileSlide": slide(0.25, True),
               "maniacStepsWalk": heavy_steps(2, 0.55), "maniacStepsRun": heavy_steps(4, 0.26),
               "maniacBreathSlow": breath(3.0, 0.5), "maniacBreathFast": breath(2.0, 1.8, 700, 1900),
               "maniacHurt": roar(0.7, 180, 90), "maniacFreezed": breath(1.5, 0.3, 300, 800),
               "maniacSeePlayer": roar(1.4, 90, 160), "maniacScream": roar(1.8, 140, 260),
               "maniacSwordHit": sword_hit, "batsFlutter": rustle(2.0)}

CREATURE_SOUNDS = {
    "spiderSee": spider_see, "spiderAttack": spider_attack, "spiderDie": spider_die, "hatchFalls": hatch_falls,
    "crowCry": crow_cry, "ratSqueak": squeak([(3200, 0.09), (3500, 0.07), (3000, 0.12)]),
    "ratSqueak2": squeak([(3800, 0.25)]),
}


# ---------------------------------------------------------------- the traps and the hazards of the house
def trap_snap(s):
    click(s, 0.0, 1800, 0)
    clang(s, 620, 0.5, 0.005)
    thud(s, 0.2, 600, at=0.0, gain=-2)
    return ["reverb 12", "norm -2"]


def trap_on_floor(s):
    thud(s, 0.22, 420, gain=0)
    clang(s, 380, 0.25, 0.01)
    for i in range(3):
        click(s, 0.05 + i * 0.06, 2600, -10)  # the chain settling
    return ["reverb 8", "norm -4"]


def trap_release(organic):
    def make(s):
        creak(s, 0.7, 180, 120, 30, 0.0, -4)
        if organic:
            s.synth(0.5, "brownnoise", ["lowpass 500", "tremolo 14 90", "fade h 0.02 0.5 0.2"], 0.1, 0)
            thud(s, 0.3, 250, at=0.55, gain=0)
        else:
            clang(s, 520, 0.4, 0.6)
        return ["reverb 15", "norm -3"]
    return make


def freeze_hiss(s):
    s.synth(1.8, "whitenoise", ["highpass 3000", "fade h 0.04 1.8 0.9"], 0, -2)
    s.synth(1.2, "pinknoise", ["bandpass 5500 2q", "tremolo 9 40", "fade h 0.1 1.2 0.6"], 0.1, -8)
    tinkles(s, 8, 0.3, 4000, 8000, seed=31)
    return ["norm -3"]


def blast(s):
    s.synth(2.6, "brownnoise", ["lowpass 300", "fade l 0.002 2.6 2.4"], 0, 6)
    s.synth(0.5, "whitenoise", ["lowpass 2500", "fade l 0 0.5 0.48"], 0, 0)
    s.synth(1.8, "sine 45", ["fade l 0 1.8 1.7"], 0, -2)
    return ["overdrive 6", "reverb 40", "norm -1"]


TRAP_SOUNDS = {
    "beartrapSnap": trap_snap, "beartrapOnFloor": trap_on_floor, "removeBeartrap": trap_release(False),
    "removeBeartrapOrganic": trap_release(True), "freezeTrapHiss": freeze_hiss, "gasCanExplosion": blast,
}


# ---------------------------------------------------------------- the set pieces: the bell, the cut, the cell and steel doors
def bell(s):
    # A church-like bell: a struck tone with its inharmonic partials dying slowly, struck twice.
    for at in (0.0, 1.1):
        for mult, g in ((1.0, 0), (2.0, -4), (2.4, -7), (3.0, -10), (4.2, -14)):
            s.synth(2.4, "sine %g" % (520 * mult), ["fade l 0.002 2.4 2.3", "tremolo 3 20"], at, g)
        click(s, at, 3500, -8)
    return ["reverb 55", "norm -2"]


def melon_cut(s):
    s.synth(0.9, "whitenoise", ["bandpass 3200 3q", "fade h 0.05 0.9 0.1"], 0, -6)
    thud(s, 0.4, 240, at=0.85, gain=3)
    s.synth(0.4, "pinknoise", ["bandpass 520 1.5q", "tremolo 28 90", "fade l 0 0.4 0.38"], 0.87, -3)
    return ["reverb 20", "norm -2"]


def slide_lock(s):
    click(s, 0.0, 2800, -2)
    s.synth(0.5, "brownnoise", ["bandpass 900 400", "tremolo 18 50", "fade h 0.02 0.5 0.1"], 0.03, -4)
    clang(s, 520, 0.5, 0.5)
    return ["reverb 20", "norm -3"]


SET_PIECE_SOUNDS = {
    "klocka": bell, "melonCut": melon_cut, "slideLockOpen": slide_lock,
    "prisonDoorOpen": metal_door(140, 1.1, False), "prisonDoorClose": metal_door(130, 1.0, True),
}


RECIPES = {
    "footstepConcrete1": steps("floor", 0), "footstepConcrete2": steps("floor", 1), "footstepConcrete3": steps("floor", 2),
    "footstepCarpet1": steps("carpet", 0), "footstepCarpet2": steps("carpet", 1), "footstepCarpet3": steps("carpet", 2),
    "footstepConcreteSticky1": steps("sticky", 0), "footstepConcreteSticky2": steps("sticky", 1),
    "footstepGrus1": steps("gravel", 0), "footstepGrus2": steps("gravel", 1),
    "footstepWater1": steps("water", 0), "footstepWater2": steps("water", 1),
    "footstepHexla1": steps("hexla", 0), "footstepHexla2": steps("hexla", 1),
    "footstepGrusHexla1": steps("hexlaGravel", 0), "footstepGrusHexla2": steps("hexlaGravel", 1),
    "Hlaugh1": laugh("ha ha ha ha haaa", "en+f4", 25, 130, -250, 60),
    "Hlaugh2": laugh("hee hee hee hee", "en+f2", 60, 150, -150, 50),
    "skratt": laugh("ha ha haa ha ha ha haaa", "en+f5", 10, 110, -350, 80),
    "morningVoice": morning_voice,
    "doorOpen": door_open(120, 200, 1.1), "doorClose": door_close(140, 0.9), "doorLocked": door_locked,
    "smallDoorOpen": door_open(200, 300, 0.8), "smallDoorClose": door_close(220, 0.7),
    "gardeDoorsOpen": door_open(160, 240, 0.9), "gardeDoorsClose": door_close(180, 0.8),
    "exitDoorOpen": door_open(90, 150, 2.2),
    "doorUnlocked": door_unlock, "doorSmash": smash,
    "cabinetDoor": door_open(260, 380, 0.5), "fridgeDoor": door_close(300, 0.6),
    "drawerOut": slide(0.45, False), "drawerIn": slide(0.4, True),
    "carLidOpen": metal_door(260, 1.0, False), "carLidClose": metal_door(240, 0.8, True),
    "carBootLocked": door_locked, "brokenCarDoor": metal_door(200, 1.0, True),
    "prisonDoorLocked": metal_door(150, 0.6, True), "cageDoor": metal_door(420, 0.7, False),
    "microDoor": door_open(500, 700, 0.6), "fingerFan": fan, "secretButton": clunk(1800, 0.4),
    "switchOnOff": clunk(3000, 0.3), "bastuBar": clunk(900, 0.9), "garagePort": rumble(2.5, 80, 110),
    "bookshelfMove": rumble(2.4, 70, 95), "moveGrille": scrape,
    "crowAttack": laugh("kraa kraa kraa", "en+m3", 95, 210, 400, 30),
    "playerLandSound": land(False), "playerLandBRSound": land(True),
    "standUp": rustle(0.6), "hukarSig": rustle(0.6), "underBed": rustle(1.2, True), "fromBed": rustle(1.2, True),
    "CoffinIn": coffin(True), "CoffinUt": coffin(False), "playerFalling": falling, "iceBreak": ice_break,
    "lampFall": prop("lamp"), "candlestickFall": prop("candlestick"), "vaseBreak": prop("vase"),
    "bottleBreak": prop("bottle"), "bookFall": prop("book"), "boxFall": prop("box"), "plankFall": prop("plank"),
    "pictureFall1": prop("picture1"), "pictureFall2": prop("picture2"), "plateFall": prop("plate"),
    "PCaught": caught, "PCaughtNightmare": caught_nightmare, "playerHit": player_hit, "smack": smack,
    "squid": squid, "guillotine": guillotine, "getOutOfBed": get_out_of_bed,
    "carEngineStart": car("start"), "carEngine": car("engine"), "carReverse": car("reverse"),
    "carForward": car("forward"), "carCrash": car("crash"), "carWallCrash": car("wall"), "carPortCrash": car("port"),
    "splashLogo": splash_logo, "splashIntro": splash_intro, "menuButtonClick": menu_click, "menuBearTrap": menu_bear_trap,
    # loops
    "huntingMusic": drone([110, 116.5, 164.8], pulse=4.0, beat=2.2),
    "fightOriskaMusic": drone([98, 103.8, 146.8], pulse=6.0, beat=2.6),
    "headHuntMusic": drone([123.5, 130.8, 185], pulse=5.0, beat=2.4),
    "bookMusic": drone([130.8, 155.6, 196], box=[(f * 0.5, t) for f, t in TUNE]),
    "mainMusic": drone([55, 82.4, 130.8, 155.6]),
    "escapeMusic": drone([130.8, 164.8, 196, 261.6], pulse=3.0),
    "dayMusic": drone([110, 164.8], box=TUNE),
    "nightmareMusic": drone([110, 164.8], box=TUNE, dark=True),
    "ambienceInside": ambience("inside"), "ambienceOutside": ambience("outside"), "atticWind": ambience("attic"),
    # the house's sound holders, made from the same recipes
    "manakinLook": door_open(60, 90, 1.5), "crossbowLoad": rustle(0.8),
    "fallFloor": land(True), "placeTavelbit": prop("picture1"), "carIn": coffin(True),
    "carOut": coffin(False), "shotgunLoad": rustle(0.8), "shotgunEmpty": door_locked, "pickUpLoaded": rustle(0.6),
    "remoteClick": prop("book"), "buttonClick": prop("book"), "hangingDrop": prop("lamp"), "splash": prop("bottle"),
    "scarySound": laugh("hooo hooo", "en+f2", 5, 90, -400, 90), "swordSwing": rustle(0.5),
    "oriskaPain": laugh("ah ah", "en+f3", 40, 140, -100, 40), "oriskaDie": laugh("aaaah", "en+f3", 20, 100, -200, 70),
    "generatorStart": car("start"), "generatorRun": car("engine"),
    "nightSound": ambience("outside"), "crickets": ambience("outside"), "forest": ambience("outside"),
    **ITEM_SOUNDS,
    **WEAPON_SOUNDS,
    **CREATURE_SOUNDS,
    **TRAP_SOUNDS,
    **SET_PIECE_SOUNDS,
    **TILE_SOUNDS,
}
# ---- the hiding places, the window and the prison cell
def alarm_beep(s):
    """The alarm lamp over the cell: a short electronic beep on each red."""
    s.synth(0.16, "square 1760", ["lowpass 4000", "fade h 0.004 0.16 0.03"], 0, -6)
    return ["norm -8"]


def board_creak(s):
    """A loose floorboard giving under a foot."""
    creak(s, 0.55, 160, 110, rate=31, gain=0)
    thud(s, 0.12, 300, at=0.02, gain=-6)
    return ["reverb 20", "norm -4"]


def cell_alarm(s):
    """The cell's noise makers: a bell hammered, ringing through the cellar."""
    for i in range(6):
        clang(s, 620, 0.5, i * 0.22)
        click(s, i * 0.22, 3000, -4)
    return ["reverb 40", "norm -3"]


def window_creak(s):
    """The old window swung open and shut again."""
    creak(s, 0.5, 320, 260, rate=40, gain=-2)
    clunk_at = 1.6
    creak(s, 0.4, 280, 340, rate=40, at=1.1, gain=-4)
    thud(s, 0.2, 600, at=clunk_at, gain=-2)
    return ["reverb 15", "norm -4"]


RECIPES.update({"camBeep": alarm_beep, "floorCreak": board_creak, "cellAlarm": cell_alarm,
                "windowOpenClose": window_creak})

# ---- the garage's pressure plate and its sliding door, the grate over the cellar hole
def plate_press(s):
    """A steel plate sinking under a foot onto its spring: a clack and a low knock."""
    click(s, 0.0, 1400, -2)
    thud(s, 0.25, 300, at=0.01, gain=-1)
    clang(s, 900, 0.3, 0.02)
    return ["reverb 15", "norm -4"]


def steel_slide(s):
    """A steel leaf rolling along its rail: a grinding rumble that runs until the leaf stops."""
    s.synth(1.8, "brownnoise", ["bandpass 420 300", "tremolo 22 35", "fade h 0.08 1.8 0.2"], 0, -3)
    creak(s, 1.8, 210, 240, rate=18, gain=-10)
    return ["reverb 20", "norm -4"]


def grate_swing(s):
    """An iron grate screeching round on its rusted hinge."""
    creak(s, 0.7, 520, 380, rate=45, gain=-2)
    clang(s, 700, 0.4, 0.65)
    return ["reverb 30", "norm -3"]


RECIPES.update({"pressurePlate": plate_press, "slideDoor": steel_slide, "tunnelLock": grate_swing})

LOOPS = {"escapeMusic", "huntingMusic", "fightOriskaMusic", "headHuntMusic", "bookMusic", "mainMusic", "dayMusic", "nightmareMusic",
         "ambienceInside", "ambienceOutside", "atticWind", "carEngine", "generatorRun", "nightSound", "crickets",
         "forest"}
FOLDERS = [("footstep", "steps"), ("Hlaugh", "hexla"), ("skratt", "hexla"), ("morningVoice", "hexla"),
           ("door", "doors"), ("smallDoor", "doors"), ("gardeDoors", "doors"), ("exitDoor", "doors"),
           ("car", "car"), ("Music", "music"), ("mainMusic", "music"), ("dayMusic", "music"), ("nightmareMusic", "music"),
           ("bookMusic", "music"), ("ambience", "ambience"), ("atticWind", "ambience"), ("Fall", "props"), ("Break", "props"),
           ("splashLogo", "splash"), ("splashIntro", "splash"), ("menuButtonClick", "menu"),
           ("menuBearTrap", "menu")]


def folder(name):
    if name in ITEM_SOUNDS:
        return "items"
    if name in CREATURE_SOUNDS:
        return "creatures"
    for prefix, f in FOLDERS:
        if name.startswith(prefix) or name.endswith(prefix):
            return f
    return "effects"


def duration(path):
    out = subprocess.run(["sox", "--i", "-D", path], check=True, capture_output=True, text=True).stdout
    return round(float(out.strip()), 3)


def make(name, tmp):
    loop = name in LOOPS
    rate = LOOP_RATE if loop else RATE
    s = Sound(tmp, rate)
    final = RECIPES[name](s) or []
    rel = "%s/%s.ogg" % (folder(name), name)
    out = os.path.join(SOUNDS, rel)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    wav = os.path.join(tmp, name + ".wav")
    s.mix(wav, final)
    if loop:
        # Cross-fade the tail past the loop's length into its start: the loop joins up.
        cross = 1.5
        head, tail, joined = wav + ".head.wav", wav + ".tail.wav", wav + ".loop.wav"
        run(["sox", wav, head, "trim", "0", str(LOOP_LEN), "fade", "t", str(cross)])
        run(["sox", wav, tail, "trim", str(LOOP_LEN), str(cross), "fade", "t", "0", str(cross), str(cross)])
        run(["sox", "-m", "-v", "1", head, "-v", "1", tail, joined])
        wav = joined
    else:
        trimmed = wav + ".trim.wav"
        run(["sox", wav, trimmed, "reverse", "silence", "1", "0.01", "-60d", "reverse"])  # no silent tail
        wav = trimmed
    run(["sox", wav, "-r", str(rate), "-c", "1", "-C", "0" if loop else "2", out])
    return rel, duration(out)


def main(names):
    path = os.path.join(SOUNDS, "sounds.json")
    table = json.load(open(path))["clips"]
    for n in RECIPES:
        table.setdefault(n, {"length": 1.0})
    todo = names or list(table)
    missing = [n for n in todo if n not in RECIPES]
    if missing:
        sys.exit("gen_sounds: no recipe for " + ", ".join(missing))
    with tempfile.TemporaryDirectory() as tmp:
        for n in todo:
            rel, length = make(n, tmp)
            table[n] = {"length": length, "file": rel}
            print("%-26s %6.2f s  %s" % (n, length, rel))
    with open(path, "w") as f:
        f.write('{"comment": "Written by scripts/sound/gen_sounds.py: each clip\'s file and its length.",\n "clips": {\n')
        f.write(",\n".join("  %s: %s" % (json.dumps(k), json.dumps(table[k])) for k in sorted(table)))
        f.write("\n }}\n")


if __name__ == "__main__":
    main(sys.argv[1:])

#pragma once
// The step all music and ambience faders share: move the volume of an audio source by a rate per
// second, kept within [0, 1], and report the new volume so that a fade can end on exactly 0 or
// at its limit.

#include <algorithm>

#include "game/common/parts.h"

namespace game::fader {

inline float set(const Source& s, float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    s.setVolume(v);
    return v;
}

// Adds rate * dt (a negative rate lowers it) and returns the new volume.
inline float move(const Source& s, float rate, float dt) { return set(s, s.volume() + rate * dt); }

// The hunt-style music pass: while `startFade` holds, start the source once and rise at 0.2 a
// second to `level`; once it is let go, fall at 0.1 a second and stop the source at silence.
inline void riseOrFall(const Source& s, bool& startFade, bool& musicOn, bool& startMusic, float level, float dt) {
    if (startFade) {
        if (!musicOn && move(s, 0.2f, dt) >= level) {
            set(s, level);
            musicOn = true;
        }
        if (!startMusic) {
            startMusic = true;
            s.play();
        }
        return;
    }
    musicOn = false;
    startMusic = false;
    if (move(s, -0.1f, dt) == 0) {
        startFade = false;
        set(s, 0);
        s.stop();
    }
}

}  // namespace game::fader

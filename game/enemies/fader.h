#pragma once
// The step all music and ambience faders share: move the volume of the object's audio source by
// a rate per second, kept within [0, 1], and report the new volume so that a fade can end on
// exactly 0 or at its limit.

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/enemies/engine_io.h"

namespace game::fader {

inline float read(engine::GameObject& o) { return io::audioVolume(&o); }

inline float set(engine::GameObject& o, float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    io::audioSetVolume(&o, v);
    return v;
}

// Adds rate * dt (a negative rate lowers it) and returns the new volume.
inline float move(engine::GameObject& o, float rate, float dt) { return set(o, read(o) + rate * dt); }

// The hunt-style music pass: while `startFade` holds, start the source once and rise at 0.2 a
// second to `level`; once it is let go, fall at 0.1 a second and stop the source at silence.
inline void riseOrFall(engine::GameObject& o, bool& startFade, bool& musicOn, bool& startMusic, float level, float dt) {
    if (startFade) {
        if (!musicOn && move(o, 0.2f, dt) >= level) {
            set(o, level);
            musicOn = true;
        }
        if (!startMusic) {
            startMusic = true;
            io::audioPlay(&o);
        }
        return;
    }
    musicOn = false;
    startMusic = false;
    if (move(o, -0.1f, dt) == 0) {
        startFade = false;
        set(o, 0);
        io::audioStop(&o);
    }
}

}  // namespace game::fader

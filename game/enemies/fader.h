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

}  // namespace game::fader

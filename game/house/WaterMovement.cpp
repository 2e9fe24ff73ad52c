/*
 * Scrolls two textures, computing each offset from the absolute game time, so nothing accumulates
 * between frames and the frame rate does not change the result.
 */
#include "game/house/WaterMovement.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"

namespace game {

namespace {

float pingPong(float t, float length) {
    float m = std::fmod(t, 2 * length);
    if (m < 0) m += 2 * length;
    return length - std::fabs(m - length);
}

float fraction(float x) { return x - std::floor(x); }

}  // namespace

engine::Vec2 WaterMovement::surfaceOffset(float t) {
    // Peaks at 0.05 after 5 s and is back at 0 after 10 s.
    float p = 0.05f * pingPong(0.2f * t, 1);
    return {p, p};
}

// Keeps both parts from 0 up to, but not including, 1: at t = 2 they are 0.4 and 0.6.
engine::Vec2 WaterMovement::pipeOffset(float t) { return {fraction(0.2f * t), fraction(1.3f * t)}; }

void WaterMovement::update(float) {
    // Scaled time: the water stands still while the game is paused.
    auto t = static_cast<float>(world().time().time);
    if (auto* r = waterSurface.get()) r->material().mainTextureOffset = surfaceOffset(t);
    if (auto* r = pipeWater.get()) r->material().mainTextureOffset = pipeOffset(t);
}

void WaterMovement::describe(engine::ClassInfo<WaterMovement>& c) {
    FIELD(c, waterSurface);
    FIELD(c, pipeWater);
}

}  // namespace game

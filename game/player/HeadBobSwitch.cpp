#include "game/player/HeadBobSwitch.h"

#include <cmath>
#include <limits>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "game/player/Footsteps.h"

namespace game {

void HeadBobSwitch::update(float) {
    Footsteps* f = footstepScriptHolder.get();
    // Paused (time stands still), nothing of the game moves: the walk keeps the state it had.
    if (!f || world().timeScale() == 0) return;
    constexpr float tiny = std::numeric_limits<float>::denorm_min();
    const float v = world().input().axis("Vertical");
    const float h = world().input().axis("Horizontal");
    if (std::fabs(v) > tiny || std::fabs(h) > tiny)
        f->walk();
    else
        f->stopwalk();
}

void HeadBobSwitch::describe(engine::ClassInfo<HeadBobSwitch>& c) { FIELD(c, footstepScriptHolder); }

}  // namespace game

#include "game/player/SensitivityHolder.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "game/player/look_sensitivity.h"

namespace game {

void SensitivityHolder::awake() {
    auto& w = world();
    w.dontDestroyOnLoad(&gameObject());
    // One holder for the run: each house scene brings its own, which its slider and pause menu
    // are wired to, so a holder kept from an earlier game gives way to it.
    for (auto* other : w.findObjectsOfType<SensitivityHolder>())
        if (other != this) w.destroy(&other->gameObject());
}

void SensitivityHolder::start() { sliderValue = storedSensitivity(world()); }

void SensitivityHolder::describe(engine::ClassInfo<SensitivityHolder>& c) { FIELD(c, sliderValue); }

}  // namespace game

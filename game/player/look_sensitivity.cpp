/*
 * Reads the stored sensitivity and turns it into a factor for the look rates.
 */
#include "game/player/look_sensitivity.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/services/settings.h"
#include "game/common/settings_keys.h"

namespace game {

float storedSensitivity(engine::World& w) {
    int v = w.settings().getInt(keys::slideData);
    return v == 0 ? kSensitivityDefault : static_cast<float>(v);
}

float lookScale(engine::World& w) {
    // A stored 300 gives 2, while 1000 is held at 600 and gives 4.
    return std::clamp(storedSensitivity(w), kSensitivityMin, kSensitivityMax) / kSensitivityDefault;
}

}  // namespace game

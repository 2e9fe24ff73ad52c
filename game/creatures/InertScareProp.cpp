/*
 * Registers one class under two scene names with empty setup functions; only "ManiacArmSmash"
 * exposes a field.
 */
#include "game/creatures/InertScareProp.h"

namespace game {

void InertScareProp::describe(engine::ClassInfo<InertScareProp>& family) {
    family.configuration("coffinEyes", [](InertScareProp&) {});
    auto& smash = family.configuration("ManiacArmSmash", [](InertScareProp&) {});
    FIELD(smash, smashSound);
}

}  // namespace game

/*
 * Each call of `step` picks the list for the surface underfoot and plays one random clip of it on
 * the object's own source.
 */
#include "game/hexla/HexlaFootstep.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace game {

void HexlaFootstep::step() {
    const SoundList& steps = walkGrus ? footstepGrusHexla : footstepHexla;
    if (steps.empty()) return;  // a surface without step sounds is silent
    // The index relies on `range` leaving out its upper end: 4 clips give 0 to 3.
    Source(&gameObject())
        .playOneShot(steps[static_cast<size_t>(world().random().range(0, static_cast<int>(steps.size())))]);
}

void HexlaFootstep::describe(engine::ClassInfo<HexlaFootstep>& c) {
    FIELD(c, footstepHexla);
    FIELD(c, footstepGrusHexla);
    FIELD(c, walkGrus);
    METHOD(c, step);
}

}  // namespace game

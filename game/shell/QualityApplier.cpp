/*
 * Reads the stored graphics setting at start, translates it with qualityLevelFor and hands the
 * result to setQualityLevel.
 */
#include "game/shell/QualityApplier.h"

#include "engine/core/world.h"
#include "engine/services/settings.h"
#include "game/common/settings_keys.h"
#include "game/shell/QualityDropdown.h"

namespace game {

void QualityApplier::start() {
    int level = qualityLevelFor(world().settings().getInt(keys::graphSettings));
    // A stored value without a level gives -1, which must not reach the engine.
    if (level >= 0) setQualityLevel(world(), level);
}

void QualityApplier::describe(engine::ClassInfo<QualityApplier>&) {}

}  // namespace game

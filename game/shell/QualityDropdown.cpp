/*
 * Translates between the dropdown entry, the stored graphSettings value and the engine's quality
 * level. A pick sets the level, stores the value and switches the two warning texts, while
 * qualityLevelFor turns a stored value back into a level.
 */
#include "game/shell/QualityDropdown.h"

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"

namespace game {

// Undoes kGraphSettingsOfEntry, since entry and level share their numbers: entry 0 is stored as 1,
// and 1 gives level 0 again. Change the two together.
int qualityLevelFor(int graphSettings) {
    switch (graphSettings) {
        case 0:
            return 1;
        case 1:
            return 0;
        case 2:
            return 2;
        default:
            return -1;
    }
}

void setQualityLevel(engine::World& w, int level) {
    if (auto* r = w.system<engine::RenderSystem>()) r->setQualityLevel(level, true);
}

void QualityDropdown::start() {
    auto& s = world().settings();
    // The panel always opens on medium, and medium is the stored choice until the player picks.
    s.setInt(keys::graphSettings, 0);
    int stored = s.getInt(keys::graphSettings);
    int entry = stored == 1 ? 0 : stored == 2 ? 2 : 1;
    // Set without notifying, so that showing the entry doesn't count as a pick by the player.
    if (auto* d = dropdownOptions.get()) d->setValueWithoutNotify(entry);
    setActive(varningTextMedium, entry == 1);
    setActive(varningTextHigh, entry == 2);
}

void QualityDropdown::SetQuality(int index) {
    setQualityLevel(world(), index);
    // Guards the three-element table below; an index outside it stores nothing and leaves the
    // warning texts alone.
    if (index < 0 || index > 2) return;
    world().settings().setInt(keys::graphSettings, kGraphSettingsOfEntry[index]);
    setActive(varningTextMedium, index == 1);
    setActive(varningTextHigh, index == 2);
    shapeText(QualityTextToBeFixed);
}

void QualityDropdown::describe(engine::ClassInfo<QualityDropdown>& c) {
    FIELD(c, dropdownOptions);
    FIELD(c, varningTextHigh);
    FIELD(c, varningTextMedium);
    FIELD(c, QualityTextToBeFixed);
    METHOD(c, SetQuality);
}

}  // namespace game

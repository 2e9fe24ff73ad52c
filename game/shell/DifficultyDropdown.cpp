/*
 * Translates between the dropdown's order and the stored numbers: start turns DiffData into an
 * entry, and diffOptions stores the row of kDifficultyEntries for the chosen entry.
 */
#include "game/shell/DifficultyDropdown.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"

namespace game {

// The inverse of kDifficultyEntries, so both must change together: a stored 3 gives entry 0, whose
// row stores 3 again.
int difficultyEntryFor(int diffData) {
    switch (diffData) {
        case 0:
            return 2;
        case 1:
            return 3;
        case 2:
            return 1;
        case 3:
            return 0;
        case 4:
            return 4;
        default:
            return -1;
    }
}

void DifficultyDropdown::start() {
    world().setTimeScale(1);
    int entry = difficultyEntryFor(world().settings().getInt(keys::DiffData));
    // For an unknown stored value the dropdown keeps the entry it already has.
    if (auto* d = dropdownOptions.get(); d && entry >= 0) d->setValue(entry);
}

void DifficultyDropdown::diffOptions() {
    auto* d = dropdownOptions.get();
    if (!d) return;
    int entry = d->value();
    if (entry < 0 || entry > 4) return;
    // Ordered by dropdown entry, not by declaration: entry 2 sets normalModeOn and clears the
    // other four.
    bool* flags[5] = {&extremeModeOn, &hardModeOn, &normalModeOn, &easyModeOn, &practiseModeOn};
    for (int i = 0; i < 5; ++i) *flags[i] = i == entry;
    auto& s = world().settings();
    s.setInt(keys::DiffData, kDifficultyEntries[entry].diffData);
    // Written for each valid choice, so moving away from Extreme puts it back to 0.
    s.setInt(keys::fogOnExtreme, kDifficultyEntries[entry].fogOnExtreme);
    shapeText(LabelToBeFixed);
}

void DifficultyDropdown::describe(engine::ClassInfo<DifficultyDropdown>& c) {
    FIELD(c, easyModeOn);
    FIELD(c, normalModeOn);
    FIELD(c, hardModeOn);
    FIELD(c, extremeModeOn);
    FIELD(c, LabelToBeFixed);
    FIELD(c, practiseModeOn);
    FIELD(c, dropdownOptions);
    METHOD(c, diffOptions);
}

}  // namespace game

/*
 * Polls the stored difficulty in every update instead of being told of a change, so a choice made
 * in DifficultyDropdown appears without a link between the two. Both start and update set the
 * toggles through lockToggles.
 */
#include "game/shell/DifficultyCaption.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"

namespace game {

// Locking also switches both toggles on; unlocking only makes them usable again and leaves them on
// or off as they were.
void DifficultyCaption::lockToggles(bool locked) {
    if (locked) {
        setOn(darkerToggle, true);
        setOn(extraLockToggle, true);
    }
    setInteractable(darkerToggle, !locked);
    setInteractable(extraLockToggle, !locked);
}

void DifficultyCaption::start() { lockToggles(world().settings().getInt(keys::fogOnExtreme) == 1); }

void DifficultyCaption::update(float) {
    const engine::Ref<engine::GameObject>* shown = nullptr;
    switch (world().settings().getInt(keys::DiffData)) {
        case 0:
            shown = &diffNormalText;
            break;
        case 1:
            shown = &diffEasyText;
            break;
        case 2:
            shown = &diffHardText;
            break;
        case 3:
            shown = &diffExtremeText;
            break;
        case 4:
            shown = &diffPractiseText;
            break;
        default:
            // An unknown value changes neither captions nor toggles, so the lock that start took
            // from fogOnExtreme stays.
            return;
    }
    // Compares addresses, so one caption is active at a time: a stored 3 shows diffExtremeText and
    // hides the other four.
    for (auto* caption : {&diffEasyText, &diffHardText, &diffNormalText, &diffExtremeText, &diffPractiseText})
        setActive(*caption, caption == shown);
    lockToggles(shown == &diffExtremeText);
}

void DifficultyCaption::describe(engine::ClassInfo<DifficultyCaption>& c) {
    FIELD(c, diffEasyText);
    FIELD(c, diffHardText);
    FIELD(c, diffNormalText);
    FIELD(c, diffExtremeText);
    FIELD(c, diffPractiseText);
    FIELD(c, darkerToggle);
    FIELD(c, extraLockToggle);
}

}  // namespace game

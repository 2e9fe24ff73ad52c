/*
 * Records the menu state, shows one object and hides two others, then plays the click sound
 * through the shared helper.
 */
#include "game/shell/ContinuePanelButton.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"
#include "game/shell/MenuClickSounds.h"

namespace game {

void ContinuePanelButton::OpenLastMenu() {
    // Replaces the 2 that ClickPlayButton stores under this key when it opens the options, so 3
    // marks the later step.
    world().settings().setInt(keys::MenuKey, 3);
    setActive(LoadingScreen, true);
    setActive(allButtons, false);
    setActive(optionBackground, false);
    click(ljudHolder);
}

void ContinuePanelButton::describe(engine::ClassInfo<ContinuePanelButton>& c) {
    FIELD(c, LoadingScreen);
    FIELD(c, allButtons);
    FIELD(c, optionBackground);
    FIELD(c, ljudHolder);
    FIELD(c, buttonPressed);
    FIELD(c, btn1).optional();
    METHOD(c, OpenLastMenu);
}

}  // namespace game

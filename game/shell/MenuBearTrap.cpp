/*
 * Swaps an open trap for a closed one on the first click, with a sound, and ignores later clicks.
 * The beartrapOK flag carries that state, and nothing here sets it back to false.
 */
#include "game/shell/MenuBearTrap.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/shell/MenuClickSounds.h"

namespace game {

void MenuBearTrap::start() {
    if (auto* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void MenuBearTrap::OnButtonClick() {
    if (beartrapOK) return;
    // Set before the swap, so a repeated click finds it already true.
    beartrapOK = true;
    setActive(beartrapClose, true);
    if (auto* h = SoundHolder.get()) h->beartrap();
    setActive(beartrapOpen, false);
}

void MenuBearTrap::describe(engine::ClassInfo<MenuBearTrap>& c) {
    FIELD(c, beartrapOpen);
    FIELD(c, beartrapClose);
    FIELD(c, SoundHolder);
    FIELD(c, beartrapOK);
    FIELD(c, btn1);
    METHOD(c, OnButtonClick);
}

}  // namespace game

/*
 * Hooks the button at start so that a click shows GDPRmenu and hides menuButtons; each reference
 * is checked on its own, so an unset one doesn't stop the other switch.
 */
#include "game/shell/PrivacyButton.h"

#include "engine/ui/elements.h"

namespace game {

void PrivacyButton::start() {
    if (auto* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void PrivacyButton::OnButtonClick() {
    if (auto* o = GDPRmenu.get()) o->setActive(true);
    if (auto* o = menuButtons.get()) o->setActive(false);
}

void PrivacyButton::describe(engine::ClassInfo<PrivacyButton>& c) {
    FIELD(c, GDPRmenu);
    FIELD(c, menuButtons);
    FIELD(c, btn1);
    METHOD(c, OnButtonClick);
}

}  // namespace game

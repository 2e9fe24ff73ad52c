/*
 * Both registered button methods end in answered, so the two choices store the same value and the
 * store cannot tell them apart.
 */
#include "game/shell/CheckingGDPR.h"

#include "engine/core/world.h"
#include "game/shell/settings_keys.h"

namespace game {

void CheckingGDPR::answered() {
    // Each reference is checked on its own, so the answer is stored even when an object is gone.
    if (auto* o = GDPRmenu.get()) o->setActive(false);
    if (auto* o = menuButtons.get()) o->setActive(true);
    world().settings().setInt(keys::GDPRoption, 1);
}

void CheckingGDPR::AcceptGdprButton() { answered(); }

void CheckingGDPR::RejectGdprButton() { answered(); }

void CheckingGDPR::describe(engine::ClassInfo<CheckingGDPR>& c) {
    c.field("GDPRmenu", &CheckingGDPR::GDPRmenu)
        .field("menuButtons", &CheckingGDPR::menuButtons)
        .method("AcceptGdprButton", &CheckingGDPR::AcceptGdprButton)
        .method("RejectGdprButton", &CheckingGDPR::RejectGdprButton);
}

}  // namespace game

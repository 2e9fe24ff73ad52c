/*
 * Reads GDPRoption at start to decide whether the dialog is skipped, and writes the same key when
 * either button is pressed.
 */
#include "game/shell/ConsentDialog.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/settings_keys.h"

namespace game {

void ConsentDialog::answered() {
    if (auto* o = GDPRmenu.get()) o->setActive(false);
    if (auto* o = menuButtons.get()) o->setActive(true);
    world().settings().setInt(keys::GDPRoption, 1);
}

void ConsentDialog::start() {
    // The scene decides whether the dialog greets a player who has not answered yet.
    if (world().settings().getInt(keys::GDPRoption) != 1) return;
    // Leaves the two objects as answered does, but has nothing to store; with a value other than 1
    // they stay as the scene set them.
    if (auto* o = GDPRmenu.get()) o->setActive(false);
    if (auto* o = menuButtons.get()) o->setActive(true);
}

void ConsentDialog::AcceptGdprButton() { answered(); }

void ConsentDialog::RejectGdprButton() { answered(); }

void ConsentDialog::describe(engine::ClassInfo<ConsentDialog>& family) {
    // Both names get the same fields and methods and a setup that changes nothing.
    for (const char* name : {"CheckingGDPR", "CheckingGDPRoption"}) {
        auto& c = family.configuration(name, [](ConsentDialog&) {});
        FIELD(c, GDPRmenu);
        FIELD(c, menuButtons);
        METHOD(c, AcceptGdprButton);
        METHOD(c, RejectGdprButton);
    }
}

}  // namespace game

#pragma once
// The data-protection consent dialog of the menu. Accepting and rejecting do the same: the
// dialog closes, the menu's buttons come back and "GDPRoption" records that it was answered.
// Registered as "CheckingGDPR" and "CheckingGDPRoption", which behave alike.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/scene/registry.h"

namespace game {

class CheckingGDPR : public engine::Component {
public:
    engine::Ref<engine::GameObject> GDPRmenu;
    engine::Ref<engine::GameObject> menuButtons;

    void AcceptGdprButton();
    void RejectGdprButton();

    static void describe(engine::ClassInfo<CheckingGDPR>& c);

private:
    void answered();
};

}  // namespace game

#pragma once
// The data-protection consent dialog of the menu, registered as "CheckingGDPR" and
// "CheckingGDPRoption", which behave alike. Accepting and rejecting do the same: the dialog
// closes, the menu's buttons come back and "GDPRoption" records that it was answered. Once it is
// answered the menu opens without it: a consent is not asked again at every visit of the menu
// (the privacy button still brings it back).

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class ConsentDialog : public engine::Component {
public:
    engine::Ref<engine::GameObject> GDPRmenu;
    engine::Ref<engine::GameObject> menuButtons;

    void start() override;
    void AcceptGdprButton();
    void RejectGdprButton();

    static void describe(engine::ClassInfo<ConsentDialog>& family);

private:
    void answered();
};

}  // namespace game

#pragma once
// The other quit dialog: its first "yes" only arms it.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class AdsManager;

class QuitDialog : public engine::Component {
public:
    engine::Ref<engine::GameObject> QuitMenu, MainmenuButtons, menuButtons;
    engine::Ref<AdsManager> adsManager;

    void start() override;
    void DisplayQuitMenu();
    void NoQuitMenu();
    void YesQuitMenu();

    static void describe(engine::ClassInfo<QuitDialog>& c);
};

}  // namespace game

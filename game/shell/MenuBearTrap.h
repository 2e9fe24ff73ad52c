#pragma once
// The bear trap of the menu, which snaps shut once when tapped.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class MenuClickSounds;

class MenuBearTrap : public engine::Component {
public:
    engine::Ref<engine::GameObject> beartrapOpen, beartrapClose;
    engine::Ref<MenuClickSounds> SoundHolder;
    bool beartrapOK = false;
    engine::Ref<engine::Button> btn1;

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<MenuBearTrap>& c);
};

}  // namespace game

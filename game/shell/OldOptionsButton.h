#pragma once
// An old options button; nothing sets its `buttonPressed`, so it stays where it is.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class OldOptionsButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> ljudHolder, OptionsMenu, MenuButtons;
    bool buttonPressed = false, buttonsounds = false;

    void update(float dt) override;

    static void describe(engine::ClassInfo<OldOptionsButton>& c);
};

}  // namespace game

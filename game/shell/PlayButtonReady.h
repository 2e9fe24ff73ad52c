#pragma once
// Tells the play button's fade that the menu is up: every frame while `Menu` is on.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class PlayButtonFade;

class PlayButtonReady : public engine::Component {
public:
    engine::Ref<engine::GameObject> Menu;
    engine::Ref<PlayButtonFade> playButton;

    void update(float dt) override;

    static void describe(engine::ClassInfo<PlayButtonReady>& c);
};

}  // namespace game

#pragma once
// On the online panel: its close button comes down 4 s after each opening.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Animator;
}  // namespace engine

namespace game {

class OnlinePanel : public engine::Component {
public:
    engine::Ref<engine::Animator> CloseButtonAnimator;

    void onEnable() override;
    void lowerCloseButton();

    static void describe(engine::ClassInfo<OnlinePanel>& c);
};

}  // namespace game

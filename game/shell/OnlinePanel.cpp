#include "game/shell/OnlinePanel.h"

#include "engine/anim/animator.h"
#include "engine/scene/registry.h"

namespace game {

// A delayed call by name, not a routine: it comes even when the panel closes within the 4 s.
void OnlinePanel::onEnable() { invoke("lowerCloseButton", 4); }

void OnlinePanel::lowerCloseButton() {
    if (auto* a = CloseButtonAnimator.get()) a->setBool("getdown", true);
}

void OnlinePanel::describe(engine::ClassInfo<OnlinePanel>& c) {
    FIELD(c, CloseButtonAnimator);
    METHOD(c, lowerCloseButton);
}

}  // namespace game

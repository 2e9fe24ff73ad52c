#pragma once
// The bear trap's release button: held while the trap is in view, it lets the release ray fill
// the bar; let go, the bar drains at 1 a second; with no trap in view it is empty.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class BearTrapReleaseRay;

class BearTrapReleaseButton : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<engine::Image> removeBar;
    bool PressButton = false;
    engine::Ref<BearTrapReleaseRay> rayHolder;
    bool seeTrap = false;  // a trap holding the player is in view; written by the ray

    static constexpr float kDrainRate = 1;  // of the bar, per second let go

    void start() override;
    void update(float dt) override;
    void onPointerDown() override;
    void onPointerUp() override;

    static void describe(engine::ClassInfo<BearTrapReleaseButton>& c);
};

}  // namespace game

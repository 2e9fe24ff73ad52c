#pragma once
// Freeing a leg from a bear trap: a ray from the player's view finds the trap that holds the
// player, shows the release button, and while the button is held fills the release bar (full
// after 2 s). A full bar opens the trap: it goes, the player may walk, crouch and hide again at
// full height, and the release sound plays (the nightmare's own with the nightmare on). Looking
// away at the floor or at nothing takes the button away.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Image;
}  // namespace engine

namespace game {

class FirstPersonController;

class BearTrapReleaseRay : public engine::Component {
public:
    int layerMask = 256;  // inverted at start: every layer but the interaction layer
    engine::Ref<engine::Image> button;
    engine::Ref<engine::Image> removeBar;
    engine::Ref<engine::GameObject> SeeRay;
    bool destroyTrap = false;  // the release button is held; written by the button
    engine::Ref<FirstPersonController> player;
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::GameObject> crawlButton;
    engine::Ref<engine::GameObject> allBedButtons;
    SoundClip removeBeartrapSound;
    SoundClip removeBeartrapOrganicSound;

    static constexpr float kRayLength = 5;
    static constexpr float kFillRate = 0.5f;  // of the bar, per second held

    void start() override;
    void update(float dt) override;

    static void describe(engine::ClassInfo<BearTrapReleaseRay>& c);

private:
    void openTrap(engine::GameObject& trap);
    void lookAway();
};

}  // namespace game

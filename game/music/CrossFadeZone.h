#pragma once
// The zones between areas: entering one fades the loop of the area left (`Sound1`) out and the
// loop of the area entered (`Sound2`) in. Four members differ in what else they do: switch on the
// landing zone, start the player's fall clock, or put a player who fell out of the world back.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class BackgroundLoop;
class FirstPersonController;

class CrossFadeZone : public engine::Component {
public:
    enum class Kind { fadeBGsounds, fadeBGsoundsBR, stratFallTimer, playerResetFloor };

    engine::Ref<BackgroundLoop> Sound1, Sound2;
    engine::Ref<engine::GameObject> landSoundTrigger;
    engine::Ref<FirstPersonController> player;
    engine::Ref<engine::Transform> playerResetPos;
    Kind kind = Kind::fadeBGsounds;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<CrossFadeZone>& c);

private:
    void crossFade();
};

}  // namespace game

#pragma once
// The shotgun's shot ("shootGun"), on its aiming ray while a shell is in it. A request from the
// fire button fires it: the gun's and the arms' clips, the bang, the noise Hexla hears, the shell
// spent; then what lies within 13 m along the aim is pushed, if it moves, and answers by its tag:
// Hexla is knocked out, a bear trap springs, the spider's hatch closes, the spider, the crow and
// the rats' waits end, the gas can blows up (once in a game), the crow's cage and the steel
// door's slide lock open.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class ChaseRecord;
class InteractionRay;
class SoundEffects;
class AtticSpider;
class CagedCrow;
class Rat;
class SteelDoorSlideLock;

class ShotgunShot : public engine::Component {
public:
    engine::Ref<engine::GameObject> SeeRay1;
    engine::Ref<ChaseRecord> Hexla;
    engine::Ref<engine::GameObject> playerShootAnim;
    bool shooting = false;  // a fire request from the button
    engine::Ref<engine::GameObject> shootButton;
    int power = 500;
    engine::Ref<InteractionRay> ammoCheckHolder;
    engine::Ref<engine::GameObject> shotgunAnim;
    engine::Ref<SoundEffects> soundHolder;
    engine::Ref<engine::Transform> hexlaHearSound;
    engine::Ref<engine::GameObject> noiceDP;
    engine::Ref<AtticSpider> Spider;
    bool shootingOnGascan = false;  // the one gas can a game that a shot blows up is gone
    engine::Ref<Rat> rat1;
    engine::Ref<Rat> rat2;
    engine::Ref<CagedCrow> crow;
    engine::Ref<engine::GameObject> crowBurDead;
    engine::Ref<engine::GameObject> crowEatDead;
    engine::Ref<SteelDoorSlideLock> Skjutplatta;

    static constexpr float kRange = 13;

    void update(float dt) override;

    static void describe(engine::ClassInfo<ShotgunShot>& c);

private:
    void actOnTag(engine::GameObject& hit);
    void crowShot(const engine::Ref<engine::GameObject>& deadCrow);
};

}  // namespace game

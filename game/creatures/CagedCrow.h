#pragma once
// The crow in its cage ("CrowControl"), guarding the item that lies there. Three requests reach
// it from outside and it answers each with a timed routine:
//   - seed in the bowl (`CrowStartEat`, the interaction ray): it flies out, eats at the bowl and
//     flies back, 7.2 s, leaving the cage's door open; while it is out its item is free;
//   - the player reaching for its item (`playerSteal`, the use ray): it attacks for 1.5 s and
//     its cry leaves a noise that calls Hexla;
//   - a shot or an arrow at the cage (`shootInBur`): the first startles it out and back within
//     0.6 s and opens the door; every later one only makes it cry.
// While it is out feeding the other two wait, and act once it is back.
//
// The crow is shown by swapping four figures, exactly one visible at a time: in the cage
// (`CrowBur`, with an animator), flying out (`CrowFlyEat`), eating (`CrowEat`) and flying back
// (`CrowFlyBack`); the flights are legacy clips on `CrowFlyAnim`.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Animator;
}  // namespace engine

namespace game {

class CagedCrow : public engine::Component {
public:
    engine::Ref<engine::GameObject> CrowBur;
    engine::Ref<engine::GameObject> CrowFlyAnim;
    engine::Ref<engine::GameObject> CrowFlyEat;
    engine::Ref<engine::GameObject> CrowFlyBack;
    engine::Ref<engine::GameObject> CrowEat;
    engine::Ref<engine::GameObject> BurDoor;
    engine::Ref<engine::GameObject> Seed;
    engine::Ref<engine::GameObject> seedPlate;
    engine::Ref<engine::GameObject> crowGone;
    bool burdoorIsOpen = false;
    engine::Ref<engine::Animator> CrowAnimHolder;
    bool CrowStartEat = false;  // seed in the bowl: fly out and eat
    bool isFlying = false;
    bool isAttacking = false;
    bool playerSteal = false;  // the player reached for the item
    bool shootInBur = false;   // the cage was shot at
    bool crowGetShoot = false;
    bool crowNotShotAgain = false;
    engine::Ref<engine::GameObject> HexlaHear;  // template of the noise that calls Hexla
    engine::Ref<engine::Transform> HexlaHearSP;
    SoundClip crowShootLjud;

    static constexpr float kOutFlight = 1.1f, kEating = 3.0f, kSeedGone = 2.0f, kBackFlight = 1.1f;
    static constexpr float kAttack = 1.5f;
    static constexpr float kFlutter = 0.3f;
    static constexpr float kCryVolume = 0.7f;

    void start() override;
    void update(float dt) override;

    // The cage was shot at, or an arrow flew into it.
    void cageShot() { shootInBur = true; }

    engine::Routine crowStartFly();
    engine::Routine crowProtectItem();
    engine::Routine crowStartFlyShoot();

    static void describe(engine::ClassInfo<CagedCrow>& c);

private:
    void openCageDoor();
    void cry();
};

}  // namespace game

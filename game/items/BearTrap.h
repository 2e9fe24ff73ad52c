#pragma once
// A bear trap that Hexla drops behind her after a search. It lies for 120 s; the player stepping
// in is caught by the leg (no walking or crouching, the view low, the stuck overlay, Hexla
// alerted and, if she is up, seeing far) until BearTrapReleaseRay frees the leg. An item falling
// in, a shot, or a player in a hole springs it without a catch, with the same noise; a sprung
// trap lies 20 s (an item) or 10 s (a shot, a hole) more. A snapped trap never catches again;
// one holding the player stays until the leg is freed or the day ends ("BearTrapActivated").

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class ChaseRecord;
class Footsteps;
class FirstPersonController;
class CrouchButton;
class HurtOverlays;

class BearTrap : public engine::Component {
public:
    bool beartrapOn = false;    // it has snapped: on the player, on an item or by a shot
    bool beartrapShot = false;  // a request to spring it, acted on in the next frame
    engine::Ref<ChaseRecord> Hexla;
    engine::Ref<engine::GameObject> spawnObject;  // the noise-marker template
    engine::Ref<engine::GameObject> joystick;
    SoundClip ObjectLjud;       // the snap
    SoundClip BeartrapOnFloor;  // landing on the floor
    engine::Ref<Footsteps> footstepScriptHolder;
    engine::Ref<FirstPersonController> player;
    engine::Ref<engine::GameObject> playerHead;
    engine::Ref<engine::GameObject> HexlaEye;
    engine::Ref<engine::GameObject> crawlButtonParent;
    engine::Ref<CrouchButton> crawlButton;
    engine::Ref<engine::GameObject> allBedButtons;
    float timer = kLife;
    bool timerStart = false;
    bool playerStuck = false;
    engine::Ref<HurtOverlays> gameController;

    static constexpr float kLife = 120;
    static constexpr float kLifeAfterItem = 20;
    static constexpr float kLifeAfterShot = 10;
    static constexpr float kCaughtHeight = 2.31f;
    static constexpr const char* kHoldingTag = "BearTrapActivated";

    void start() override;
    void update(float dt) override;
    void onTriggerEnter(engine::Collider& other) override;

    // Springs the trap without a catch (a shot; the player in a hole): the snap, the noise, and
    // 10 s more to lie. Nothing on a trap that has snapped already.
    void beartrapDestroyed();

    // The tags of the loose items that spring a trap they fall into.
    static bool springsOnItem(std::string_view tag);

    static void describe(engine::ClassInfo<BearTrap>& c);

private:
    void findParts();
    void snap();
    void alertAndMark();
    void catchPlayer();
};

}  // namespace game

#pragma once
// Turns a death into the end of the day. Four sequences, one per way to die: Hexla's catch, the
// spider's bite, the blast and the deadly fall. Each freezes the player, hides the controls,
// blocks both rays, drops the held item and then starts the end of the day. Every frame it also
// keeps Hexla's hiding flags clear while the player is out in the open, and narrows the view
// while Hexla's catch asks for it. The deaths ask for their sequence through the verbs of
// `CaptureRecord` (game/common/day_verbs.h); its flags are private to the day's folder.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/common/day_verbs.h"

namespace engine {
template <class T>
class ClassInfo;
class Image;
class Transform;
class TouchLook;
}  // namespace engine

namespace game {

class ChaseRecord;
class Footsteps;
class FirstPersonController;
class InventoryController;
class UseRay;
class InteractionRay;
class CrouchButton;
class SoundEffects;

class CaptureSequences : public CaptureRecord {
public:
    static constexpr float kNarrowedFov = 30;
    static constexpr float kNarrowRate = 100;  // degrees per second
    static constexpr float kFinishDelay = 0.2f;
    static constexpr float kDeathViewDelay = 0.8f;

    void start() override;
    void update(float dt) override;

    engine::Routine faceHexla();
    engine::Routine faceSpider();
    engine::Routine playerExplode();
    engine::Routine fallingDead();

    // ---- the verbs of the capture record
    void hexlaTakesPlayer() override;
    // The player controller asks for a fall death; the run is started on the host below.
    void startFallingDead() override;
    // ---- the creatures
    void spiderBitesPlayer() override { spiderBitePlayer = true; }

    // Where the runs and the end of day live: the end-of-day component on "GameController",
    // which stays active, so that hiding the player (a coffin or the car while the fall's run
    // is under way) cannot kill the end of the day half-way and leave the game stuck. Without
    // that component, this one.
    engine::Component& host();

    static void describe(engine::ClassInfo<CaptureSequences>& c);

private:
    friend class EndOfDay;  // the end of the day clears the sound guard and takes the look controller

    // ---- the record: the fields the design names, in their order (the scene's keys)
    bool hexlaTakePlayer = false;
    bool spiderBitePlayer = false;
    bool explodingPlayer = false;
    engine::Ref<engine::Transform> hexla;
    engine::Ref<engine::Transform> hexlaEye;
    engine::Ref<engine::Transform> spiderPos;
    engine::Ref<engine::Transform> playerEye;
    float speed = 0;  // radians per second
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::GameObject> swipe;
    engine::Ref<engine::GameObject> duckaKnapp;
    engine::Ref<CrouchButton> playerHukaKnapp;
    engine::Ref<engine::GameObject> optionButton;
    engine::Ref<Footsteps> footstepScriptHolder;
    engine::Ref<FirstPersonController> player;
    engine::Ref<UseRay> dooropener;
    engine::Ref<InteractionRay> seeHolder;
    engine::Ref<engine::Image> removeBar;
    engine::Ref<engine::GameObject> trapButton;
    engine::Ref<engine::GameObject> trapBar;
    engine::Ref<engine::GameObject> playerStop;
    engine::Ref<engine::GameObject> MainCam;
    engine::Ref<engine::TouchLook> playerStopscript;
    bool stopFOV = false;
    bool startFOV = false;
    float timer = 0;
    engine::Ref<SoundEffects> soundHolder;
    bool soundPlaying = false;
    engine::Ref<engine::GameObject> gameController;
    engine::Ref<engine::GameObject> bedButton1;
    engine::Ref<engine::GameObject> bedButton2;
    engine::Ref<engine::GameObject> bedButton3;
    engine::Ref<engine::GameObject> CoffinButton1;
    engine::Ref<engine::GameObject> CoffinButton2;
    engine::Ref<engine::GameObject> CarButton;

    // ---- the runs and their parts
    ChaseRecord* hexlaAI() const;
    // The death view plays when Hexla's record has `playerCaughtLastTime`.
    bool deathViewWanted() const;
    void turnToward(const engine::Ref<engine::Transform>& target);
    void freeze();
    void hideControls(bool alsoHidingButtons);
    void blockRays();
    void deathView();
    void finish();
    engine::Routine blastOrFall();
};

}  // namespace game

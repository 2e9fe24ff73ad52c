/*
 * Plays out the capture or death of the player. Each frame update looks at three cause flags and
 * starts the matching routine on the component host() picks. The routine freezes the player, hides
 * the touch controls and raises playerTaken, then waits and calls finish, which lowers the flags
 * and starts the end of the day. The flags stay up until then, so update starts the routine again
 * on each frame in between. A fall has no flag and comes in through startFallingDead.
 */
#include "game/flow/playerCaught.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/touch_controls.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/flow/endDay.h"
#include "game/flow/flow_io.h"

namespace game {

using namespace flow;

namespace {

// Turns `from` toward `to` by at most `maxRadians`, keeping its length.
engine::Vec3 rotateTowards(engine::Vec3 from, engine::Vec3 to, float maxRadians) {
    float len = engine::magnitude(from);
    engine::Vec3 a = engine::normalizeSafe(from), b = engine::normalizeSafe(to);
    // A zero vector has no direction to turn from or to, so the input comes back unchanged.
    if (len == 0 || engine::magnitude(b) == 0) return from;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    float cosAngle = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    float angle = std::acos(cosAngle);
    // The rest of the turn fits in this step, so it lands exactly on the target instead of
    // swinging past it.
    if (angle <= maxRadians) return b * len;
    engine::Vec3 axis = glm::cross(a, b);
    // Opposite vectors have a zero cross product and so no axis: from (0,0,1) to (0,0,-1) the turn
    // goes around the up axis instead.
    if (engine::magnitude(axis) < 1e-6f) axis = engine::kUp;
    engine::Quat q = glm::angleAxis(maxRadians, engine::normalizeSafe(axis));
    return (q * a) * len;
}

const char* const kHidingFlags[] = {"playerHidingUnderBed", "playerHidingInCoffin", "playerHidingInCoffinBackyard",
                                    "playerHidingInCar",    "hidingUnderBed1",      "hidingUnderBed2",
                                    "hidingUnderBed3",      "hidingInCoffin4",      "hidingInCoffinBY",
                                    "hidingInCar"};

}  // namespace

// Picks endDay on gameController when both are there, otherwise this component. A run started on
// endDay does not depend on this object for its life.
engine::Component& playerCaught::host() {
    if (auto* gc = gameController.get())
        if (auto* e = gc->getComponent<endDay>()) return *e;
    return *this;
}

engine::Component* playerCaught::hexlaAI() const {
    auto* t = hexla.get();
    return t ? comp(&t->gameObject(), "EnemyAIHexla") : nullptr;
}

void playerCaught::start() {
    // Found by name; without a "Main Camera" both references keep what they held. The field of
    // view code and hideControls work on these two.
    if (auto* cam = world().find("Main Camera")) {
        playerStop = cam;
        playerStopscript = cam->getComponent<engine::TouchLook>();
    }
}

void playerCaught::update(float dt) {
    engine::Component* ai = hexlaAI();
    // An active player object is taken to mean that nobody is hiding, so the hiding flags on the
    // AI are lowered again each frame for as long as it is active.
    if (auto* p = player.get(); p && p->activeInHierarchy())
        for (const char* f : kHidingFlags) setField(ai, f, false);

    // One sequence per frame. When two causes land in the same frame the first of Hexla, the
    // spider and the blast wins; every finish clears all three flags, so none is left waiting.
    if (hexlaTakePlayer) {
        host().startRoutine(faceHexla());
    } else if (spiderBitePlayer) {
        host().startRoutine(faceSpider());
        setField(ai, "dontHitPlayer", true);
    } else if (explodingPlayer) {
        host().startRoutine(playerExplode());
        setField(ai, "dontHitPlayer", true);
    }

    // Narrows the view by kNarrowRate degrees a second. The limit is tested before the step, so
    // the last step can end a little below kNarrowedFov. Once stopFOV is up, startFOV alone
    // narrows nothing more.
    if (startFOV) {
        engine::GameObject* cam = playerStop.get();
        float fov = fieldOfView(cam, 60);
        if (fov <= kNarrowedFov) {
            log("StopFov True in PlayerCaught in Player");
            stopFOV = true;
            startFOV = false;
        } else if (!stopFOV) {
            setFieldOfView(cam, fov - kNarrowRate * dt);
        }
    }
}

// Makes one frame's share of the turn and no more. The turn looks smooth because update starts the
// routine again each frame while the flag is up.
void playerCaught::turnToward(const engine::Ref<engine::Transform>& target) {
    engine::Transform* eye = playerEye.get();
    engine::Transform* to = target.get();
    if (!eye || !to) return;
    engine::Vec3 d = to->position() - eye->position();
    // speed is in radians a second: at 2 and a frame of 0.02 s the eye turns by at most 0.04
    // radians. The length of d does not matter, since only its direction is used.
    engine::Vec3 dir = rotateTowards(eye->forward(), d, speed * world().time().deltaTime);
    if (engine::magnitude(dir) > 0) eye->setRotation(engine::lookRotation(dir, engine::kUp));
}

// Nothing is remembered here, so whoever lets the player walk again has to set the three speeds
// anew.
void playerCaught::freeze() {
    callMethod(comp(footstepScriptHolder, "Footsteps"), "stopwalk");
    setFields(comp(player, "FPSControllerNEW"), {"forwardSpeed", "backwardSpeed", "sidestepSpeed"}, 0);
}

// The blast and the fall pass false, which leaves the coffin and car buttons as they are; the
// captures by Hexla and the spider hide those too.
void playerCaught::hideControls(bool alsoHidingButtons) {
    setActive(joystick, false);
    setActive(swipe, false);
    setActive(duckaKnapp, false);
    setActive(optionButton, false);
    if (auto* look = playerStopscript.get()) look->setEnabled(false);
    setActive(trapButton, false);
    // Emptied before it is hidden, so that an old fill does not show when the bar next appears.
    if (auto* bar = removeBar.get()) bar->setFillAmount(0);
    setActive(trapBar, false);
    setActive(bedButton1, false);
    setActive(bedButton2, false);
    setActive(bedButton3, false);
    if (alsoHidingButtons) {
        setActive(CoffinButton1, false);
        setActive(CoffinButton2, false);
        setActive(CarButton, false);
    }
}

// Both components get playerTaken before the inventory check is called, so a check that reads the
// flag sees the new value.
void playerCaught::blockRays() {
    setField(comp(dooropener, "openDoors"), "playerTaken", true);
    setField(comp(seeHolder, "PickUp"), "playerTaken", true);
    callMethod(comp(gameController, "InventoryController"), "CheckInventory");
}

void playerCaught::deathView() {
    animSetSpeed(MainCam.get(), "PlayerDie", 1);
    animCrossFade(MainCam.get(), "PlayerDie");
}

// The flags go down before EndDay is started, otherwise update would start another routine on the
// next frame. Without an endDay component only the flags change.
void playerCaught::finish() {
    hexlaTakePlayer = false;
    spiderBitePlayer = false;
    explodingPlayer = false;
    if (auto* gc = gameController.get())
        if (auto* e = gc->getComponent<endDay>()) host().startRoutine(e->EndDay());
}

// The runs may live on another object than this one; each wait is followed by a check that
// this component still exists.
engine::Routine playerCaught::faceHexla() {
    engine::Ref<playerCaught> self(this);
    turnToward(hexlaEye);
    freeze();
    callMethod(comp(gameController, "playerInBeartrap"), "playerHit");
    hideControls(true);
    blockRays();
    // The routine is started on many frames of one capture; this flag lets just the first run play
    // the sound.
    if (!soundPlaying) {
        soundPlaying = true;
        engine::Component* sfx = comp(soundHolder, "soundEffects");
        callMethod(sfx, world().settings().getInt("NightMareOnOff") == 1 ? "playerCaughtNightmare" : "playerCaught");
    }
    // On the last capture the death view comes after kDeathViewDelay, and finish follows
    // kFinishDelay after that, so this path takes the sum of both waits.
    if (getBool(hexlaAI(), "playerCaughtLastTime")) {
        co_await engine::wait(kDeathViewDelay);
        if (!self.get()) co_return;
        // Undoes the narrowing done by update, so that the death animation starts from a view of
        // 60 degrees.
        setFieldOfView(playerStop.get(), 60);
        deathView();
    }
    co_await engine::wait(kFinishDelay);
    if (!self.get()) co_return;
    finish();
}

engine::Routine playerCaught::faceSpider() {
    engine::Ref<playerCaught> self(this);
    turnToward(spiderPos);
    freeze();
    hideControls(true);
    blockRays();
    // No sound is played here, but raising the flag also keeps faceHexla silent if it runs later.
    soundPlaying = true;
    if (getBool(hexlaAI(), "playerCaughtLastTime")) deathView();
    co_await engine::wait(kFinishDelay);
    if (!self.get()) co_return;
    finish();
}

// Shared by the blast and the fall. Unlike the two captures it does not turn the eye to anyone,
// and it shows the death view whether or not this was the last time.
engine::Routine playerCaught::blastOrFall() {
    engine::Ref<playerCaught> self(this);
    freeze();
    callMethod(comp(gameController, "playerInBeartrap"), "playerStuck");
    callMethod(comp(playerHukaKnapp, "playerCrawl"), "standUp");
    hideControls(false);
    blockRays();
    deathView();
    if (getBool(hexlaAI(), "ragdollSpawn")) setField(comp(gameController, "hexlaRestart"), "playerFallDead", true);
    co_await engine::wait(kFinishDelay);
    if (!self.get()) co_return;
    finish();
}

engine::Routine playerCaught::playerExplode() { return blastOrFall(); }
engine::Routine playerCaught::fallingDead() { return blastOrFall(); }

void playerCaught::startFallingDead() { host().startRoutine(fallingDead()); }

void playerCaught::describe(engine::ClassInfo<playerCaught>& c) {
    using P = playerCaught;
    FIELD(c, hexlaTakePlayer);
    FIELD(c, spiderBitePlayer);
    FIELD(c, explodingPlayer);
    FIELD(c, hexla);
    FIELD(c, hexlaEye);
    FIELD(c, spiderPos);
    FIELD(c, playerEye);
    FIELD(c, speed);
    FIELD(c, joystick);
    FIELD(c, swipe);
    FIELD(c, duckaKnapp);
    FIELD(c, playerHukaKnapp);
    FIELD(c, optionButton);
    FIELD(c, footstepScriptHolder);
    FIELD(c, player);
    FIELD(c, dooropener);
    FIELD(c, seeHolder);
    FIELD(c, removeBar);
    FIELD(c, trapButton);
    FIELD(c, trapBar);
    FIELD(c, MainCam);
    FIELD(c, stopFOV);
    FIELD(c, startFOV);
    FIELD(c, timer);
    FIELD(c, soundHolder);
    FIELD(c, soundPlaying);
    FIELD(c, gameController);
    FIELD(c, bedButton1);
    FIELD(c, bedButton2);
    FIELD(c, bedButton3);
    FIELD(c, CoffinButton1);
    FIELD(c, CoffinButton2);
    FIELD(c, CarButton);
    METHOD(c, faceHexla);
    METHOD(c, faceSpider);
    METHOD(c, playerExplode);
    // The name "fallingDead" is bound to the starter and not to the routine itself, so a call by
    // name runs it on host() like the other sequences.
    c.method("fallingDead", &P::startFallingDead);
}

}  // namespace game

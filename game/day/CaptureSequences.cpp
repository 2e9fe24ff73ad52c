/*
 * Runs the sequences that follow a death and hands over to the end of the day. Hexla, the spider
 * and the blast each raise a flag, which update() turns into a routine on host(); a fall starts
 * its routine directly. The routines share the same helpers for freezing, hiding and blocking, and
 * after a short wait they meet in finish(), which clears the flags and starts EndDay().
 */
#include "game/day/CaptureSequences.h"

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "engine/ui/touch_controls.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"
#include "game/common/turning.h"
#include "game/day/EndOfDay.h"
#include "game/house/UseRay.h"
#include "game/items/InteractionRay.h"
#include "game/items/InventoryController.h"
#include "game/player/CrouchButton.h"
#include "game/player/FirstPersonController.h"
#include "game/player/Footsteps.h"
#include "game/player/HurtOverlays.h"
#include "game/sounds/SoundEffects.h"

namespace game {

engine::Component& CaptureSequences::host() {
    if (auto* gc = gameController.get())
        if (auto* e = gc->getComponent<EndOfDay>()) return *e;
    return *this;
}

// Looked up anew on each call, and null when Hexla or her record is missing, so callers have to
// test the result.
ChaseRecord* CaptureSequences::hexlaAI() const {
    auto* t = hexla.get();
    return t ? t->gameObject().getComponent<ChaseRecord>() : nullptr;
}

bool CaptureSequences::deathViewWanted() const {
    ChaseRecord* ai = hexlaAI();
    return ai && ai->caughtLastTime();
}

void CaptureSequences::start() {
    if (auto* cam = world().find("Main Camera")) {
        playerStop = cam;
        playerStopscript = cam->getComponent<engine::TouchLook>();
    }
}

void CaptureSequences::update(float dt) {
    ChaseRecord* ai = hexlaAI();
    // Applies only while the player's object is active; with it inactive, the flags are left as
    // they are.
    if (FirstPersonController* p = player.get(); ai && p && p->gameObject().activeInHierarchy()) ai->clearHidingFlags();

    // One sequence per frame. When two causes land in the same frame the first of Hexla, the
    // spider and the blast wins; every finish clears all three flags, so none is left waiting.
    if (hexlaTakePlayer) {
        // The flag stays up until finish(), so a new run starts each frame. That is how the eye
        // keeps turning, as one run makes one step. At 50 frames a second and a 0.2 s delay, about
        // ten runs start before the first one finishes.
        host().startRoutine(faceHexla());
    } else if (spiderBitePlayer) {
        host().startRoutine(faceSpider());
        if (ai) ai->spareTheBlow();
    } else if (explodingPlayer) {
        host().startRoutine(playerExplode());
        if (ai) ai->spareTheBlow();
    }

    if (startFOV) {
        engine::GameObject* cam = playerStop.get();
        float fov = fieldOfView(cam, 60);
        // The limit is tested before the step, so the last step may go slightly below 30. From 60
        // at 100 degrees a second the narrowing takes about 0.3 s.
        if (fov <= kNarrowedFov) {
            log("StopFov True in PlayerCaught in Player");
            // Keeps a later startFOV from narrowing the view again, for instance after faceHexla()
            // has put it back to 60.
            stopFOV = true;
            startFOV = false;
        } else if (!stopFOV) {
            setFieldOfView(cam, fov - kNarrowRate * dt);
        }
    }
}

void CaptureSequences::turnToward(const engine::Ref<engine::Transform>& target) {
    engine::Transform* eye = playerEye.get();
    engine::Transform* to = target.get();
    if (!eye || !to) return;
    engine::Vec3 d = to->position() - eye->position();
    // A single step of at most speed * deltaTime radians; the full turn comes from being called
    // again on the following frames.
    engine::Vec3 dir = rotateTowards(eye->forward(), d, speed * world().time().deltaTime);
    // A zero direction gives no rotation to look along, so the eye then keeps the one it has.
    if (engine::magnitude(dir) > 0) eye->setRotation(engine::lookRotation(dir, engine::kUp));
}

void CaptureSequences::freeze() {
    if (Footsteps* steps = footstepScriptHolder.get()) steps->stopwalk();
    if (FirstPersonController* p = player.get()) p->setSpeeds(FirstPersonController::kFrozen);
}

// Hexla and the spider pass true. The blast and the fall pass false, which leaves the coffin and
// car buttons as they are.
void CaptureSequences::hideControls(bool alsoHidingButtons) {
    setActive(joystick, false);
    setActive(swipe, false);
    setActive(duckaKnapp, false);
    setActive(optionButton, false);
    if (auto* look = playerStopscript.get()) look->setEnabled(false);
    setActive(trapButton, false);
    // Emptied before its bar is hidden, so that old progress does not show when the bar next
    // appears.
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

void CaptureSequences::blockRays() {
    // Nothing in this class lowers playerTaken again, so both rays stay blocked after finish().
    if (UseRay* doors = dooropener.get()) doors->playerTaken = true;
    if (InteractionRay* ray = seeHolder.get()) ray->playerTaken = true;
    if (auto* inventory = on<InventoryController>(gameController)) inventory->CheckInventory();
}

void CaptureSequences::deathView() {
    Clips cam(MainCam.get());
    // Set before the clip starts, so that it plays forwards at normal speed whatever speed it was
    // given earlier.
    cam.setSpeed("PlayerDie", 1);
    cam.crossFade("PlayerDie");
}

void CaptureSequences::finish() {
    // Clearing the flags stops update() from starting more runs. Those already waiting still
    // arrive here, and each of them starts EndDay().
    hexlaTakePlayer = false;
    spiderBitePlayer = false;
    explodingPlayer = false;
    if (auto* gc = gameController.get())
        if (auto* e = gc->getComponent<EndOfDay>()) host().startRoutine(e->EndDay());
}

// The runs may live on another object than this one; each wait is followed by a check that
// this component still exists.
engine::Routine CaptureSequences::faceHexla() {
    // Members may be used after a wait only once this reference has been tested, because the
    // routine can outlive the component.
    engine::Ref<CaptureSequences> self(this);
    turnToward(hexlaEye);
    freeze();
    if (auto* overlays = on<HurtOverlays>(gameController)) overlays->playerHit();
    hideControls(true);
    blockRays();
    // Needed because this routine is started anew each frame: only the first run may play the
    // sound.
    if (!soundPlaying) {
        soundPlaying = true;
        if (SoundEffects* sfx = soundHolder.get()) {
            if (world().settings().getInt(keys::NightMareOnOff) == 1)
                sfx->playerCaughtNightmare();
            else
                sfx->playerCaught();
        }
    }
    if (deathViewWanted()) {
        // With the death view the end comes after 0.8 + 0.2 = 1 s, without it after 0.2 s.
        co_await engine::wait(kDeathViewDelay);
        if (!self.get()) co_return;
        // Undoes the narrowing of the catch before the death clip plays.
        setFieldOfView(playerStop.get(), 60);
        deathView();
    }
    co_await engine::wait(kFinishDelay);
    if (!self.get()) co_return;
    finish();
}

engine::Routine CaptureSequences::faceSpider() {
    engine::Ref<CaptureSequences> self(this);
    turnToward(spiderPos);
    freeze();
    hideControls(true);
    blockRays();
    // No sound is started here, but raising the guard also keeps faceHexla() from playing its
    // catch sound afterwards.
    soundPlaying = true;
    if (deathViewWanted()) deathView();
    co_await engine::wait(kFinishDelay);
    if (!self.get()) co_return;
    finish();
}

engine::Routine CaptureSequences::blastOrFall() {
    engine::Ref<CaptureSequences> self(this);
    // The stand-up writes the standing speeds; it comes before the freeze, so that a player
    // killed while crouching cannot walk away from the death.
    if (CrouchButton* crouch = playerHukaKnapp.get()) crouch->standUp();
    freeze();
    if (auto* overlays = on<HurtOverlays>(gameController)) overlays->playerStuck();
    hideControls(false);
    blockRays();
    // Played without asking deathViewWanted(), unlike in the other two sequences.
    deathView();
    // Reported before the wait, so that the return record knows of the death before finish()
    // starts the end of the day.
    if (ChaseRecord* ai = hexlaAI(); ai && ai->knockOutBegun())
        if (auto* restart = on<ReturnRecord>(gameController)) restart->playerFellDead();
    co_await engine::wait(kFinishDelay);
    if (!self.get()) co_return;
    finish();
}

// The blast and the fall run the same steps and differ in how they start: the blast through its
// flag, frame after frame, the fall once through startFallingDead().
engine::Routine CaptureSequences::playerExplode() { return blastOrFall(); }
engine::Routine CaptureSequences::fallingDead() { return blastOrFall(); }

void CaptureSequences::hexlaTakesPlayer() {
    // Both flags are needed: this one only narrows the view, the next one starts the sequence.
    startFOV = true;
    hexlaTakePlayer = true;
}

// Raises no flag, so update() neither repeats the run nor calls spareTheBlow() for it.
void CaptureSequences::startFallingDead() { host().startRoutine(fallingDead()); }

// ---- the verbs of the traps and the hazard zones of the house

void CaptureSequences::playerCaughtInBlast() { explodingPlayer = true; }

void CaptureSequences::describe(engine::ClassInfo<CaptureSequences>& c) {
    // Optional: what is found at start, what nothing reads, and the set pieces the house may lack.
    using P = CaptureSequences;
    // playerStop and playerStopscript are not listed, because start() fills them from "Main
    // Camera".
    FIELD(c, hexlaTakePlayer);
    FIELD(c, spiderBitePlayer);
    FIELD(c, explodingPlayer);
    FIELD(c, hexla);
    FIELD(c, hexlaEye);
    FIELD(c, spiderPos).optional();
    FIELD(c, playerEye);
    FIELD(c, speed);
    FIELD(c, joystick);
    FIELD(c, swipe);
    FIELD(c, duckaKnapp);
    FIELD(c, playerHukaKnapp);
    FIELD(c, optionButton);
    FIELD(c, footstepScriptHolder);
    FIELD(c, player);
    FIELD(c, dooropener).optional();
    FIELD(c, seeHolder).optional();
    FIELD(c, removeBar);
    FIELD(c, trapButton);
    FIELD(c, trapBar);
    FIELD(c, MainCam).plays({"PlayerDie"});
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
    // Registered under the routine's name but bound to the starter, so that a call by name also
    // puts the run on host().
    c.method("fallingDead", &P::startFallingDead);
}

}  // namespace game

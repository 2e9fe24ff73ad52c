/*
 * Runs the house as a calendar of days. One long routine builds the game and plays the first
 * morning, and newDay, started by EndOfDay::reset, plays the later ones. The routines share
 * daysCounter, which says what day it is, and fadeTextSpeed, which sets the pace of whichever fade
 * is running. Their steps hang on the waits between them: Player comes back only after the bed
 * scene, and Hexla only after the joystick has faded in. Picture pieces arrive through pieceHung
 * and decide whether a sixth day is played.
 */
#include "game/day/DayController.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"
#include "game/day/EndOfDay.h"
#include "game/day/GameOverCutscenes.h"
#include "game/music/BackgroundLoop.h"
#include "game/player/FirstPersonController.h"
#include "game/player/Footsteps.h"
#include "game/shell/AdsManager.h"
#include "game/sounds/ClipHolder.h"

namespace game {

namespace {

// These numbers are compared with the stored DiffData setting, so renumbering them would turn a
// saved choice into another difficulty.
enum Difficulty { Normal = 0, Easy = 1, Hard = 2, Extreme = 3, Practice = 4 };

}  // namespace

int DayController::setting(const char* key) const { return world().settings().getInt(key); }

// The set-up contains waits of several seconds, so it runs as a routine and update keeps ticking
// beside it.
void DayController::start() { startRoutine(setUpAndFirstMorning()); }

// A stored 1..5 is played now and its successor is kept for the next game, with 5 wrapping to 1:
// stored 2 gives {2, 3} and stored 5 gives {5, 1}. A drawn number is kept unchanged, so a draw of
// 3 gives {3, 3}. The drawn argument counts only when stored is out of range.
DayController::Layout DayController::chooseLayout(int stored, int drawn) {
    if (stored >= 1 && stored <= 5) return {stored, stored % 5 + 1};
    // 0 asks for a draw. Anything else is a damaged value: drawing again keeps the game from
    // starting without items in every game from then on.
    return {drawn, drawn};
}

// The pointers lead to this object's own members, so the list is good only while the controller
// lives and the caller owns nothing. The layouts differ in size, and an empty list simply makes
// the caller's loop switch nothing on.
std::vector<DayController::Obj*> DayController::layoutObjects(int n) {
    switch (n) {
        case 1:
            return {&OP1, &OP1_2, &OP1_3, &OP1_4, &OP1_5, &OP1_6, &OP1_7, &OP1_8};
        case 2:
            return {&OP2, &OP2_2, &OP2_3, &OP2_4, &OP2_5, &OP2_6};
        case 3:
            return {&OP3, &OP3_2, &OP3_3, &OP3_4, &OP3_5, &OP3_6};
        case 4:
            return {&OP4, &OP4_2, &OP4_3, &OP4_4, &OP4_5, &OP4_6, &OP4_7};
        case 5:
            return {&OP5, &OP5_2, &OP5_3, &OP5_4, &OP5_5, &OP5_6, &OP5_7};
        default:
            return {};
    }
}

// Switches on at most one of the three places and keeps the number drawn in RandomNRTavelbitar.
// The other places are not switched off here, so they have to be inactive beforehand for a single
// one to show.
void DayController::drawPiecePlace() {
    int n = world().random().range(1, 4);
    RandomNRTavelbitar = static_cast<float>(n);
    switch (n) {
        case 1:
            setActive(tavelBitPlace1, true);
            break;
        case 2:
            setActive(tavelBitPlace2, true);
            break;
        case 3:
            setActive(tavelBitPlace3, true);
            break;
        default:
            break;
    }
}

engine::Routine DayController::setUpAndFirstMorning() {
    log("Start new Day .cs");
    AdsTimer = 0;
    ads = AdsManager::find(world());

    // Hard and Extreme neither switch tavla on nor draw a piece place, and Extreme trades
    // KnarrandeGolv for its own variant. A value outside the enum leaves these objects as the
    // scene has them.
    switch (setting(keys::DiffData)) {
        case Normal:
            setActive(KnarrandeGolv, true);
            setActive(tavla, true);
            drawPiecePlace();
            break;
        case Easy:
            setActive(KnarrandeGolv, false);
            setActive(tavla, true);
            drawPiecePlace();
            break;
        case Hard:
            setActive(KnarrandeGolv, true);
            break;
        case Extreme:
            setActive(KnarrandeGolvExtreme, true);
            setActive(KnarrandeGolv, false);
            break;
        case Practice:
            setActive(KnarrandeGolv, true);
            setActive(tavla, true);
            setActive(HexlaMessage, true);
            drawPiecePlace();
            // Repeated by name until the scene ends: switching objects off does not stop it.
            invokeRepeating("practiseAdTimer", 1, 1);
            break;
        default:
            break;
    }

    int stored = setting(keys::randomNR);
    int drawn = 0;
    // A number is drawn only when the stored one cannot be used, and RandomNR is written only
    // then. Otherwise drawn stays 0, which chooseLayout ignores.
    if (stored < 1 || stored > 5) {
        drawn = world().random().range(1, 6);
        RandomNR = static_cast<float>(drawn);
    }
    Layout layout = chooseLayout(stored, drawn);
    for (Obj* o : layoutObjects(layout.layout)) setActive(*o, true);
    // This writes the number for the next game, which can differ from the layout just switched on:
    // with 4 stored, layout 4 is shown and 5 is written.
    world().settings().setInt(keys::randomNR, layout.stored);

    // The count has to stand at 1 during the first morning, because newDay adds 1 before it looks
    // at the day and its first morning is day 2.
    if (daysCounter == 0) daysCounter = 1;
    bool fogOn = setting(keys::fogOnExtreme) == 1 || setting(keys::fogOnOff) == 1;
    if (auto* render = world().system<engine::RenderSystem>()) render->settings().fog = fogOn;
    co_await engine::wait(5.0f);

    // The first morning.
    if (ClipHolder* voice = soundHolder.get()) voice->play();
    // The fade-in runs at whatever speed fadeTextSpeed already holds. That has to be above 0, or
    // the fade makes no progress and this wait does not end.
    co_await engine::waitFor(startRoutine(FadeText1(0, 1, 0)));
    co_await engine::wait(2.0f);
    fadeTextSpeed = 1;
    if (BackgroundLoop* loop = soundHolder2.get()) loop->fadeUp = true;
    co_await engine::waitFor(startRoutine(FadeText1(1, 0, 0)));

    setActive(day1Text, false);
    Clips(animationHolder.get()).crossFade("PlayerInBed");
    setActive(kliverUrBedLjud, true);
    bool nightmare = setting(keys::NightMareOnOff) == 1;
    setActive(bloodHanging, nightmare);
    setActive(rats, nightmare);
    // The setting reads the other way round from its name: 0 switches music on. The nightmare
    // setting picks which of the two holders plays, so they are not both started.
    if (setting(keys::musikOnOff) == 0) setActive(nightmare ? musicHolderNightmare : musicHolder, true);
    // This fade is not waited for. The screen clears while the 11 seconds below leave the bed clip
    // time to play.
    fadeAlpha(blackScreenTexture, 0, 6.0f);
    co_await engine::wait(11.0f);

    setActive(playerInBed, false);
    setActive(Player, true);
    // Only fogOnOff shortens the view here, to 18 instead of 35, while the fog itself is also
    // turned on by fogOnExtreme.
    setFarClip(clipPlaneHolder.get(), setting(keys::fogOnOff) == 1 ? 18.0f : 35.0f);
    setActive(joystick, true);
    co_await engine::waitFor(startRoutine(FadeJoy(0, 0.5f, 0)));

    // FadeJoy ends a little under half alpha, so full alpha is set here as a separate step.
    setAlpha(joystickTexture, 1);
    setAlpha(joystickRingTexture, 1);
    setActive(crouchButton, true);
    setActive(optionButton, true);
    // Hexla is enabled only now that the player is out of bed and has the joystick; enabling it
    // earlier would let it act during the bed scene.
    if (ChaseRecord* ai = Hexla.get()) ai->setEnabled(true);
    setActive(mittPrick, true);
    setActive(kliverUrBedLjud, false);
    if (auto* hub = ads.get()) hub->RequestInterstitial();
}

// One cycle is 41 ticks. Tick 30 requests the ad and shows NotifUser, which leaves 11 ticks
// between request and display; tick 41 hides the notice, shows the ad and starts again from 0.
// Without an ad hub the count and the notice go on as usual.
void DayController::practiseAdTimer() {
    AdsTimer += 1;
    log(std::to_string(AdsTimer));
    if (AdsTimer == 30) {
        if (auto* hub = ads.get()) hub->RequestInterstitial();
        setActive(NotifUser, true);
    }
    if (AdsTimer >= 41) {
        AdsTimer = 0;
        setActive(NotifUser, false);
        if (auto* hub = ads.get()) {
            hub->ShowInterstitial();
            log("Ads in Practice Mode");
        }
    }
}

// Pieces are numbered from 1, so piece 3 sets pieces[2], which is tavelbit3. Other numbers are
// ignored, and hanging a piece twice changes nothing. Only the flag is set here; update notices
// when the fourth one is in.
void DayController::pieceHung(int n) {
    bool* pieces[] = {&tavelbit1, &tavelbit2, &tavelbit3, &tavelbit4};
    if (n >= 1 && n <= 4) *pieces[n - 1] = true;
}

void DayController::update(float) {
    // The flag is raised together with the notice. Since allPieces stays true afterwards,
    // showNotice would otherwise be called again in every frame.
    if (!allaTavelbitarOnPlace && allPieces()) {
        allaTavelbitarOnPlace = true;
        if (GoneNotice* notice = playerGetExtraDay.get()) notice->showNotice();
    }
}

// ---- fades

engine::Routine DayController::fade(Img image, float from, float to) {
    // Progress t goes from 0 to 1 and is mapped onto the alpha range. At speed 3 and 0.02 s a
    // frame it grows by 0.06, so the 17th step reaches 1.02 and ends the fade; the last alpha
    // written belongs to t = 0.96.
    float t = 0;
    setAlpha(image, from + (to - from) * t);
    co_await engine::nextFrame();
    for (;;) {
        // The speed is read anew each frame, so changing fadeTextSpeed also affects a fade already
        // under way.
        t += world().time().deltaTime * fadeTextSpeed;
        // The end value is not written. Callers complete the change themselves, by switching the
        // caption object off or by setting the joystick alpha to 1.
        if (t >= 1) co_return;
        setAlpha(image, from + (to - from) * t);
        co_await engine::nextFrame();
    }
}

// newDay picks one of the caption fades through a member pointer, so those it uses must keep
// exactly this signature, including the unused third number.
engine::Routine DayController::FadeText1(float from, float to, float) { return fade(day1, from, to); }
engine::Routine DayController::FadeText2(float from, float to, float) { return fade(day2, from, to); }
engine::Routine DayController::FadeText3(float from, float to, float) { return fade(day3, from, to); }
engine::Routine DayController::FadeText4(float from, float to, float) { return fade(day4, from, to); }
engine::Routine DayController::FadeText5(float from, float to, float) { return fade(day5, from, to); }
engine::Routine DayController::FadeText5LD(float from, float to, float) { return fade(day5LastDay, from, to); }
engine::Routine DayController::FadeText6(float from, float to, float) { return fade(day6, from, to); }
engine::Routine DayController::FadeJoy(float from, float to, float) { return fade(joystickTexture, from, to); }

// ---- the next morning

engine::Routine DayController::teddyReturn() {
    // Once teddyInCradle has set this flag, the teddy is no longer brought back. With no dropped
    // copy in the world the routine also ends at once, without the half-second wait.
    if (oriskaAppeard) co_return;
    engine::GameObject* dropped = world().find("Teddy(Clone)");
    if (!dropped) co_return;
    world().destroy(dropped);
    if (auto* t = Teddy.get()) {
        engine::Vec3 at = TeddyPos.get() ? TeddyPos.get()->position() : t->transform().position();
        engine::Quat rot = TeddyPos.get() ? TeddyPos.get()->rotation() : t->transform().rotation();
        world().instantiate(*t, at, rot);
    }
    // The new copy is looked up under the same name as the dropped one, so the old object has to
    // be gone first. Renaming matters for later mornings: a copy still called "Teddy(Clone)" would
    // be taken for a dropped one again.
    co_await engine::wait(0.5f);
    if (auto* copy = world().find("Teddy(Clone)")) copy->setName("Teddy");
}

// Gives back what EndOfDay::reset took away, namely the joystick images and the crouch and option
// buttons, then resets Hexla. newDay calls it after the joystick fade, so nothing here takes
// effect during the bed scene.
void DayController::rearm() {
    setAlpha(joystickTexture, 1);
    setAlpha(joystickRingTexture, 1);
    setActive(crouchButton, true);
    setActive(optionButton, true);
    setActive(allBedButtons, true);
    if (ChaseRecord* ai = Hexla.get()) ai->morningReset();
    if (HexlaSight* eye = HexlaEye.get()) eye->setSeeRange(200);
    if (engine::MeshRenderer* r = HexlaEyeColor.get()) r->setColor({0.588f, 0.588f, 0.588f, 1});
    setActive(mittPrick, true);
    setActive(kliverUrBedLjud, false);
}

void DayController::lastDayGameOver() {
    engine::GameObject* gc = gameController.get();
    GameOverCutscenes* dead = gc ? gc->getComponent<GameOverCutscenes>() : nullptr;
    if (!dead) return;
    // Practice has its own ending and returns before the rotation is read, so practice games do
    // not move it on.
    if (setting(keys::DiffData) == Practice) {
        startRoutine(dead->gameOverNoHexla());
        return;
    }
    // A value outside 0..3 would start no cut-scene and leave every later game on a black
    // screen; it is taken as 0, the first of the rotation.
    int next = setting(keys::DiffGOsceneData);
    if (next < 0 || next > 3) next = 0;
    // The successor is stored before the scene starts: 0 plays startEndScene4 and stores 1, while
    // 3 plays startEndScene and stores 0.
    world().settings().setInt(keys::DiffGOsceneData, (next + 1) % 4);
    switch (next) {
        case 0:
            dead->startEndScene4();
            break;
        case 1:
            startRoutine(dead->startEndScene3());
            break;
        case 2:
            startRoutine(dead->startEndScene2());
            break;
        default:
            startRoutine(dead->startEndScene());
            break;
    }
}

engine::Routine DayController::newDay() {
    daysCounter += 1;
    const int day = static_cast<int>(daysCounter);
    // Going from 5 to 6 with three pieces hung ends the game here; with all four, day 6 is played.
    // Day 7 ends it in either case.
    if (day == 7 || (day == 6 && !allPieces())) {
        lastDayGameOver();
        co_return;
    }
    // Past this line day is 2..6, so one of the cases below always sets fadeOf and the calls
    // through it are never made on a null pointer.
    if (day < 2 || day > 6) co_return;

    const int diff = setting(keys::DiffData);
    Obj captionText;
    engine::Routine (DayController::*fadeOf)(float, float, float) = nullptr;
    std::string bedClip;
    switch (day) {
        case 2:
            captionText = day2Text, fadeOf = &DayController::FadeText2, bedClip = "PlayerInBed2";
            break;
        case 3:
            captionText = day3Text, fadeOf = &DayController::FadeText3, bedClip = "PlayerInBed3";
            break;
        case 4:
            captionText = day4Text, fadeOf = &DayController::FadeText4, bedClip = "PlayerInBed2";
            break;
        case 5:
            // Day 5 is announced as the last one on Hard and Extreme, and elsewhere as long as a
            // piece is missing.
            if (diff != Hard && diff != Extreme && allPieces())
                captionText = day5Text, fadeOf = &DayController::FadeText5;
            else
                captionText = day5LastDayText, fadeOf = &DayController::FadeText5LD;
            bedClip = "PlayerInBed";
            break;
        default:
            captionText = day6Text, fadeOf = &DayController::FadeText6, bedClip = "PlayerInBed2";
            break;
    }

    // Speed 3 brings the caption in within about a third of a second. The later change to 1 makes
    // the fade-out last about a second, and FadeJoy runs at that speed too.
    fadeTextSpeed = 3;
    if (ClipHolder* voice = soundHolder.get()) voice->play();
    co_await engine::waitFor(startRoutine((this->*fadeOf)(0, 1, 0)));
    co_await engine::wait(2.0f);
    // The teddy is exchanged before the black screen starts to clear, on day 5 as well, where it
    // happens after the caption has gone.
    if (day != 5) co_await engine::waitFor(startRoutine(teddyReturn()));
    fadeTextSpeed = 1;
    if (BackgroundLoop* loop = soundHolder2.get()) loop->fadeUp = true;
    co_await engine::waitFor(startRoutine((this->*fadeOf)(1, 0, 0)));

    setActive(captionText, false);
    if (day == 3 && diff != Practice)
        if (auto* door = doorRoom2.get()) door->setTag("innerdoorLocked");
    if (day == 5) co_await engine::waitFor(startRoutine(teddyReturn()));

    Clips(animationHolder.get()).crossFade(bedClip);
    // EndOfDay::reset plays the clip of this name at a speed of -50. Where both work on the same
    // object, the next wake-up would run backwards without this line.
    Clips(animationHolder.get()).setSpeed("PlayerInBed", 1);
    setActive(kliverUrBedLjud, true);
    if (day == 4 || day == 6) {
        setActive(bloodscreenDay4, true);
        setActive(bloodOnBed, true);
    }
    fadeAlpha(blackScreenTexture, 0, 6.0f);
    co_await engine::wait(11.0f);

    setActive(playerInBed, false);
    setActive(Player, true);
    // The head-bob of the controller and of the footsteps follows the day.
    auto* controller = on<FirstPersonController>(Player);
    auto* steps = playerCam.get() ? playerCam.get()->gameObject().getComponent<Footsteps>() : nullptr;
    // The two day flags replace each other. From day 4 on neither branch runs, so day3 stays set
    // on both components.
    if (day == 2) {
        setActive(haveToLeaveText, true);
        if (controller) controller->day2 = true;
        if (steps) steps->day2 = true;
    } else if (day == 3) {
        if (controller) {
            controller->day2 = false;
            controller->day3 = true;
        }
        if (steps) {
            steps->day2 = false;
            steps->day3 = true;
        }
    }
    setActive(joystick, true);
    co_await engine::waitFor(startRoutine(FadeJoy(0, 0.5f, 0)));

    rearm();
    // On the other mornings the audio pause and the time scale stay as they are.
    if (day == 3 || day == 5) {
        if (auto* audio = world().system<engine::Audio>()) audio->setPaused(false);
        world().setTimeScale(1);
    }
    if (day == 4)
        if (auto* src = gameObject().getComponent<engine::AudioSource>()) src->playOneShot(SquidSound);
    // Day 6 requests no ad, which matches EndOfDay::EndDay showing none while daysCounter is 6.
    if (auto* hub = ads.get(); hub && day <= kLastPlainDay) hub->RequestInterstitial();
}

void DayController::describe(engine::ClassInfo<DayController>& c) {
    // Optional: what is found at start, what nothing reads, and the set pieces the house may lack.
    c.sceneKey("fadeBlackSpeed");
    FIELD(c, fadeTextSpeed);
    FIELD(c, blackScreenTexture);
    FIELD(c, bloodscreenImage).optional();
    FIELD(c, NotifUser);
    FIELD(c, bloodscreen).optional();
    FIELD(c, bloodOnBed);
    FIELD(c, bloodscreenDay4);
    FIELD(c, day1);
    FIELD(c, day1Text);
    FIELD(c, day2);
    FIELD(c, day2Text);
    FIELD(c, day3);
    FIELD(c, day3Text);
    FIELD(c, day4);
    FIELD(c, day4Text);
    FIELD(c, day5);
    FIELD(c, day5Text);
    FIELD(c, day5LastDay);
    FIELD(c, day5LastDayText);
    FIELD(c, day6);
    FIELD(c, day6Text);
    // These are the names that the first morning and the bedClip choices in newDay cross-fade to;
    // a new bed clip belongs in this list as well.
    FIELD(c, animationHolder).plays({"PlayerInBed", "PlayerInBed2", "PlayerInBed3"});
    FIELD(c, playerInBed);
    FIELD(c, Player);
    FIELD(c, playerCam);
    FIELD(c, clipPlaneHolder);
    // The class has no member of this name, so only the key is listed.
    c.sceneKey("playerHead");
    FIELD(c, joystick);
    FIELD(c, joystickTexture);
    FIELD(c, joystickRingTexture);
    FIELD(c, crouchButton);
    FIELD(c, optionButton);
    FIELD(c, allBedButtons);
    FIELD(c, mittPrick);
    FIELD(c, Hexla);
    FIELD(c, HexlaEye);
    FIELD(c, HexlaEyeColor);
    FIELD(c, daysCounter);
    c.sceneKey("doorRoom1");
    FIELD(c, doorRoom2);
    FIELD(c, doorklocka1).optional();
    FIELD(c, doorklocka2).optional();
    FIELD(c, gameController);
    FIELD(c, soundHolder);
    FIELD(c, soundHolder2);
    FIELD(c, musicHolder);
    FIELD(c, musicHolderNightmare);
    FIELD(c, kliverUrBedLjud);
    FIELD(c, haveToLeaveText);
    FIELD(c, KnarrandeGolv);
    FIELD(c, KnarrandeGolvExtreme);
    FIELD(c, adsPauseContinueButton).optional();
    FIELD(c, savedValue).optional();
    FIELD(c, RandomNR);
    FIELD(c, OP1);
    FIELD(c, OP1_2);
    FIELD(c, OP1_3);
    FIELD(c, OP1_4);
    FIELD(c, OP1_5);
    FIELD(c, OP1_6);
    FIELD(c, OP1_7);
    FIELD(c, OP1_8);
    FIELD(c, OP2);
    FIELD(c, OP2_2);
    FIELD(c, OP2_3);
    FIELD(c, OP2_4);
    FIELD(c, OP2_5);
    FIELD(c, OP2_6);
    FIELD(c, OP3);
    FIELD(c, OP3_2);
    FIELD(c, OP3_3);
    FIELD(c, OP3_4);
    FIELD(c, OP3_5);
    FIELD(c, OP3_6);
    FIELD(c, OP4);
    FIELD(c, OP4_2);
    FIELD(c, OP4_3);
    FIELD(c, OP4_4);
    FIELD(c, OP4_5);
    FIELD(c, OP4_6);
    FIELD(c, OP4_7);
    FIELD(c, OP5);
    FIELD(c, OP5_2);
    FIELD(c, OP5_3);
    FIELD(c, OP5_4);
    FIELD(c, OP5_5);
    FIELD(c, OP5_6);
    FIELD(c, OP5_7);
    FIELD(c, RandomNRTavelbitar);
    FIELD(c, tavla);
    FIELD(c, tavelbitar).optional();
    FIELD(c, tavelbit1);
    FIELD(c, tavelbit2);
    FIELD(c, tavelbit3);
    FIELD(c, tavelbit4);
    FIELD(c, allaTavelbitarOnPlace);
    FIELD(c, playerGetExtraDay);
    FIELD(c, tavelBitPlace1);
    FIELD(c, tavelBitPlace2);
    FIELD(c, tavelBitPlace3);
    FIELD(c, Teddy);
    FIELD(c, TeddyPos);
    FIELD(c, oriskaAppeard);
    FIELD(c, oriskaMomAppeard);
    FIELD(c, HexlaMessage);
    FIELD(c, allTexts).optional();
    FIELD(c, bloodHanging);
    FIELD(c, rats);
    FIELD(c, AdsTimer);
    FIELD(c, SquidSound);
    METHOD(c, newDay);
    // setUpAndFirstMorning passes this name as a string to invokeRepeating, so a rename has to
    // change both places.
    METHOD(c, practiseAdTimer);
}

}  // namespace game

/*
 * Drives the sound components in small worlds and checks what reaches the recording mixer: which
 * clip starts, how often, where, and whether anything is cut off. Each test passes its objects to
 * a shared world fixture, which registers the clips, loads the scene and runs one step. Operations
 * are then called through a typed pointer or by name, and touches are handed straight to the
 * trigger handler. Time is stepped only where a sound depends on it, as with the wind's fade and
 * the generator's delayed loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/media_fixture.h"
#include "game/sounds/ClipHolder.h"
#include "game/sounds/FallWindSound.h"
#include "game/sounds/GeneratorSound.h"
#include "game/sounds/SoundEffects.h"
#include "game/sounds/TouchSound.h"

using game_test::recorder;
using game_test::started;
using Kind = engine::RecordingMixer::Kind;

namespace {

// Each operation of the shared holder and the clip it plays (field name = clip name here).
const std::vector<std::pair<const char*, const char*>> kOps = {
    {"CoffinUt", "OutCoffin"},
    {"tavelbitPlace", "placeTavelbit"},
    {"fromBed", "bedUpp"},
    {"loadedPickup", "pickUpLoaded"},
    {"CrossbowLoad", "crossbowLoad"},
    {"standUp", "stand"},
    {"manakinLook", "manakin"},
    {"playerFallFloor", "fallFloor"},
    {"clickRemote", "remoteSound"},
    {"GunShoot", "gunShot"},
    {"playerGetHit", "playerHit"},
    {"CoffinIn", "inCoffin"},
    {"CrossbowShoot", "crossbowShoot"},
    {"emptyShotgun", "shotgunEmpty"},
    {"CarOut", "outCar"},
    {"underBed", "bedNer"},
    {"CarIn", "inCar"},
    {"hukarSig", "hukaSig"},
    {"playerCaught", "PCaught"},
    {"playerLandSound", "landSound"},
    {"playerLandBRSound", "landBRSound"},
    {"openExitDoor", "exitDoorOpen"},
    {"loadShotgun", "shotgunLoad"},
};

// A loaded world with the clips these tests name. The clips are registered before the scene is
// loaded, since the scene's components refer to them by name.
struct HolderWorld : testing_support::TestWorld {
    // Takes the scene's objects as comma-separated JSON without the surrounding brackets, which
    // are added here. Load errors are reported with EXPECT because a gtest ASSERT returns from its
    // function and cannot be used in a constructor.
    explicit HolderWorld(const std::string& objects) {
        game_test::addSounds(*this, {"OutCoffin", "placeTavelbit", "bedUpp",        "pickUpLoaded", "crossbowLoad",
                                     "stand",     "manakin",       "fallFloor",     "remoteSound",  "gunShot",
                                     "playerHit", "inCoffin",      "crossbowShoot", "shotgunEmpty", "outCar",
                                     "bedNer",    "inCar",         "hukaSig",       "PCaught",      "PCaughtNightmare",
                                     "landSound", "landBRSound",   "exitDoorOpen",  "shotgunLoad",  "wind",
                                     "ice",       "gen",           "genLoop",       "thud"},
                             2.0f);
        auto errors = load(R"({"objects": [)" + objects + "]}");
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
        // One step before the test body, so that the components have been through a frame when
        // their operations are called.
        step();
    }
};

// Builds the holder's JSON from the table, so a new row there also fills its field here: the first
// row adds "OutCoffin": "OutCoffin". The nightmare clip is appended by hand because no row of the
// table names it. The position is the one the test expects the voices to have.
std::string allClipsOfSoundEffects() {
    std::string s = R"({"name": "SoundEffects", "position": [3, 1, -2], "components": [{"type": "soundEffects")";
    for (auto& [op, clip] : kOps) s += std::string(", \"") + clip + "\": \"" + clip + "\"";
    s += R"(, "PCaughtNightmare": "PCaughtNightmare"}]})";
    return s;
}

}  // namespace

TEST(SoundEffects, EachOperationPlaysItsClipAtTheHolderAndCallsOverlap) {
    HolderWorld w(allClipsOfSoundEffects());
    auto* holder = w.find("SoundEffects")->getComponent<game::SoundEffects>();
    for (auto& [op, clip] : kOps) {
        SCOPED_TRACE(op);
        // Cleared for each operation, so the counts below cover its two calls alone.
        recorder(w).clear();
        ASSERT_TRUE(holder->call(op));
        // Called again with no step in between: a holder that reused one voice would show a stop
        // or a single start.
        ASSERT_TRUE(holder->call(op));
        w.step();
        // Two free-standing voices at the holder's position, neither cut short by the other.
        auto starts = recorder(w).of(Kind::Start, clip);
        ASSERT_EQ(starts.size(), 2u);
        for (auto& e : starts) EXPECT_EQ(e.position, engine::Vec3(3, 1, -2));
        EXPECT_EQ(recorder(w).count(Kind::Stop), 0u);
        // Counts starts of all clips, so an operation that also played a second clip would fail
        // here.
        EXPECT_EQ(started(w), 2u);
    }
    recorder(w).clear();
    // Tested apart from the table because it starts two clips in one call, where a row pairs an
    // operation with one.
    holder->playerCaughtNightmare();
    EXPECT_EQ(started(w, "PCaught"), 1u);
    EXPECT_EQ(started(w, "PCaughtNightmare"), 1u);
    // Switching the holder off does not stop what it started.
    w.find("SoundEffects")->setActive(false);
    w.step();
    EXPECT_EQ(recorder(w).count(Kind::Stop), 0u);
}

// The holder is given no clip fields at all. Each operation must then return quietly without
// starting a voice, so a scene may leave out clips it doesn't need.
TEST(SoundEffects, AnEmptyClipPlaysNothing) {
    HolderWorld w(R"({"name": "SoundEffects", "components": [{"type": "soundEffects"}]})");
    auto* holder = w.find("SoundEffects")->getComponent<game::SoundEffects>();
    for (auto& [op, clip] : kOps) holder->call(op);
    holder->playerCaughtNightmare();
    w.step();
    EXPECT_EQ(started(w), 0u);
}

TEST(ClipHolder, EachConfigurationPlaysItsWay) {
    // Three ways to play: a voice placed at the object, the source's own clip replaced, and a
    // one-shot over the source. "Bed" has no AudioSource, so its sound cannot depend on one. The
    // other two sources begin with "stand", which makes a replaced clip and an untouched one easy
    // to tell apart.
    HolderWorld w(R"(
      {"name": "Bed", "position": [1, 0, 1], "components": [{"type": "soundEffectsBeds", "PCaught": "PCaught"}]},
      {"name": "Voice", "components": [{"type": "AudioSource", "clip": "stand"},
                                        {"type": "SoundEffectsPlayerInBed", "startText": "bedUpp"}]},
      {"name": "Ice", "components": [{"type": "AudioSource", "clip": "stand"},
                                      {"type": "deactivateIceBreakSound", "iceBreak": "ice"}]})");
    w.find("Bed")->getComponent("soundEffectsBeds")->call("playerCaught");
    auto bed = recorder(w).of(Kind::Start, "PCaught");
    ASSERT_EQ(bed.size(), 1u);
    EXPECT_EQ(bed[0].position, engine::Vec3(1, 0, 1));

    // Set and started: it becomes the source's clip.
    auto* voice = w.find("Voice")->getComponent<engine::AudioSource>();
    w.find("Voice")->getComponent("SoundEffectsPlayerInBed")->call("startTextSound");
    EXPECT_EQ(voice->clip.name, "bedUpp");
    EXPECT_TRUE(voice->isPlaying());

    // A one-shot leaves the source's clip alone.
    auto* ice = w.find("Ice")->getComponent<engine::AudioSource>();
    w.find("Ice")->getComponent("deactivateIceBreakSound")->call("playIceBreak");
    EXPECT_EQ(ice->clip.name, "stand");
    EXPECT_EQ(started(w, "ice"), 1u);
}

TEST(FallWindSound, WindRisesWhileFallingAndFadesAfterLanding) {
    HolderWorld w(R"({"name": "Wind", "components": [{"type": "AudioSource", "loop": true},
                                                      {"type": "playerFallingSound", "fallWindSound": "wind"}]})");
    auto* wind = w.find("Wind")->getComponent<game::FallWindSound>();
    auto* src = w.find("Wind")->getComponent<engine::AudioSource>();
    // The rise starts from the source's current volume, so it is set to 0 to make the level after
    // 0.25 s predictable.
    src->setVolume(0);
    wind->playerFalling();
    wind->playerFalling();  // a fall already sounding is not restarted
    EXPECT_EQ(started(w, "wind"), 1u);
    w.stepSeconds(0.25f);
    // Kept as measured, because the fade is checked against this level rather than against full
    // volume.
    float reached = src->volume();
    EXPECT_NEAR(reached, 0.55f, 0.05f);
    wind->playerFallingNot();
    // Fades out from where it got to, and keeps running at 0.
    w.stepSeconds(0.1f);
    EXPECT_NEAR(src->volume(), reached - 0.2f, 0.05f);
    // The fade loses about 0.2 in 0.1 s, so the roughly 0.35 left is gone well within this half
    // second; the volume must then stay at 0 and not go below.
    w.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(src->volume(), 0);
    EXPECT_TRUE(src->isPlaying());
    // A new fall starts the clip from its beginning and rises to exactly 1.
    wind->playerFalling();
    // The source was still running silently, so being audible or not cannot decide whether a fall
    // is new: this one must start the clip again, unlike the repeated call earlier.
    EXPECT_EQ(started(w, "wind"), 2u);
    EXPECT_LT(src->time(), 0.05f);
    w.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(src->volume(), 1);
    // The flag must be down once the rise is complete, with nothing left over from the fade before
    // it.
    EXPECT_FALSE(wind->fadingSound);
}

TEST(GeneratorSound, StartSoundNowAndTheLoopTwoSecondsLater) {
    HolderWorld w(R"({"name": "Generator", "components": [{"type": "AudioSource", "clip": "genLoop", "loop": true},
                                                           {"type": "generatorSound", "generatorStart": "gen"}]})");
    w.find("Generator")->getComponent<game::GeneratorSound>()->startGen();
    EXPECT_EQ(started(w, "gen"), 1u);
    // 1.9 s and then 2.1 s after the start: the two checks close in on the two-second delay from
    // both sides.
    w.stepSeconds(1.9f);
    EXPECT_EQ(started(w, "genLoop"), 0u);
    w.stepSeconds(0.2f);
    EXPECT_EQ(started(w, "genLoop"), 1u);
}

TEST(TouchSound, SoundsOnEveryTouchOfItsTagOnly) {
    HolderWorld w(R"(
      {"name": "Vase", "components": [{"type": "AudioSource"}, {"type": "onlySound", "ObjectLjud": "thud"}]},
      {"name": "Box", "components": [{"type": "AudioSource"}, {"type": "boxFall", "boxLjud": "thud"}]})");
    // The colliders serve only as arguments for the handler calls below. The world is not stepped
    // after they are made, so physics adds no touches of its own to the counts.
    engine::GameObject* floor = w.world->createObject("FloorPiece");
    floor->setTag("golv");
    auto* floorCollider = floor->addComponent<engine::BoxCollider>();
    engine::GameObject* ground = w.world->createObject("Ground");
    ground->setTag("Terrain");
    auto* groundCollider = ground->addComponent<engine::BoxCollider>();

    // The lookup by scene name gives a base pointer and the cast is unchecked, so both names must
    // stay registered to TouchSound or a class derived from it.
    auto* vase = static_cast<game::TouchSound*>(w.find("Vase")->getComponent("onlySound"));
    auto* box = static_cast<game::TouchSound*>(w.find("Box")->getComponent("boxFall"));
    for (int bounce = 0; bounce < 3; ++bounce) vase->onTriggerEnter(*floorCollider);
    vase->onTriggerEnter(*groundCollider);
    // Three floor touches give three starts, so there is no once-only guard, and the terrain touch
    // adds none.
    EXPECT_EQ(started(w, "thud"), 3u);
    box->onTriggerEnter(*floorCollider);
    box->onTriggerEnter(*groundCollider);
    // The count runs on from 3: of the box's two touches exactly one sounds.
    EXPECT_EQ(started(w, "thud"), 4u);
}

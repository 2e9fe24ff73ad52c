// Hexla's bear traps in a small room: how long a trap lies, what springs it, the catch of the
// player's leg and what it does to the player, the HUD and Hexla, the release by the ray and the
// button, and the living trap of the nightmare. The zones are told of the colliders a physics
// step would report; one test walks the player into a trap through the physics.

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/services/settings.h"
#include "game/items/BearTrapReleaseButton.h"
#include "game/items/BearTrapReleaseRay.h"
#include "game/player/CrouchButton.h"
#include "tests/game/items/traps_fixture.h"
#include "tests/support/fields.h"

using namespace traps_test;
using namespace testing_support;

namespace {

constexpr const char* kNewest = "TempNavObjects(Clone)";
constexpr const char* kOld = "TempNavObjects(Clone)Old";

bool alerted(const game::EnemyAIHexla& h) {
    return field<bool>(h, "hexlaHearObject") && !field<bool>(h, "startTimerSearch") &&
           !field<bool>(h, "HexlaSearching") && field<float>(h, "timerSearch") == 0;
}

void searching(game::EnemyAIHexla& h) {
    setField(h, "hexlaHearObject", false);
    setField(h, "startTimerSearch", true);
    setField(h, "HexlaSearching", true);
    setField(h, "timerSearch", 5);
}

// Lives: untouched, sprung by an item, sprung by a shot. Each is gone after its time, not before.
TEST(BearTrap, LiesItsTimeUntouchedOrSprungByAnItemOrAShot) {
    struct Row {
        const char* how;
        float life;
    } rows[] = {{"untouched", 120}, {"item", 20}, {"shot", 10}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        Room r;
        game::BearTrap* trap = r.dropTrap({2, 0, 0});
        ASSERT_NE(trap, nullptr);
        r.step();
        engine::Ref<GameObject> obj(&trap->gameObject());
        if (std::string(row.how) == "item") trap->onTriggerEnter(r.tagged("hammer"));
        if (std::string(row.how) == "shot") trap->beartrapShot = true;
        r.stepSeconds(row.life - 0.2f);
        EXPECT_TRUE(obj.get()) << "still there just before its time";
        r.stepSeconds(0.4f);
        EXPECT_FALSE(obj.get()) << "gone after it";
    }
}

// Every loose item springs a lying trap: the snap (its clip, its sound, kinematic now), the noise
// alert without the safety clock, the marker swapped and kept; a second item does nothing.
TEST(BearTrap, AnItemFallingInSpringsItOnceWithTheNoise) {
    Room r;
    for (const char* item : {"vas", "hammer", "screwdriver", "plankawalk", "gascan", "freezetrap", "sparkplug"}) {
        SCOPED_TRACE(item);
        game::BearTrap* trap = r.dropTrap({2, 0, 0});
        r.step();
        GameObject* previous = r.hexla->keepMarker(r.w().templates()[0], {9, 0, 9}, engine::Quat(1, 0, 0, 0));
        ASSERT_EQ(previous->name(), kNewest);
        searching(*r.hexla);
        setField(*r.hexla, "resetSafeTimer", true);
        size_t snaps = r.sounds("snap");

        trap->onTriggerEnter(r.tagged(item));
        EXPECT_TRUE(trap->beartrapOn);
        EXPECT_FLOAT_EQ(trap->timer, 20);
        EXPECT_TRUE(trap->gameObject().getComponent<engine::RigidBody>()->isKinematic());
        EXPECT_TRUE(trap->gameObject().getComponent<engine::Animation>()->isPlaying("Beartrap_d1"));
        EXPECT_EQ(r.sounds("snap"), snaps + 1);
        EXPECT_TRUE(alerted(*r.hexla));
        EXPECT_TRUE(field<bool>(*r.hexla, "resetSafeTimer")) << "her safety clock is left alone";
        EXPECT_EQ(previous->name(), kOld) << "the older marker is renamed and kept";
        ASSERT_NE(r.find(kNewest), nullptr);
        EXPECT_EQ(r.find(kNewest)->transform().position(), trap->transform().position());

        trap->onTriggerEnter(r.tagged("hammer"));
        trap->onTriggerEnter(r.playerCollider());
        EXPECT_EQ(r.sounds("snap"), snaps + 1) << "a sprung trap springs no more";
        EXPECT_FLOAT_EQ(r.fps->forwardSpeed, 5) << "nor catches";
        r.w().destroy(&trap->gameObject());
        r.w().destroy(previous);
        if (GameObject* o = r.find(kNewest)) r.w().destroy(o);
        r.step();
    }
    // Something that is no loose item leaves it lying.
    game::BearTrap* trap = r.dropTrap({2, 0, 0});
    r.step();
    for (const char* other : {"Untagged", "hexla", "beartrap", "teddy"}) trap->onTriggerEnter(r.tagged(other));
    EXPECT_FALSE(trap->beartrapOn);
}

// The catch: the leg held, the view low, the controls gone, the stuck overlay, the trap tagged for
// the end of the day and lying for good; Hexla alerted, her long sight only while she is up and
// her eye looks.
TEST(BearTrap, TheCatchHoldsThePlayerAndGivesHerTheLongSightUnlessSheIsDown) {
    struct Row {
        const char* state;
        bool farSight;
    } rows[] = {{"up", true},           {"hitByArrow", false}, {"hitByGun", false}, {"hitByCar", false},
                {"bastuKilled", false}, {"freeze", false},     {"eye off", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        Room r;
        std::string s = row.state;
        game::EnemyAIHexla& h = *r.hexla;
        putHexlaIn(r, s);
        auto* crouch = r.path("HUD/CrouchButtonParent/PlayerHukarSigButton")->getComponent<game::CrouchButton>();
        crouch->PlayerHukarSig = true;
        searching(h);
        game::BearTrap* trap = r.dropTrap({3, 0, 0});
        r.step();
        engine::Ref<GameObject> obj(&trap->gameObject());
        float before = r.oddSeeRange();

        trap->onTriggerEnter(r.playerCollider());
        EXPECT_TRUE(trap->beartrapOn && trap->playerStuck);
        EXPECT_EQ(r.fps->forwardSpeed + r.fps->backwardSpeed + r.fps->sidestepSpeed, 0);
        EXPECT_FLOAT_EQ(r.body->height, game::BearTrap::kCaughtHeight);
        EXPECT_EQ(r.path("Player/CameraShakeAnim")->transform().localPosition(), Vec3(0, 0.786f, 0));
        EXPECT_FALSE(crouch->PlayerHukarSig);
        for (const char* hidden : {"HUD/moveJoystick", "HUD/CrouchButtonParent", "HUD/AllBedButtons"})
            EXPECT_FALSE(r.shown(hidden)) << hidden;
        EXPECT_TRUE(r.shown("HUD/BloodStuck")) << "the stuck overlay";
        EXPECT_EQ(trap->gameObject().tag(), game::BearTrap::kHoldingTag);
        EXPECT_TRUE(alerted(h));
        EXPECT_NE(r.find(kNewest), nullptr) << "the marker at the trap";
        EXPECT_FLOAT_EQ(r.seeRange(), row.farSight ? 200.0f : before);

        if (s == "up") {
            r.stepSeconds(125);
            EXPECT_TRUE(obj.get()) << "a trap holding the player outlives its 120 s";
        }
    }
}

// A player in a hole sets it off without being caught: the snap now and again in the next frame,
// and 10 s to lie. While the trap's game-over scene runs, touching it only sounds the snap.
TEST(BearTrap, APlayerInAHoleOrInTheGameOverSceneIsNotCaught) {
    {
        Room r;
        game::BearTrap* trap = r.dropTrap({3, 0, 0});
        r.step();
        setField(*r.hexla, "playerInHole", true);
        trap->onTriggerEnter(r.playerCollider());
        EXPECT_EQ(r.sounds("snap"), 1u);
        EXPECT_FALSE(trap->playerStuck);
        r.step();
        EXPECT_EQ(r.sounds("snap"), 2u) << "sprung in the next frame, with its snap";
        EXPECT_TRUE(trap->beartrapOn);
        EXPECT_NEAR(trap->timer, 10, 0.05f);
        EXPECT_FLOAT_EQ(r.fps->forwardSpeed, 5);
        EXPECT_TRUE(r.shown("HUD/moveJoystick"));
    }
    {
        Room r;
        r.path("GameOverScene4")->setActive(true);
        game::BearTrap* trap = r.dropTrap({3, 0, 0});
        r.step();
        trap->onTriggerEnter(r.playerCollider());
        EXPECT_EQ(r.sounds("snap"), 1u);
        EXPECT_FALSE(trap->beartrapOn);
        EXPECT_FLOAT_EQ(r.fps->forwardSpeed, 5);
        EXPECT_FALSE(field<bool>(*r.hexla, "hexlaHearObject"));
    }
}

// Landing on the floor thumps, whatever else the trap does; the landing of a trap Hexla drops,
// through the physics: it falls onto the floor and lies there, not sprung.
TEST(BearTrap, ItThumpsOnTheFloorItLandsOn) {
    Room r;
    game::BearTrap* trap = r.dropTrap({3, 0.05f, 3});
    r.stepSeconds(0.5f);
    EXPECT_EQ(r.sounds("thump"), 1u);
    EXPECT_FALSE(trap->beartrapOn);
    EXPECT_NEAR(trap->transform().position().y, 0, 0.02f);
}

// A trap dropped where the player stands catches the leg at its first physics step, with every
// piece of the player in hand: the trap finds them as it starts, not only in its frames.
TEST(BearTrap, ATrapDroppedOnThePlayerCatchesAtItsFirstStepWhole) {
    Room r;
    r.stepSeconds(0.3f);
    game::BearTrap* trap = r.dropTrap(r.find("Player")->transform().position());
    r.w().step(0.02f);  // starts, then one physics step, before any frame of the trap
    EXPECT_TRUE(trap->playerStuck);
    EXPECT_EQ(r.fps->forwardSpeed, 0);
    EXPECT_FLOAT_EQ(r.body->height, game::BearTrap::kCaughtHeight);
    EXPECT_FALSE(r.shown("HUD/moveJoystick"));
}

struct Caught : ::testing::Test {
    Room r;
    game::BearTrap* trap = nullptr;
    engine::Ref<GameObject> obj;
    game::BearTrapReleaseButton* button = nullptr;
    game::BearTrapReleaseRay* ray = nullptr;
    engine::Image* bar = nullptr;
    void SetUp() override {
        trap = r.dropTrap({0, 0, 0.9f});
        r.step();
        obj = &trap->gameObject();
        trap->onTriggerEnter(r.playerCollider());
        button = r.path("HUD/TrapButton")->getComponent<game::BearTrapReleaseButton>();
        ray = r.path("Player/CameraShakeAnim/Main Camera/TrapRay")->getComponent<game::BearTrapReleaseRay>();
        bar = r.path("HUD/TrapBar/Fill")->getComponent<engine::Image>();
        look(true);
    }
    // The view down at the trap, or down at the floor beside it.
    void look(bool atTrap) {
        engine::Transform& view = r.path("Player/CameraShakeAnim/Main Camera/TrapRay")->transform();
        Vec3 from = view.position();
        Vec3 to = atTrap ? Vec3(0, 0.03f, 0.9f) : Vec3(0, 0, -1.2f);
        view.setRotation(engine::lookRotation(glm::normalize(to - from)));
        r.step();
    }
    bool buttonShown() { return r.path("HUD/TrapButton")->getComponent<engine::Image>()->enabled(); }
};

// In view, the button shows; held, the bar fills at a half a second and the trap opens at 2 s: it
// goes, the player may walk, crouch and hide again at full height, and the release sounds.
TEST_F(Caught, HoldingTheButtonForTwoSecondsOpensTheTrap) {
    EXPECT_TRUE(buttonShown());
    EXPECT_TRUE(button->seeTrap);
    button->onPointerDown();
    r.stepSeconds(1.0f);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.02f);
    r.stepSeconds(0.9f);
    EXPECT_TRUE(obj.get()) << "not yet at 1.9 s";
    r.stepSeconds(0.15f);
    EXPECT_FALSE(obj.get()) << "open at 2 s";
    EXPECT_FLOAT_EQ(r.fps->forwardSpeed, 5);
    EXPECT_FLOAT_EQ(r.fps->backwardSpeed, 4);
    EXPECT_FLOAT_EQ(r.fps->sidestepSpeed, 5);
    EXPECT_FLOAT_EQ(r.body->height, 2.76f);
    for (const char* back : {"HUD/moveJoystick", "HUD/CrouchButtonParent", "HUD/AllBedButtons"})
        EXPECT_TRUE(r.shown(back)) << back;
    EXPECT_FALSE(buttonShown());
    EXPECT_FALSE(button->seeTrap);
    EXPECT_EQ(r.sounds("release"), 1u);
    EXPECT_EQ(r.sounds("releaseNightmare"), 0u);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
}

// The nightmare has its own release sound, by the stored setting read at the release.
TEST_F(Caught, TheNightmareReleaseSoundsItsOwn) {
    r.w().settings().setInt("NightMareOnOff", 1);
    button->onPointerDown();
    r.stepSeconds(2.1f);
    EXPECT_FALSE(obj.get());
    EXPECT_EQ(r.sounds("releaseNightmare"), 1u);
    EXPECT_EQ(r.sounds("release"), 0u);
}

// Let go at 1 s the bar drains at 1 a second, empty half a second later; looking down at the floor
// empties it at once and takes the button away, and a press then fills nothing.
TEST_F(Caught, LetGoTheBarDrainsAndLookingAwayEmptiesIt) {
    button->onPointerDown();
    r.stepSeconds(1.0f);
    button->onPointerUp();
    r.stepSeconds(0.25f);
    EXPECT_NEAR(bar->fillAmount(), 0.25f, 0.03f);
    r.stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);

    button->onPointerDown();
    r.stepSeconds(0.5f);
    EXPECT_GT(bar->fillAmount(), 0.2f);
    look(false);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
    EXPECT_FALSE(buttonShown());
    EXPECT_FALSE(ray->destroyTrap);
    button->onPointerUp();
    button->onPointerDown();
    r.stepSeconds(3);
    EXPECT_TRUE(obj.get()) << "no trap in view: the button does nothing";
}

// The living trap of the nightmare wakes 2 s after it is dropped and stops living once it snaps.
TEST(OrganicBearTrap, ComesAliveAfterTwoSecondsAndStopsWhenItSnaps) {
    Room r;
    game::BearTrap* trap = r.dropTrap({2, 0, 0}, true);
    auto* anim = trap->gameObject().getComponent<engine::Animation>();
    r.stepSeconds(1.9f);
    EXPECT_FALSE(anim->isPlaying("BeartrapLive"));
    r.stepSeconds(0.2f);
    EXPECT_TRUE(anim->isPlaying("BeartrapLive"));
    trap->beartrapDestroyed();
    r.step();
    EXPECT_FALSE(anim->isPlaying("BeartrapLive"));
    EXPECT_TRUE(anim->isPlaying("Beartrap_d1"));
}

}  // namespace

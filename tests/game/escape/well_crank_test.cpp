// The well in the yard of the house as shipped: the crank handle fitted by the interaction ray,
// then the crank held through its button, as a finger holds it, until the bucket is up.

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "game/escape/WellCrank.h"
#include "game/escape/WellCrankCreak.h"
#include "tests/game/items/house_items.h"
#include "tests/support/fields.h"

using namespace items_test;

namespace {

constexpr const char* kCrankButton = "HUD/CrankButton";
constexpr int kFinger = 3;

struct Well : House {
    game::WellCrank* crank = nullptr;
    engine::GameObject* handle = nullptr;  // the crank on the well
    engine::GameObject* rope = nullptr;
    Well() : House(1, {"HUD/CrankButton", "Targets/WellCrank.playerVevar.noMoreVev"}) {
        crank = w().findPath("Targets/WellCrank")->getComponent<game::WellCrank>();
        handle = w().findPath("Targets/WellCrankInPlace");
        rope = w().findPath("Well/Rope");
        // The yard is reached through the garage or a window; the test starts beside the well
        // with the crank handle in hand.
        player()->transform().setPosition({-1.2f, 0.1f, -5.0f});
        testing_support::setField(*inventory(), "havebrunnsvev", true);
        step(2);
    }
    void fit() {
        ASSERT_TRUE(lookAt(*w().find("WellWinch"))) << failure;
        click("HUD/PickUpButton");
        ASSERT_TRUE(crank->vevInPlace);
        ASSERT_TRUE(shown("Targets/WellCrankInPlace"));
    }
    void hold(bool down) {
        if (down)
            w().input().pressObject(kFinger, kCrankButton);
        else
            w().input().releaseObject(kFinger);
    }
    int creaks() const {
        int n = 0;
        for (auto& e : trace)
            if (e["kind"] == "sound" && e["event"] == "start" && e["clip"] == "bookshelfMove") ++n;
        return n;
    }
};

TEST(WellCrank, HeldTheCrankTurnsAFullCircleIn36SecondsAndTheRopeWinds18Metres) {
    Well h;
    EXPECT_FALSE(h.shown(kCrankButton)) << "no crank without its handle";
    ASSERT_TRUE(h.lookAt(*h.handle)) << h.failure;
    h.step();
    EXPECT_FALSE(h.shown(kCrankButton));
    h.fit();
    ASSERT_TRUE(h.lookAt(*h.handle)) << h.failure;
    h.step();
    ASSERT_TRUE(h.shown(kCrankButton));
    engine::Vec3 ropeAt = h.rope->transform().position();
    engine::Quat turnedFrom = h.handle->transform().rotation();
    h.hold(true);
    h.step();     // the press lands
    h.step(216);  // 3.6 s
    EXPECT_NEAR(h.rope->transform().position().y - ropeAt.y, 1.8f, 0.03f) << "the rope winds up";
    float turned = glm::degrees(glm::angle(h.handle->transform().rotation() * glm::inverse(turnedFrom)));
    EXPECT_TRUE(turned < 2.0f || turned > 358.0f) << "a full circle, give or take a frame: " << turned;
    EXPECT_EQ(h.creaks(), 1) << "the creak starts once and loops";
    auto* creak = h.w().findPath("Well/CrankSound")->getComponent<engine::AudioSource>();
    EXPECT_TRUE(creak->isPlaying());

    // Let go: the crank stops where it is, and so does the creak.
    h.hold(false);
    h.step(2);
    engine::Vec3 stoppedAt = h.rope->transform().position();
    h.step(30);
    EXPECT_EQ(h.rope->transform().position(), stoppedAt);
    EXPECT_FALSE(creak->isPlaying());
    EXPECT_TRUE(h.shown(kCrankButton)) << "still looking at the crank";
}

TEST(WellCrank, LookingAwayLetsGoOfTheCrankAndAnotherTaggedObjectLeavesTheButton) {
    Well h;
    h.fit();
    ASSERT_TRUE(h.lookAt(*h.handle)) << h.failure;
    h.step();
    h.hold(true);
    h.step(30);
    ASSERT_TRUE(h.crank->playerHoldButton);
    // Something else that carries a tag in the view: the button stays, and nothing turns.
    h.handle->setTag("brunn");
    h.step();
    engine::Vec3 ropeAt = h.rope->transform().position();
    h.step(30);
    EXPECT_TRUE(h.shown(kCrankButton));
    EXPECT_TRUE(h.crank->playerHoldButton);
    EXPECT_EQ(h.rope->transform().position(), ropeAt) << "nothing turns";
    h.handle->setTag("brunnsvev");
    // Down at the gravel of the yard: the button goes and the hold is forgotten.
    ASSERT_TRUE(h.lookAtPoint(h.player()->transform().position() + engine::Vec3(0.6f, 0, 1.2f))) << h.failure;
    h.step();
    EXPECT_FALSE(h.shown(kCrankButton));
    EXPECT_FALSE(h.crank->playerHoldButton);
    EXPECT_FALSE(h.w().findPath("Well/CrankSound")->getComponent<game::WellCrankCreak>()->PlayerVevar);
}

TEST(WellCrank, TheBucketReachingTheTopEndsTheCrankingForGood) {
    Well h;
    h.fit();
    ASSERT_TRUE(h.lookAt(*h.handle)) << h.failure;
    h.step();
    h.hold(true);
    for (int i = 0; i < 60 * 15 && !h.crank->noMoreVev; ++i) h.step();
    ASSERT_TRUE(h.crank->noMoreVev) << "the bucket never reached the top";
    EXPECT_EQ(h.handle->tag(), "Untagged");
    EXPECT_FALSE(h.shown(kCrankButton));
    EXPECT_FALSE(h.crank->playerHoldButton);
    engine::Vec3 ropeAt = h.rope->transform().position();
    h.step(60);
    EXPECT_EQ(h.rope->transform().position(), ropeAt);
    EXPECT_GT(h.w().findPath("Well/Rope/Bucket")->transform().position().y, 0.0f) << "the bucket is up";
    h.hold(false);
    // Looked at again, it offers nothing more.
    ASSERT_TRUE(h.lookAt(*h.handle)) << h.failure;
    h.step(5);
    EXPECT_FALSE(h.shown(kCrankButton));
}

}  // namespace

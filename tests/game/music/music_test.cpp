// The music and ambience faders.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/services/settings.h"
#include "game/music/BackgroundLoop.h"
#include "game/music/FadeHuntMusic.h"
#include "game/music/FadeNightSound.h"
#include "game/music/ForestSoundZone.h"
#include "game/music/HouseMusic.h"
#include "game/music/MusicSwitch.h"
#include "game/music/NightmareHuntMusic.h"
#include "tests/game/hexla/hexla_fixture.h"

using namespace hexla_test;

namespace {

// One holder "M" with a looping source at `volume` and the component `type`.
struct Holder {
    // Owns the world, so o and src are valid as long as the Holder lives. Two Holders in one test
    // are separate worlds with separate clocks.
    testing_support::TestWorld t;
    GameObject* o = nullptr;
    engine::AudioSource* src = nullptr;
    // The volume is set after loading and before any step, so the fader's first update already
    // sees it. No step is run here, unlike in the weapons' fixture: the first one belongs to the
    // test.
    Holder(const std::string& type, float volume, json fields = json::object(), json extra = json::array()) {
        registerFloor(t.registry);
        t.assets.put<engine::AudioClip>("loop", sound("loop", 5));
        json objects = json::array(
            {{{"name", "M"},
              {"components", {comp("AudioSource", {{"clip", "loop"}, {"loop", true}}), comp(type, fields)}}}});
        for (auto& e : extra) objects.push_back(e);
        auto errors = t.load(json{{"objects", objects}}.dump());
        for (auto& e : errors) ADD_FAILURE() << e;
        o = t.find("M");
        src = o->getComponent<engine::AudioSource>();
        src->setVolume(volume);
    }
    // Runs at 60 frames a second, so seconds(1.0f / 60) is a single frame.
    void seconds(float s) { t.stepSeconds(s, 1.0f / 60); }
};

}  // namespace

TEST(HuntMusic, RisesToExactlySevenTenthsAndFallsByCause) {
    Holder h("fadeUpDownHexlaHunt", 0);
    auto* f = h.o->getComponent<game::NightmareHuntMusic>();
    f->startFade = true;
    float peak = 0;
    // Watches the volume in each of the 240 frames, 4 s in all. A rise that overshot 0.7 and then
    // came back would escape a single check at the end.
    for (int i = 0; i < 240; ++i) {
        h.seconds(1.0f / 60);
        peak = std::max(peak, h.src->volume());
    }
    EXPECT_FLOAT_EQ(peak, 0.7f);
    EXPECT_TRUE(h.src->isPlaying());

    // silentBy is the time by which a fall from 0.7 must have reached 0, and 0.3 s earlier there
    // must still be sound. For "lost" that means about 0.1 a second, for "caught" and "dead" about
    // 0.05, and "smack" is over within 0.7 s.
    struct Case {
        const char* cause;
        float silentBy;
    } cases[] = {{"lost", 7.1f}, {"caught", 14.1f}, {"smack", 0.7f}, {"dead", 14.1f}};
    for (auto c : cases) {
        std::string cause = c.cause;
        // Losing her is the one cause given by clearing startFade; the other three raise their own
        // flag while startFade stays set. "smack" raises playerCaught as well, and the quick fall
        // has to win over the slow one.
        f->startFade = cause != "lost";
        f->playerCaught = cause == "caught" || cause == "smack";
        f->hexlaSmackPlayer = cause == "smack";
        f->hexlaDead = cause == "dead";
        // Puts every case at the same starting level, so the times can be compared.
        h.src->setVolume(0.7f);
        h.seconds(c.silentBy - 0.3f);
        EXPECT_GT(h.src->volume(), 0) << c.cause;
        h.seconds(0.3f);
        EXPECT_EQ(h.src->volume(), 0) << c.cause;
        // The fader lowers the cause's flags itself once the music is silent.
        EXPECT_FALSE(f->playerCaught || f->hexlaSmackPlayer || f->hexlaDead) << c.cause;
        // startFade left set through a knock-out starts the music again from its beginning.
        if (cause == "dead") {
            f->startFade = true;
            h.seconds(0.1f);
            EXPECT_TRUE(h.src->isPlaying());
        } else {
            EXPECT_FALSE(h.src->isPlaying()) << c.cause;
            f->startFade = true;
            // Four seconds bring the music back up for the next case, as the rise at the top of
            // the test showed.
            h.seconds(4);
        }
    }
}

// Sets momHunt on the hunt music only. That fader finds the house music through musicHolder and
// passes the hunt on to it as momHunting, which makes the two cross over.
TEST(HouseMusic, DucksForTheSecondHuntMusicAndComesBack) {
    Holder h(
        "fadeMusic", 0.3f, json{{"playMusic", true}},
        json::array({{{"name", "Hunt"},
                      {"components",
                       {comp("AudioSource", {{"clip", "loop"}}), comp("FadeHuntMusic", {{"musicHolder", "M"}})}}}}));
    auto* house = h.o->getComponent<game::HouseMusic>();
    auto* hunt = h.t.find("Hunt")->getComponent<game::FadeHuntMusic>();
    auto* huntSrc = h.t.find("Hunt")->getComponent<engine::AudioSource>();
    huntSrc->setVolume(0);
    h.seconds(0.1f);
    EXPECT_TRUE(h.src->isPlaying());
    hunt->momHunt = true;
    h.seconds(1.8f);
    EXPECT_TRUE(house->momHunting);
    EXPECT_FLOAT_EQ(huntSrc->volume(), 0.5f);
    EXPECT_EQ(h.src->volume(), 0);
    // The source is stopped a moment after its volume has reached 0, so the check waits another
    // 0.1 s.
    h.seconds(0.1f);
    EXPECT_FALSE(h.src->isPlaying());
    hunt->momHunt = false;
    // The house music is back at 0.3 within 1.7 s, while the hunt music gets a further 4 s to fade
    // out and stop.
    h.seconds(1.7f);
    EXPECT_FALSE(house->momHunting);
    EXPECT_TRUE(h.src->isPlaying());
    EXPECT_FLOAT_EQ(h.src->volume(), 0.3f);
    h.seconds(4);
    EXPECT_EQ(huntSrc->volume(), 0);
    EXPECT_FALSE(huntSrc->isPlaying());
}

TEST(Ambience, LoopFadesAndTheNightSound) {
    Holder a("backgroundSound", 0);
    auto* bg = a.o->getComponent<game::BackgroundLoop>();
    // The first frame settles the clash by dropping fadeDown; fadeUp stays until the level of 0.1
    // is reached.
    bg->fadeUp = bg->fadeDown = true;  // both in one frame: the loop fades in
    a.seconds(1.0f / 60);
    EXPECT_FALSE(bg->fadeDown);
    a.seconds(0.4f);
    EXPECT_FLOAT_EQ(a.src->volume(), 0.1f);
    EXPECT_FALSE(bg->fadeUp);
    a.src->setVolume(0.5f);
    bg->fadeUp = true;  // above its level it snaps down at once
    a.seconds(1.0f / 60);
    EXPECT_FLOAT_EQ(a.src->volume(), 0.1f);

    Holder n("FadeNightSound", 0);
    auto* night = n.o->getComponent<game::FadeNightSound>();
    // The night sound rises by itself, with no request. It reaches 0.4 between 7.9 s and 8.1 s,
    // which is about 0.05 a second.
    n.seconds(7.9f);
    EXPECT_LT(n.src->volume(), 0.4f);
    n.seconds(0.2f);
    EXPECT_FLOAT_EQ(n.src->volume(), 0.4f);
    night->fadeUp();
    night->fadeDown();  // the low request wins
    // On request it moves much faster: from 0.4 to 0.15 and back again, each within 0.7 s. Both
    // flags are cleared on arrival, so the losing request doesn't start a rise afterwards.
    n.seconds(0.7f);
    EXPECT_FLOAT_EQ(n.src->volume(), 0.15f);
    EXPECT_FALSE(night->soundHigh || night->soundLow);
    night->fadeUp();
    n.seconds(0.7f);
    EXPECT_FLOAT_EQ(n.src->volume(), 0.4f);
}

TEST(Ambience, MusicSwitchSharesTheStoredSetting) {
    // The stored value counts the other way round from what one might expect: 1 means the music is
    // off, 0 that it is on. With -1 nothing is stored, and a missing setting counts as on.
    for (int stored : {-1, 0, 1}) {
        Holder h("stopMusik", 0.3f);
        if (stored >= 0) h.t.world->settings().setInt("musikOnOff", stored);
        h.t.step();
        EXPECT_EQ(h.src->isPlaying(), stored != 1) << stored;
        auto* sw = h.o->getComponent<game::MusicSwitch>();
        // The switch writes the setting and acts on the source at once, with no step between the
        // call and the checks.
        sw->turnOff();
        EXPECT_EQ(h.t.world->settings().getInt("musikOnOff"), 1);
        EXPECT_FALSE(h.src->isPlaying());
        sw->turnOn();
        EXPECT_EQ(h.t.world->settings().getInt("musikOnOff"), 0);
        EXPECT_TRUE(h.src->isPlaying());
    }
}

TEST(Ambience, CricketsAndTheForest) {
    Holder c("fadecrickers", 0);
    // The crickets wait before they rise: nothing is heard at 6.9 s, and the volume is full by
    // 12.1 s.
    c.seconds(6.9f);
    EXPECT_EQ(c.src->volume(), 0);
    c.seconds(5.2f);
    EXPECT_FLOAT_EQ(c.src->volume(), 1);

    Holder f("triggerForestSound", 0, json{{"soundHolder", "Forest"}},
             json::array({{{"name", "Forest"}, {"active", false}},
                          {{"name", "Walker"}, {"tag", "Player"}, {"components", {comp("BoxCollider")}}}}));
    auto* zone = f.o->getComponent<game::ForestSoundZone>();
    auto* walker = f.t.find("Walker")->getComponent<engine::BoxCollider>();
    zone->onTriggerEnter(*walker);
    EXPECT_TRUE(f.t.path("Forest")->activeSelf());
    f.seconds(20);
    // Enters again 20 s after the first time. The forest must go quiet at 30 s all the same, so it
    // is off at 20 + 10.1 = 30.1 s; a restarted count would have kept it on until 50 s.
    zone->onTriggerEnter(*walker);
    f.seconds(10.1f);
    EXPECT_FALSE(f.t.path("Forest")->activeSelf());  // the first entry's 30 s ran out
}

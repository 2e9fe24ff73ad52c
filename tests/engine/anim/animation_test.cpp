/*
 * Drives Animation, Animator, the clip parser and ClipLibrary through a small in-memory world and
 * checks the resulting pose, weights, play state and event calls. JSON clips are parsed by
 * clipFrom, stored as assets under their names, and then referenced by name from a scene that Door
 * or the test itself loads. Control then alternates between calls on the component and stepped
 * frames: play state changes at the call, while the pose moves only when the world steps. The
 * library tests work on real files in a temporary folder instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/anim_module.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Receives clip events by name.
struct EventProbe : Component {
    // Counts calls of the clip event at 0.5 s, so a test can tell a mark that was passed once from
    // one passed twice or skipped.
    int halves = 0;
    // Starts at -1 so that an event that never arrived can be told from one that delivered its
    // argument, which is 7 in the test that uses it.
    int lastArg = -1;
    std::vector<float> clipTimes;
    void onHalf() { ++halves; }
    void withArg(int v) { lastArg = v; }
};

// Parses through the real parser, so a malformed test clip shows up as a test failure with the
// parser's message. EXPECT is used because ASSERT returns without a value and cannot stand in a
// function that returns one; after a failure the partly filled clip is still handed back.
std::shared_ptr<const AnimationClip> clipFrom(const nlohmann::json& j) {
    auto c = std::make_shared<AnimationClip>();
    std::string err;
    EXPECT_TRUE(parseAnimationClip(j, *c, err)) << err;
    return c;
}

// A door: "Leaf" turns from 0 to 90 degrees of yaw over one second, an event at 0.5 s.
nlohmann::json doorClip(const std::string& name, const std::string& wrap) {
    // A key is [time, x, y, z] with angles in degrees. The additional brace level around the track
    // and around the event makes them arrays holding one object; without it the JSON library would
    // build the object itself.
    return {{"name", name},
            {"length", 1.0},
            {"wrap", wrap},
            {"tracks", {{{"path", "Leaf"}, {"rotation", {{0, 0, 0, 0}, {1, 0, 90, 0}}}}}},
            {"events", {{{"time", 0.5}, {"method", "onHalf"}}}}};
}

// A pose held for the whole clip: yaw `yaw` on "Leaf".
nlohmann::json holdClip(const std::string& name, float yaw) {
    // Both keys carry the same yaw, so the pose does not depend on the clip's time and a blended
    // yaw shows nothing but the weights. With yaws 0 and 90, a reading of 30 means the second clip
    // weighs one third.
    return {{"name", name},
            {"length", 1.0},
            {"wrap", "loop"},
            {"tracks", {{{"path", "Leaf"}, {"rotation", {{0, 0, yaw, 0}, {1, 0, yaw, 0}}}}}}};
}

// Scene fixture: an object "Door" with an Animation and an EventProbe, and a child "Leaf" that the
// clips turn. The raw pointers refer to components and transforms living in the world of t, so
// they are good only as long as this Door exists and its objects are not destroyed.
struct Door {
    TestWorld t;
    Animation* anim = nullptr;
    EventProbe* probe = nullptr;
    Transform* leaf = nullptr;

    // Takes one JSON clip per argument and gives the Animation the names in the same order. The
    // steps depend on each other: the probe's class and the clips must be known before the scene
    // that names them is loaded, and the pointers can be fetched only after that.
    template <class... C>
    explicit Door(const C&... list) {
        std::vector<nlohmann::json> clips{list...};
        // The strings given here are what clip events are matched against, so a method left out of
        // this list cannot be reached by an event.
        t.registry.add<EventProbe>("EventProbe")
            .method("onHalf", &EventProbe::onHalf)
            .method("withArg", &EventProbe::withArg);
        nlohmann::json names = nlohmann::json::array();
        for (auto& c : clips) {
            auto clip = clipFrom(c);
            // The key is the name the parser read from the clip, the same string that goes into
            // the scene's clip list, so the two cannot drift apart.
            t.assets.put<AnimationClip>(clip->name, clip);
            names.push_back(clip->name);
        }
        nlohmann::json scene = {
            {"objects",
             {{{"name", "Door"},
               {"components", {{{"type", "Animation"}, {"clips", names}}, {{"type", "EventProbe"}}}},
               {"children", {{{"name", "Leaf"}}}}}}}};
        auto errors = t.load(scene.dump());
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        GameObject* door = t.find("Door");
        anim = door->getComponent<Animation>();
        probe = door->getComponent<EventProbe>();
        leaf = door->transform().find("Leaf");
    }
    // Folds the angle into -180 to 180 so that it can be compared near zero. A leaf a hair below
    // zero may read 359.99, which becomes -0.01 and still passes a check against 0 with a small
    // tolerance.
    float yaw() const {
        float y = leaf->localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
};

}  // namespace

// The expected yaw is 90 times the clip time after wrapping. At 1.25 s a loop is at 0.25, giving
// 22.5 degrees, while pingPong is on its way back at 0.75, giving 67.5; at 2.25 s pingPong is
// going forward again at 0.25. Once stops after its end with the leaf left at 90, and clampForever
// holds 90 but still counts as playing.
TEST(Animation, DoorClipTurnsTheLeafAndPlaysUntilItsEndPerWrapMode) {
    struct Case {
        const char* wrap;
        float seconds;
        float yaw;
        bool playing;
    };
    const Case cases[] = {
        {"once", 0.5f, 45, true},         {"once", 0.95f, 85.5f, true},     {"once", 1.05f, 90, false},
        {"loop", 1.25f, 22.5f, true},     {"pingPong", 1.25f, 67.5f, true}, {"pingPong", 2.25f, 22.5f, true},
        {"clampForever", 1.5f, 90, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wrap) + " after " + std::to_string(c.seconds));
        // A new world per case, so no time, weight or pose carries over from the case before.
        Door d(doorClip("InnerdoorOpen", c.wrap));
        ASSERT_TRUE(d.anim->play("InnerdoorOpen"));
        EXPECT_TRUE(d.anim->isPlaying("InnerdoorOpen"));  // from the call
        d.t.stepSeconds(c.seconds);
        EXPECT_NEAR(d.yaw(), c.yaw, 0.6f);
        EXPECT_EQ(d.anim->isPlaying("InnerdoorOpen"), c.playing);
        EXPECT_EQ(d.anim->isPlaying(), c.playing);
    }
}

// The two calls in the middle must change nothing: 0.5 s plus 0.25 s gives 0.75 of the clip, or
// 67.5 degrees. Had either of them restarted the clip, the leaf would be at 22.5.
TEST(Animation, PlayOrCrossFadeOfAPlayingClipContinuesIt) {
    Door d(doorClip("Open", "once"), holdClip("Shut", 0));
    std::vector<nlohmann::json> trace;
    // The sink is set before the first play because the start is traced from there, and a later
    // sink would miss the entry counted below.
    d.t.world->trace().setSink([&](const nlohmann::json& e) { trace.push_back(e); });
    ASSERT_TRUE(d.anim->play("Open"));
    d.t.stepSeconds(0.5f);
    EXPECT_TRUE(d.anim->play("Open"));
    d.anim->crossFade("Open");
    d.t.stepSeconds(0.25f);
    EXPECT_NEAR(d.yaw(), 67.5f, 0.6f);
    EXPECT_NEAR(d.anim->state("Open")->weight, 1.0f, 1e-6f);
    ASSERT_EQ(trace.size(), 1u);  // one start, no restarts
    EXPECT_EQ(trace[0]["kind"], "clip");
    EXPECT_EQ(trace[0]["object"], "Door");
    EXPECT_EQ(trace[0]["clip"], "Open");
    EXPECT_EQ(trace[0]["speed"], 1.0);
    // Playing another clip stops this one; the object keeps the pose until the new clip moves it.
    ASSERT_TRUE(d.anim->play("Shut"));
    EXPECT_FALSE(d.anim->isPlaying("Open"));
    EXPECT_NEAR(d.yaw(), 67.5f, 0.6f);
    // Only a step applies the new clip's pose, which is why the yaw was still 67.5 right after the
    // call and is 0 from here on.
    d.t.step();
    EXPECT_NEAR(d.yaw(), 0, 0.6f);
}

// A speed of -50 runs through the one-second clip almost at once: with frames of 1/60 s, three of
// them cover 2.5 s of clip time, enough to reach the start from any position. A once clip then
// stops there, while clampForever holds its first frame and stays playing.
TEST(Animation, NegativeSpeedLeavesTheFirstFramePose) {
    // -50 from wherever the clip was: stopped part-way, ended, or holding its last frame.
    struct Case {
        const char* name;
        const char* wrap;
        float before;  // seconds played at speed 1 first (0 = never played)
        bool stopFirst;
        bool playingAfter;
    };
    const Case cases[] = {
        {"never played", "once", 0, false, false},
        {"stopped part-way", "once", 0.6f, true, false},
        {"ended", "once", 1.5f, false, false},
        {"holding its last frame", "clampForever", 1.5f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Door d(doorClip("PlayerDie", c.wrap));
        // With 0 the clip is not touched at all before the speed is set, which is the case of a
        // first play that already runs backwards.
        if (c.before > 0) {
            d.anim->play("PlayerDie");
            d.t.stepSeconds(c.before);
            if (c.stopFirst) d.anim->stop("PlayerDie");
        }
        d.anim->setSpeed("PlayerDie", -50);
        ASSERT_TRUE(d.anim->play("PlayerDie"));
        d.t.step(3);
        EXPECT_NEAR(d.yaw(), 0, 0.01f);
        EXPECT_EQ(d.anim->isPlaying("PlayerDie"), c.playingAfter);
        EXPECT_EQ(d.anim->state("PlayerDie")->speed, -50);  // kept
    }
}

TEST(Animation, EventCallsItsMethodOncePerPass) {
    struct Case {
        const char* wrap;
        float speed;
        float seconds;
        float dt;
        int calls;
    };
    const Case cases[] = {
        {"once", 1, 2.0f, 1 / 60.f, 1},          // one pass, then stopped
        {"clampForever", 1, 3.0f, 1 / 60.f, 1},  // holding the end passes nothing
        {"once", -1, 2.0f, 1 / 60.f, 1},         // backwards from the end
        {"loop", 1, 3.2f, 1 / 60.f, 3},          // 0.5, 1.5, 2.5
        {"loop", 1, 3.2f, 0.3f, 3},              // long frames pass each mark once too
        {"loop", 4, 1.05f, 1 / 60.f, 4},         // four passes of a fast clip
        {"pingPong", 1, 2.2f, 1 / 60.f, 2},      // there (0.5) and back (1.5)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wrap) + " speed " + std::to_string(c.speed) + " dt " + std::to_string(c.dt));
        Door d(doorClip("Walk", c.wrap));
        // The speed is set before play because its sign decides where a fresh clip begins: at -1
        // it starts from the end and meets the mark after half a second.
        d.anim->setSpeed("Walk", c.speed);
        d.anim->play("Walk");
        d.t.stepSeconds(c.seconds, c.dt);
        EXPECT_EQ(d.probe->halves, c.calls);
    }
}

// Covers three kinds of event: one with an argument at time 0, one whose method no component has,
// and one named like a method of the Animation itself. The last must not stop the clip, so the
// clip has to be still playing at the end.
TEST(Animation, EventsReachEveryComponentWithTheMethodAndCarryTheirArgument) {
    nlohmann::json clip = {
        {"name", "Bob"},
        {"length", 0.5},
        {"wrap", "loop"},
        {"events", {{{"time", 0}, {"method", "withArg"}, {"arg", 7}}, {{"time", 0.25}, {"method", "missing"}}}}};
    clip["events"].push_back({{"time", 0.1}, {"method", "stop"}});  // for behaviours, not for the clip player
    Door d(clip, doorClip("Other", "once"));
    d.anim->play("Bob");
    d.t.stepSeconds(0.6f);
    EXPECT_EQ(d.probe->lastArg, 7);  // the event at the start fires on the first pass
    EXPECT_TRUE(d.anim->isPlaying("Bob"));
    // An event nobody receives is reported once, not every pass.
    int reports = 0;
    // The search includes the quotes around the method name, so only log lines that quote the name
    // are counted.
    for (auto& l : d.t.world->log().recent())
        if (l.find("\"missing\"") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

// An event handler may stop the player or deactivate its object while the player is still working
// through the clip. The later event must then not be sent, so halves stays 0 for both handlers.
TEST(Animation, EventThatStopsOrDeactivatesEndsThePassSafely) {
    // Both methods are called by a clip event, so they change the Animation from within its own
    // update. stopIt ends the clips and leaves the object active; hide switches off the whole
    // object, this component included.
    struct Stopper : Component {
        Ref<GameObject> target;
        void stopIt() {
            if (auto* a = gameObject().getComponent<Animation>()) a->stop();
        }
        void hide() { gameObject().setActive(false); }
    };
    for (const char* method : {"stopIt", "hide"}) {
        SCOPED_TRACE(method);
        nlohmann::json clip = {
            {"name", "Once"},
            {"length", 1.0},
            {"tracks", {{{"path", ""}, {"position", {{0, 0, 0, 0}, {1, 10, 0, 0}}}}}},
            {"events", {{{"time", 0.5}, {"method", method}}, {{"time", 0.6}, {"method", "onHalf"}}}}};
        Door d(clip);
        // Door has already loaded its scene by now, so the class is registered late and the
        // component added by name. The registration has to come first, as addComponent is given
        // nothing but that name.
        d.t.registry.add<Stopper>("Stopper").method("stopIt", &Stopper::stopIt).method("hide", &Stopper::hide);
        d.anim->gameObject().addComponent("Stopper");
        d.anim->play("Once");
        d.t.stepSeconds(1.0f, 0.55f);  // one frame passes both marks
        EXPECT_FALSE(d.anim->isPlaying());
        EXPECT_EQ(d.probe->halves, 0);
    }
}

// The fade is linear in time: after 0.1 s of 0.3 s the weights are 2/3 and 1/3, and the yaw is 0
// times 2/3 plus 90 times 1/3, or 30 degrees. Once the fade is over the old clip has weight 0 and
// no longer plays.
TEST(Animation, CrossFadeMovesTheWeightsAndBlendsThePose) {
    Door d(holdClip("Idle", 0), holdClip("Walk", 90));
    d.anim->play("Idle");
    d.t.step();
    d.anim->crossFade("Walk");  // 0.3 s
    EXPECT_TRUE(d.anim->isPlaying("Walk"));
    struct Check {
        float at;  // seconds since the cross-fade
        float idle, walk;
        bool idlePlaying;
        float yaw;
    };
    const Check checks[] = {
        {0.1f, 2 / 3.f, 1 / 3.f, true, 30}, {0.2f, 1 / 3.f, 2 / 3.f, true, 60}, {0.4f, 0, 1, false, 90}};
    float done = 0;
    for (const Check& c : checks) {
        SCOPED_TRACE(c.at);
        // The times in the table count from the cross-fade, so only the difference to the previous
        // check is stepped: 0.1, 0.1 and then 0.2 s.
        d.t.stepSeconds(c.at - done);
        done = c.at;
        EXPECT_NEAR(d.anim->state("Idle")->weight, c.idle, 0.02f);
        EXPECT_NEAR(d.anim->state("Walk")->weight, c.walk, 0.02f);
        EXPECT_EQ(d.anim->isPlaying("Idle"), c.idlePlaying);
        EXPECT_NEAR(d.yaw(), c.yaw, 2.0f);
    }
    // Fading into a stopped clip starts it from the beginning.
    EXPECT_FALSE(d.anim->isPlaying("Idle"));
    d.anim->crossFade("Idle", 0.5f);
    EXPECT_EQ(d.anim->state("Idle")->time, 0);
}

TEST(Animation, StopLeavesThePoseAndRewinds) {
    Door d(doorClip("Open", "once"));
    d.anim->play("Open");
    d.t.stepSeconds(0.5f);
    d.anim->stop("Open");
    d.t.stepSeconds(0.5f);
    EXPECT_NEAR(d.yaw(), 45, 0.6f);
    EXPECT_FALSE(d.anim->isPlaying("Open"));
    d.anim->play("Open");
    d.t.step();
    EXPECT_LT(d.yaw(), 5);  // from the start again
}

// Refused calls must leave nothing behind that takes effect later. A play on the inactive object
// returns false, and the clip does not start by itself when the object is activated again.
TEST(Animation, NothingHappensOnAnInactiveObjectForAMissingClipOrAtTimeScaleZero) {
    Door d(doorClip("Open", "once"));
    EXPECT_FALSE(d.anim->play("NoSuchClip"));
    EXPECT_FALSE(d.anim->isPlaying("NoSuchClip"));
    d.anim->crossFade("NoSuchClip");
    EXPECT_FALSE(d.anim->isPlaying());

    d.anim->gameObject().setActive(false);
    EXPECT_FALSE(d.anim->play("Open"));
    d.anim->gameObject().setActive(true);
    d.t.stepSeconds(0.5f);
    EXPECT_FALSE(d.anim->isPlaying("Open"));
    EXPECT_NEAR(d.yaw(), 0, 0.01f);

    d.anim->play("Open");
    // At time scale 0 the clip counts as playing but its time stands still, so two seconds of
    // frames move no pose and fire no event. Back at scale 1, 1.1 s are enough to run the whole
    // clip.
    d.t.world->setTimeScale(0);
    d.t.stepSeconds(2);
    EXPECT_NEAR(d.yaw(), 0, 0.01f);
    EXPECT_TRUE(d.anim->isPlaying("Open"));
    EXPECT_EQ(d.probe->halves, 0);
    d.t.world->setTimeScale(1);
    d.t.stepSeconds(1.1f);
    EXPECT_NEAR(d.yaw(), 90, 0.01f);

    // Deactivation stops the clips where they are.
    d.anim->play("Open");
    d.t.stepSeconds(0.25f);
    d.anim->gameObject().setActive(false);
    EXPECT_FALSE(d.anim->isPlaying());
}

// Checks that a rejected clip gives a message a scene author can act on. The expected texts are
// fragments, so the rest of the wording may change as long as the field or the rule is still
// named.
TEST(Animation, ClipDataErrorsNameTheClipAndTheField) {
    struct Case {
        nlohmann::json clip;
        const char* expect;
    };
    // Each entry breaks a single rule, so the message can come only from that rule. For example, a
    // key at time 2 in a clip of length 1 is outside the clip, and a position key of three numbers
    // lacks one of the four it needs.
    const Case cases[] = {
        {{{"length", 1}}, "needs a \"name\""},
        {{{"name", "A"}}, "clip \"A\": \"length\""},
        {{{"name", "A"}, {"length", -1}}, "above 0"},
        {{{"name", "A"}, {"length", 1}, {"wrap", "bounce"}}, "\"wrap\""},
        {{{"name", "A"}, {"length", 1}, {"tracks", {{{"path", "L"}, {"rotation", {{2, 0, 0, 0}}}}}}},
         "outside the clip"},
        {{{"name", "A"}, {"length", 1}, {"tracks", {{{"path", "L"}, {"position", {{0, 0, 0}}}}}}}, "[time, x, y, z]"},
        {{{"name", "A"}, {"length", 1}, {"tracks", {{{"path", "L"}, {"colour", {{0, 0, 0, 0}}}}}}},
         "unknown field \"colour\""},
        {{{"name", "A"}, {"length", 1}, {"events", {{{"time", 0.5}}}}}, "events[0]: \"method\""},
        {{{"name", "A"}, {"length", 1}, {"events", {{{"time", 0.5}, {"method", "m"}, {"arg", {1, 2}}}}}}, "\"arg\""},
    };
    for (const Case& c : cases) {
        AnimationClip out;
        std::string err;
        EXPECT_FALSE(parseAnimationClip(c.clip, out, err)) << c.clip.dump();
        EXPECT_NE(err.find(c.expect), std::string::npos) << err;
    }
}

// One bad file must not cost the others their clips. The folder holds a file with a list of clips,
// a file that is not JSON, and a file with a single clip whose length of 0 is refused.
TEST(Animation, ClipFolderKeepsTheGoodClipsAndReportsTheBadFiles) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("clips_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, closed at the end of the statement, so the file is completely
    // written before the library reads the folder.
    std::ofstream(dir / "doors.json")
        << nlohmann::json{{"clips", {doorClip("A", "once"), doorClip("B", "loop")}}}.dump();
    std::ofstream(dir / "broken.json") << "{ not json";
    std::ofstream(dir / "bad.json") << R"({"name": "C", "length": 0})";
    ClipLibrary lib(dir);
    std::string err;
    ASSERT_TRUE(lib.find("A", err));
    EXPECT_EQ(lib.find("B", err)->wrapMode, WrapMode::Loop);
    EXPECT_FALSE(lib.find("C", err));
    EXPECT_NE(err.find("no clip \"C\""), std::string::npos);
    // The reports are expected in the order of the file names, not in the order of writing:
    // broken.json was written before bad.json.
    ASSERT_EQ(lib.problems().size(), 2u);
    EXPECT_NE(lib.problems()[0].find("bad.json"), std::string::npos);
    EXPECT_NE(lib.problems()[1].find("broken.json"), std::string::npos);
    std::filesystem::remove_all(dir);

    // A scene naming a clip that does not exist is rejected with the field named.
    TestWorld t;
    auto errors = t.load(R"({"objects": [{"name": "X", "components": [{"type": "Animation", "clips": ["Nope"]}]}]})");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("no clip \"Nope\""), std::string::npos) << errors.front();
}

// A clip file cut short: the clips it held are reported missing because of that file.
TEST(Animation, ATruncatedClipFileIsNamedByTheClipsItHeld) {
    auto dir = std::filesystem::temp_directory_path() / ("clips_cut_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string whole = nlohmann::json{{"clips", {doorClip("A", "once"), doorClip("B", "loop")}}}.dump();
    // Half of the text lacks at least the closing brace of the outer object, so it cannot parse
    // wherever the cut falls.
    std::ofstream(dir / "doors.json") << whole.substr(0, whole.size() / 2);
    ClipLibrary lib(dir);
    std::string err;
    EXPECT_FALSE(lib.find("A", err));
    EXPECT_NE(err.find("no clip \"A\""), std::string::npos) << err;
    EXPECT_NE(err.find("doors.json: not valid JSON"), std::string::npos) << err;
    std::filesystem::remove_all(dir);
}

// Walks one Animator through its states. Play goes straight to a state, a parameter test leads to
// "down", and the way back to "idle" needs both the trigger and a clip that has reached its exit
// time.
TEST(Animator, StatesParametersAndTransitions) {
    TestWorld t;
    t.assets.put<AnimationClip>("SpiderWalk", clipFrom(holdClip("SpiderWalk", 90)));
    t.assets.put<AnimationClip>("SpiderIdle", clipFrom(holdClip("SpiderIdle", 0)));
    auto down = clipFrom({{"name", "Down"},
                          {"length", 1.0},
                          {"tracks", {{{"path", "Leaf"}, {"position", {{0, 0, 0, 0}, {1, 0, -1, 0}}}}}}});
    t.assets.put<AnimationClip>("Down", down);
    auto errors = t.load(R"({"objects": [{"name": "Spider", "children": [{"name": "Leaf"}],
        "components": [{"type": "Animator", "defaultState": "idle",
          "states": [{"name": "idle", "clip": "SpiderIdle"}, {"name": "Walk", "clip": "SpiderWalk"},
                     {"name": "down", "clip": "Down"}],
          "transitions": [{"from": "", "to": "down", "when": [{"parameter": "getdown", "is": true}]},
                          {"from": "down", "to": "idle", "when": [{"trigger": "reset"}], "exitTime": 1.0}]}]}]})");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* an = t.find("Spider")->getComponent<Animator>();
    Transform* leaf = t.find("Spider")->transform().find("Leaf");
    EXPECT_EQ(an->currentState(), "idle");

    an->play("Walk");
    t.stepSeconds(0.5f);
    an->play("Walk");  // every frame, as the spider does: no restart
    t.stepSeconds(0.25f);
    // Playing on without a restart gives 0.5 plus 0.25, or 0.75 of the one-second clip; a restart
    // would read 0.25.
    EXPECT_NEAR(an->normalizedTime(), 0.75f, 0.02f);
    EXPECT_NEAR(leaf->localEulerAngles().y, 90, 0.5f);
    an->play("NoSuchState");
    EXPECT_EQ(an->currentState(), "Walk");

    EXPECT_FALSE(an->getBool("getdown"));  // absent reads false
    an->setInteger("count", 3);
    an->setFloat("f", 0.5f);
    EXPECT_EQ(an->getInteger("count"), 3);
    EXPECT_EQ(an->getFloat("f"), 0.5f);
    an->setBool("getdown", true);
    t.step();
    EXPECT_EQ(an->currentState(), "down");
    // Cleared before the return to "idle", because the condition for entering "down" would
    // otherwise still hold there.
    an->setBool("getdown", false);
    // 1.5 s take the one-second clip past its exit time, yet the state stays "down": without the
    // trigger the exit time alone does not cause the transition.
    t.stepSeconds(1.5f);
    EXPECT_NEAR(leaf->localPosition().y, -1, 0.01f);  // a once state holds its end
    EXPECT_EQ(an->currentState(), "down");
    an->setTrigger("reset");
    t.step();
    EXPECT_EQ(an->currentState(), "idle");
    EXPECT_FALSE(an->getBool("reset"));  // used up

    // A scene transition with an unknown test is an error naming it.
    auto bad = t.load(R"({"objects": [{"name": "B", "components": [{"type": "Animator",
        "transitions": [{"to": "x", "when": [{"parameter": "p", "about": 1}]}]}]}]})");
    ASSERT_FALSE(bad.empty());
    EXPECT_NE(bad.front().find("has no test"), std::string::npos) << bad.front();
}

// A rotation key must give the same orientation as quatFromEuler for the same angles. Quaternions
// are compared because one orientation can be written as several sets of Euler angles; angles on
// more than one axis bring out a wrong order of rotation.
TEST(Animation, RotationKeysFollowTheEngineEulerOrder) {
    const Vec3 angles[] = {{30, 45, 60}, {-80, 170, 10}, {0, 0, 0}};
    for (Vec3 e : angles) {
        nlohmann::json clip = {{"name", "Turn"},
                               {"length", 1.0},
                               {"wrap", "clampForever"},
                               {"tracks", {{{"path", "Leaf"}, {"rotation", {{0, e.x, e.y, e.z}}}}}}};
        Door d(clip);
        d.anim->play("Turn");
        d.t.step();
        Quat want = quatFromEuler(e), got = d.leaf->localRotation();
        // A quaternion and its negative are the same rotation, so the absolute value of the dot
        // product is tested against 1.
        EXPECT_NEAR(std::fabs(glm::dot(want, got)), 1.0f, 1e-5f) << e.x << " " << e.y << " " << e.z;
    }
}

/*
 * Checks sources, listeners, global audio control and the sound table without playing real audio.
 * The Sounds fixture loads a world with one source, and a recording mixer notes the starts and
 * stops the tests then count. Most tests call the source, step the world by a set time and compare
 * play state, position in the clip and the recorded entries. Sound lengths are therefore what
 * decides the results, together with pitch, pause and looping.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/audio/sound_library.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;
using Kind = RecordingMixer::Kind;
using J = nlohmann::json;

namespace {

// Builds a clip by hand with only a name and a length and no file, which is enough here because
// the tests measure time and not audio.
std::shared_ptr<const AudioClip> sound(const std::string& name, float length) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = length;
    return c;
}

// A world with the sounds "music" (2 s), "step" (0.5 s), "click" (0.1 s), "creak" (1 s) and one
// object "Holder" at (1, 2, 3) with a source; `source` holds extra source fields.
struct Sounds {
    TestWorld t;
    AudioSource* src = nullptr;
    Audio* audio = nullptr;
    RecordingMixer* rec = nullptr;

    // The source fields come by value because the component type is added to them. The sounds are
    // stored before the scene is loaded, so that a "clip" field in it can be resolved by name.
    explicit Sounds(nlohmann::json source = nlohmann::json::object(), bool active = true) {
        // The first entry spells out std::pair so that the element type of the list can be
        // deduced; the others convert to it.
        for (auto [n, l] : {std::pair{"music", 2.0f}, {"step", 0.5f}, {"click", 0.1f}, {"creak", 1.0f}})
            t.assets.put<AudioClip>(n, sound(n, l));
        source["type"] = "AudioSource";
        nlohmann::json scene = {
            {"objects", {{{"name", "Holder"}, {"active", active}, {"position", {1, 2, 3}}, {"components", {source}}}}}};
        auto errors = t.load(scene.dump());
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        src = t.path("Holder")->getComponent<AudioSource>();
        audio = t.world->system<Audio>();
        rec = audio->recorder();
    }
    std::shared_ptr<const AudioClip> clip(const std::string& n) { return t.assets.get<AudioClip>(n); }
    // Sets the name and the clip together, since tests read both the name and the sound from the
    // reference.
    void setClip(const std::string& n) { src->clip = {n, clip(n)}; }
};

}  // namespace

// The source has one main voice, which play replaces, and any number of one-shots beside it. Three
// starts without a stop show the overlap; changing the clip and playing again then stops the music
// alone.
TEST(AudioSource, OneShotsOverlapAndSetAndPlayReplaces) {
    Sounds s(J{{"clip", "music"}});
    s.src->play();
    s.src->playOneShot(s.clip("step"));
    s.t.stepSeconds(0.1f);
    s.src->playOneShot(s.clip("step"), 0.5f);
    EXPECT_EQ(s.src->oneShots().size(), 2u);  // both steps sound at once
    EXPECT_EQ(s.src->clip.name, "music");     // a one-shot leaves the clip alone
    EXPECT_EQ(s.rec->count(Kind::Start), 3u);
    EXPECT_EQ(s.rec->count(Kind::Stop), 0u);

    s.setClip("creak");
    s.src->play();  // replaces the music; the steps go on
    ASSERT_EQ(s.rec->count(Kind::Stop, "music"), 1u);
    EXPECT_EQ(s.rec->count(Kind::Start, "creak"), 1u);
    EXPECT_EQ(s.src->oneShots().size(), 2u);
    s.src->play();  // again: the creak restarts from the beginning
    EXPECT_EQ(s.rec->count(Kind::Start, "creak"), 2u);
    EXPECT_EQ(s.src->time(), 0);

    // stop silences the one-shots in progress too.
    s.src->stop();
    EXPECT_FALSE(s.src->isPlaying());
    // Both steps were still sounding, as only 0.1 s of their 0.5 s had gone by, so stop ends two
    // of them. The creak has two stops as well: one from its restart and one from this call.
    EXPECT_EQ(s.rec->count(Kind::Stop, "step"), 2u);
    EXPECT_EQ(s.rec->count(Kind::Stop, "creak"), 2u);

    // A null clip plays nothing.
    s.src->playOneShot(AssetRef<AudioClip>{});
    s.src->clip = {};
    s.src->play();
    EXPECT_FALSE(s.src->isPlaying());

    auto e = s.rec->of(Kind::Start, "creak").front();
    EXPECT_EQ(e.source, "Holder");
    EXPECT_EQ(e.position, Vec3(1, 2, 3));
    // The first creak began after the single step of 0.1 s, and the entry carries that world time.
    EXPECT_NEAR(e.time, 0.1, 1e-6);
    EXPECT_NEAR(s.rec->of(Kind::Start, "step")[1].volume, 0.5f, 1e-6f);
}

// A sound lasts its length divided by the pitch, so the 2 s music at pitch 2 is over after 1 s. A
// loop goes on at 2.5 s with time 0.5 and records no stop at the wrap. A one-shot makes the source
// count as playing but leaves its time at 0.
TEST(AudioSource, IsPlayingFollowsTheClipLength) {
    struct Case {
        const char* name;
        bool loop;
        bool oneShot;
        float pitch;
        float seconds;
        bool playing;
        float time;
    };
    const Case cases[] = {
        {"before the end", false, false, 1, 1.9f, true, 1.9f},
        {"after the end", false, false, 1, 2.1f, false, 0},
        {"looping", true, false, 1, 2.5f, true, 0.5f},
        {"double pitch ends early", false, false, 2, 1.1f, false, 0},
        {"one-shot before its end", false, true, 1, 0.4f, true, 0},
        {"one-shot after its end", false, true, 1, 0.6f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sounds s(J{{"clip", "music"}, {"loop", c.loop}, {"pitch", c.pitch}});
        if (c.oneShot)
            s.src->playOneShot(s.clip("step"));
        else
            s.src->play();
        EXPECT_TRUE(s.src->isPlaying());  // from the call
        s.t.stepSeconds(c.seconds);
        EXPECT_EQ(s.src->isPlaying(), c.playing);
        EXPECT_NEAR(s.src->time(), c.time, 0.02f);
        // A sound that runs out records its stop just as an explicit stop does, and it does so
        // once.
        EXPECT_EQ(s.rec->count(Kind::Stop), c.playing ? 0u : 1u);
    }
}

// The object is loaded inactive, so nothing may sound before the first activation. The two rounds
// must give exactly two starts and two stops of the music; a further start would mean that play on
// the inactive source was carried out or kept for later.
TEST(AudioSource, PlayOnActivationRestartsAtEachActivationAndIsSilentWhileInactive) {
    Sounds s(J{{"clip", "music"}, {"loop", true}, {"playOnAwake", true}}, false);
    EXPECT_FALSE(s.src->isPlaying());
    GameObject* holder = s.t.path("Holder");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        holder->setActive(true);
        EXPECT_TRUE(s.src->isPlaying());
        EXPECT_EQ(s.src->time(), 0);  // from the start each time
        s.t.stepSeconds(0.5f);
        EXPECT_NEAR(s.src->time(), 0.5f, 0.02f);
        holder->setActive(false);
        EXPECT_FALSE(s.src->isPlaying());
        s.src->play();  // an inactive source stays silent
        s.src->playOneShot(s.clip("step"));
        EXPECT_FALSE(s.src->isPlaying());
        s.t.stepSeconds(0.5f);
    }
    EXPECT_EQ(s.rec->count(Kind::Start, "music"), 2u);
    EXPECT_EQ(s.rec->count(Kind::Stop, "music"), 2u);
    EXPECT_EQ(s.rec->count(Kind::Start, "step"), 0u);
}

// The pause takes no time off the sounds. The 1 s creak has played 0.5 s before the pause and ends
// within the 0.6 s after it, while the 2 s music is then at 1.1 s and ends during the last second.
TEST(Audio, GlobalPauseHoldsEveryVoiceIncludingPointSounds) {
    Sounds s(J{{"clip", "music"}});
    s.src->play();
    GameObject* point = playClipAtPoint(*s.t.world, s.clip("creak"), {5, 0, 0}, 0.8f);
    ASSERT_NE(point, nullptr);
    // The object is destroyed when its sound ends. The Ref then reads as null, whereas the raw
    // pointer would dangle.
    Ref<GameObject> pointRef(point);
    s.t.stepSeconds(0.5f);
    s.audio->setPaused(true);
    s.t.stepSeconds(3);
    EXPECT_TRUE(s.src->isPlaying());  // paused, not stopped
    EXPECT_NEAR(s.src->time(), 0.5f, 0.02f);
    EXPECT_TRUE(pointRef.get());
    EXPECT_EQ(s.rec->count(Kind::Stop), 0u);
    s.audio->setPaused(false);
    s.t.stepSeconds(0.6f);
    EXPECT_FALSE(pointRef.get());  // the point sound ended after its second and its object went
    EXPECT_TRUE(s.src->isPlaying());
    s.t.stepSeconds(1.0f);
    EXPECT_FALSE(s.src->isPlaying());

    auto start = s.rec->of(Kind::Start, "creak").at(0);
    EXPECT_EQ(start.position, Vec3(5, 0, 0));
    EXPECT_NEAR(start.volume, 0.8f, 1e-6f);
    EXPECT_EQ(start.source, "One shot audio");
    EXPECT_EQ(playClipAtPoint(*s.t.world, AssetRef<AudioClip>{}, {0, 0, 0}), nullptr);

    // A source's own pause: not playing, time held, resumed by unPause.
    s.src->play();
    s.t.stepSeconds(0.5f);
    s.src->pause();
    EXPECT_FALSE(s.src->isPlaying());
    s.t.stepSeconds(1);
    s.src->unPause();
    EXPECT_NEAR(s.src->time(), 0.5f, 0.02f);
    EXPECT_TRUE(s.src->isPlaying());
}

// Values outside the range go to the nearer limit. NaN needs its own rule because comparisons with
// it are false, so a plain clamp could let it through; it is expected to become 0.
TEST(Audio, VolumesAreClampedToZeroOne) {
    Sounds s;
    const std::pair<float, float> cases[] = {{-1, 0}, {0, 0}, {0.25f, 0.25f},
                                             {1, 1},  {2, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (auto [in, out] : cases) {
        s.src->setVolume(in);
        EXPECT_EQ(s.src->volume(), out) << in;
        s.audio->setVolume(in);
        EXPECT_EQ(s.audio->volume(), out) << in;
    }
    // The scene field goes through the same clamp.
    Sounds loud(J{{"volume", 3.5}});
    EXPECT_EQ(loud.src->volume(), 1);
}

// Listeners work like a stack ordered by when they were enabled. Disabling the current one falls
// back to the other, enabling one again puts it on top, and deactivating its object counts as
// disabling it.
TEST(AudioListener, TheMostRecentlyEnabledListenerHears) {
    TestWorld t;
    ASSERT_TRUE(t.load(R"({"objects": [{"name": "A", "components": [{"type": "AudioListener"}]},
                                       {"name": "B", "components": [{"type": "AudioListener"}]}]})")
                    .empty());
    Audio* audio = t.world->system<Audio>();
    auto* a = t.find("A")->getComponent<AudioListener>();
    auto* b = t.find("B")->getComponent<AudioListener>();
    EXPECT_EQ(audio->listener(), b);
    b->setEnabled(false);
    EXPECT_EQ(audio->listener(), a);
    b->setEnabled(true);
    EXPECT_EQ(audio->listener(), b);
    a->setEnabled(false);
    a->setEnabled(true);
    EXPECT_EQ(audio->listener(), a);
    t.find("A")->setActive(false);
    EXPECT_EQ(audio->listener(), b);
}

// The 0.1 s click ends by itself within the 0.2 s, so exactly one start and one stop are traced.
// The stop comes no earlier than the clip's length; the small margin allows for rounding in the
// summed frame times.
TEST(Audio, TraceShowsSoundStartsAndStops) {
    Sounds s(J{{"clip", "click"}});
    std::vector<nlohmann::json> events;
    s.t.world->trace().setSink([&](const nlohmann::json& e) { events.push_back(e); });
    s.src->play();
    s.t.stepSeconds(0.2f);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["kind"], "sound");
    EXPECT_EQ(events[0]["event"], "start");
    EXPECT_EQ(events[0]["clip"], "click");
    EXPECT_EQ(events[0]["source"], "Holder");
    EXPECT_EQ(events[0]["position"], nlohmann::json({1.0, 2.0, 3.0}));
    EXPECT_EQ(events[1]["event"], "stop");
    EXPECT_GE(events[1]["time"].get<double>(), 0.1 - 1e-6);
}

// An entry is either a bare length or an object with a length and an optional file. File paths
// that climb out of the sounds folder or are absolute are refused, as are lengths not above 0 and
// unknown fields.
TEST(AudioClip, SoundTableEntriesAreCheckedAndFilesStayInTheFolder) {
    struct Case {
        nlohmann::json entry;
        bool ok;
        const char* expect;
    };
    const Case cases[] = {
        {0.5, true, ""},
        {{{"length", 1.2}, {"file", "doors/open.ogg"}}, true, ""},
        {{{"length", 0}}, false, "above 0"},
        {-1, false, "above 0"},
        {"long", false, "expected a length"},
        {{{"length", 1}, {"file", "../../secret"}}, false, "inside the sounds folder"},
        {{{"length", 1}, {"file", "/etc/passwd"}}, false, "inside the sounds folder"},
        {{{"length", 1}, {"volume", 1}}, false, "unknown field \"volume\""},
    };
    for (const Case& c : cases) {
        AudioClip out;
        std::string err;
        // The result is compared for good and bad entries alike; the message is examined only for
        // the bad ones and must name both the sound and the reason.
        EXPECT_EQ(parseAudioClip("door", c.entry, out, err), c.ok) << c.entry.dump();
        if (!c.ok) {
            EXPECT_NE(err.find("sound \"door\""), std::string::npos) << err;
            EXPECT_NE(err.find(c.expect), std::string::npos) << err;
        }
    }

    // The table: good entries are kept, bad ones reported.
    auto dir = std::filesystem::temp_directory_path() / ("sounds_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "sounds.json")
        << R"({"clips": {"a": 0.5, "b": {"length": 2, "file": "b.ogg"}, "c": -3, "d": {"length": 1, "file": "d.ogg"}}})";
    // One byte is enough, since the check below asks only whether the file exists. So "d" is not
    // listed as lacking a file, "b" is because b.ogg was not written, and "c" does not appear
    // because its entry was rejected.
    std::ofstream(dir / "d.ogg") << "x";
    SoundLibrary lib(dir);
    std::string err;
    ASSERT_TRUE(lib.find("b", err));
    EXPECT_EQ(lib.find("b", err)->file, "b.ogg");
    EXPECT_FALSE(lib.find("c", err));
    ASSERT_EQ(lib.problems().size(), 1u);
    EXPECT_NE(lib.problems()[0].find("sound \"c\""), std::string::npos);
    // Without a file, or with one that is not there: the placeholder plays.
    EXPECT_EQ(lib.clipsWithoutFile(), (std::vector<std::string>{"a", "b"}));
    std::filesystem::remove_all(dir);
}

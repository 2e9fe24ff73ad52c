// The noise alert, both marker swaps and the falling props.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/common/hexla_verbs.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/house/FallingProp.h"
#include "tests/game/hexla/hexla_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_test;

namespace {

// The two names a marker goes through: a copy of the template carries the first, and a swap turns
// it into the second by adding "Old". They are compared whole, so a change to either must match
// what the swap writes.
constexpr const char* kNewest = "TempNavObjects(Clone)";
constexpr const char* kOld = "TempNavObjects(Clone)Old";

// Hexla's world, whose brain holds the newest marker, and the marker template.
struct Markers {
    // Owns the world in which the template and every marker live, so the pointers taken from it
    // last only as long as this struct.
    HexlaWorld h;
    GameObject* tmpl = nullptr;
    Markers() { tmpl = h.t.world->findTemplate("TempNavObjects"); }
    // Picks by tag, then by the whole name, so the newest marker and an old one are never counted
    // together although one name begins with the other. Objects already asked to be destroyed are
    // left out, which makes the count right even before the next step clears them away.
    int count(const char* name) const {
        int n = 0;
        for (auto* o : h.t.world->findAllWithTag("noiseobject"))
            if (o->name() == name && !o->destroyRequested()) ++n;
        return n;
    }
    // The swap-and-keep form: the marker that was newest is renamed and left standing, with no
    // routine to remove it later.
    GameObject* keep(Vec3 at) { return h.ai->keepMarker(tmpl, at, engine::Quat(1, 0, 0, 0)); }
};

// Hosts a swap-and-remove the way the props run it.
struct Noisemaker : engine::Component {
    engine::Ref<GameObject> tmpl;
    engine::Ref<game::ChaseRecord> hexla;
    // swapMarker sets the new marker and hands back the one it renamed, or nothing when no newest
    // marker stood, and then there is nothing to wait for. The tests look for the marker right
    // after startRoutine, without a step, so they need the part before the wait to run at once.
    engine::Routine makeNoise() {
        // Held as a Ref across the wait, because something else may destroy the marker meanwhile.
        // It is read again afterwards and checked for null.
        engine::Ref<GameObject> renamed =
            hexla.get()->swapMarker(tmpl.get(), transform().position(), transform().rotation());
        if (renamed) {
            co_await engine::wait(game::ChaseRecord::kOldMarkerLife);
            if (GameObject* o = renamed.get()) world().destroy(o);
        }
    }
};

// Gives the maker the template and Hexla's brain, both of which makeNoise uses without checking,
// so they must be set before its first routine starts.
Noisemaker* noisemaker(Markers& m) {
    auto* maker = m.h.t.world->createObject("Maker")->addComponent<Noisemaker>();
    maker->tmpl = m.tmpl;
    maker->hexla = m.h.ai;
    return maker;
}

}  // namespace

// The swaps fall at 0 s and 0.2 s. The old marker's half second starts with the second swap, so it
// still stands at 0.65 s and is gone at 0.75 s, while the newest one stays throughout.
TEST(NoiseMarker, SwapAndRemoveKeepsOneNewestAndRemovesTheOldHalfASecondLater) {
    Markers m;
    Noisemaker* maker = noisemaker(m);
    maker->startRoutine(maker->makeNoise());
    GameObject* first = m.h.t.find(kNewest);
    ASSERT_NE(first, nullptr);
    m.h.t.stepSeconds(0.2f);
    maker->startRoutine(maker->makeNoise());
    // The same object has been renamed, not replaced by a copy: `first` still points at it and now
    // reads the old name.
    EXPECT_EQ(first->name(), kOld);
    EXPECT_EQ(m.count(kNewest), 1);
    m.h.t.stepSeconds(0.45f);
    EXPECT_EQ(m.count(kOld), 1);
    m.h.t.stepSeconds(0.1f);
    EXPECT_EQ(m.count(kOld), 0);
    EXPECT_EQ(m.count(kNewest), 1);
}

TEST(NoiseMarker, TwoSwapsInOneFrameLeaveNoStaleOldMarker) {
    // Found by name 0.5 s later, both swaps would meet the same old marker and leave the other.
    Markers m;
    Noisemaker* maker = noisemaker(m);
    maker->startRoutine(maker->makeNoise());
    m.h.t.step();
    maker->startRoutine(maker->makeNoise());
    // With the marker set a frame earlier there are three in all. The first swap of this frame
    // makes that one old and sets a second; the next swap makes the second old and sets a third.
    // That leaves two old and one newest, and each routine holds the one it renamed itself.
    maker->startRoutine(maker->makeNoise());
    EXPECT_EQ(m.count(kNewest), 1);
    EXPECT_EQ(m.count(kOld), 2);
    m.h.t.stepSeconds(0.6f);
    EXPECT_EQ(m.count(kOld), 0);
    EXPECT_EQ(m.count(kNewest), 1);
}

// Runs both forms from the same start: an old marker with no newest one beside it.
TEST(NoiseMarker, SwapFormsWhenOnlyAnOldMarkerLingers) {
    for (bool keep : {false, true}) {
        Markers m;
        // The first marker is made old by the second, and the second is then destroyed, which
        // leaves just the old one.
        m.keep(Vec3(0));
        m.keep(Vec3(1, 0, 0));
        m.h.t.step();
        EXPECT_EQ(m.count(kOld), 1);  // swap-and-keep leaves the old one standing
        m.h.t.world->destroy(m.h.t.find(kNewest));
        m.h.t.step();
        if (keep)
            m.keep(Vec3(2, 0, 0));
        else
            EXPECT_FALSE(m.h.ai->swapMarker(m.tmpl, Vec3(2, 0, 0), engine::Quat(1, 0, 0, 0)));
        m.h.t.step();
        // The old marker is gone after a single step, without the usual half second. This holds
        // for the keep form too, which otherwise leaves old markers standing.
        EXPECT_EQ(m.count(kOld), 0) << keep;
        ASSERT_EQ(m.count(kNewest), 1) << keep;
        EXPECT_EQ(m.h.t.find(kNewest)->transform().position(), Vec3(2, 0, 0));
    }
}

TEST(NoiseMarker, SheWalksToTheMarkerSheHoldsAndToHerFirstWaypointWhenItIsGone) {
    // A copy of the template made by anything but a swap is not hers to follow: she holds the
    // newest marker, not the name.
    Markers m;
    m.h.wake();
    // This copy gets the same name as a real marker, so a search by name could come back with
    // either of the two.
    GameObject* stray = m.h.t.world->instantiate(*m.tmpl, Vec3(25, 0, 20), engine::Quat(1, 0, 0, 0));
    GameObject* heard = m.keep(Vec3(10, 0, 30));
    m.h.ai->hearNoise(true, true);
    m.h.steps(1);
    // Compares the transform itself, since the names can't tell the two markers apart.
    EXPECT_EQ(m.h.target(), &heard->transform());
    EXPECT_EQ(stray->name(), kNewest);
    m.h.t.world->destroy(heard);
    m.h.steps(1);
    // The marker she held is gone but the stray still stands under its name. Going to "Nav1" shows
    // that she falls back on her waypoint and does not look for a marker by name.
    m.h.ai->hearNoise(true, true);
    m.h.steps(1);
    EXPECT_EQ(m.h.targetName(), "Nav1");
}

namespace {

// Hexla's world with a shelf prop: "Vase" (rigid body and collider) and its trigger "VaseFall"
// carrying the member `member`.
struct Prop {
    HexlaWorld h;
    GameObject* trigger = nullptr;
    GameObject* vase = nullptr;
    game::FallingProp* fall = nullptr;
    engine::BoxCollider* floor = nullptr;
    engine::BoxCollider* table = nullptr;

    // Builds the vase and its trigger as two objects at the same spot, so the prop can be renamed
    // or removed while the trigger with its sound source stays. "noiceObjectFalls" is given
    // neither a parent nor the extra fields, so in that scene `extra` has no effect.
    static json scene(const std::string& member, json extra) {
        json f = {{"type", member}, {"spawnObject", "@TempNavObjects"}};
        if (member != "noiceObjectFalls") {
            f["ParentObject"] = "Vase";
            for (auto& [k, v] : extra.items()) f[k] = v;
        }
        return json::array({{{"name", "Vase"}, {"position", {30, 1, 20}}, {"components", {comp("BoxCollider")}}},
                            {{"name", "VaseFall"},
                             {"position", {30, 1, 20}},
                             {"components", {comp("BoxCollider", {{"isTrigger", true}}), comp("AudioSource"), f}}},
                            {{"name", "Table"}, {"tag", "Untagged"}, {"components", {comp("BoxCollider")}}}});
    }
    explicit Prop(const std::string& member, json extra = {{"ObjectLjud", "laugh1"}})
        : h(json::object(), scene(member, extra)) {
        h.wake();
        trigger = h.t.find("VaseFall");
        vase = h.t.find("Vase");
        fall = trigger->getComponent<game::FallingProp>();
        floor = h.t.find("Floor")->getComponent<engine::BoxCollider>();
        table = h.t.find("Table")->getComponent<engine::BoxCollider>();
    }
    // Counts the one-shots on the trigger's own source. The tests read it as a running total, so a
    // second contact makes it two.
    size_t sounds() const { return trigger->getComponent<engine::AudioSource>()->oneShots().size(); }
};

}  // namespace

TEST(FallingProps, AFloorContactAlertsHerSoundsAndSettlesTheProp) {
    Prop p("objectFallFloor");
    p.fall->onTriggerEnter(*p.table);  // a table is not the floor
    EXPECT_FALSE(testing_support::field<bool>(*p.h.ai, "hexlaHearObject"));
    EXPECT_EQ(p.sounds(), 0u);

    // Puts her in the middle of a search, with each value away from its cleared state. Otherwise
    // the checks below would pass even if the alert reset nothing.
    testing_support::setField(*p.h.ai, "startTimerSearch", true);
    testing_support::setField(*p.h.ai, "HexlaSearching", true);
    testing_support::setField(*p.h.ai, "resetSafeTimer", true);
    testing_support::setField(*p.h.ai, "timerSearch", 5);
    p.fall->onTriggerEnter(*p.floor);
    EXPECT_TRUE(testing_support::field<bool>(*p.h.ai, "hexlaHearObject"));
    EXPECT_FALSE(testing_support::field<bool>(*p.h.ai, "startTimerSearch") ||
                 testing_support::field<bool>(*p.h.ai, "HexlaSearching") ||
                 testing_support::field<bool>(*p.h.ai, "resetSafeTimer"));
    EXPECT_EQ(testing_support::field<float>(*p.h.ai, "timerSearch"), 0);
    EXPECT_EQ(p.sounds(), 1u);
    GameObject* m = p.h.t.find("TempNavObjects(Clone)");
    ASSERT_NE(m, nullptr);
    // The marker stands where the trigger is, which is also the vase's place.
    EXPECT_EQ(m->transform().position(), Vec3(30, 1, 20));

    // Cleared by hand so that a second alert would show. The repeated floor contact leaves it
    // false.
    testing_support::setField(*p.h.ai, "hexlaHearObject", false);
    p.fall->onTriggerEnter(*p.floor);  // one alert in the prop's life
    EXPECT_FALSE(testing_support::field<bool>(*p.h.ai, "hexlaHearObject"));

    // The prop settles 5 s after the contact: at 4.9 s it still has its name, and at 5.1 s it is
    // renamed and its box is off.
    p.h.seconds(4.9f);
    EXPECT_EQ(p.vase->name(), "Vase");
    p.h.seconds(0.2f);
    EXPECT_EQ(p.vase->name(), "Vase(Clone)");
    EXPECT_FALSE(p.vase->getComponent<engine::BoxCollider>()->enabled());
}

TEST(FallingProps, RepeatedContactsAppendTheCloneSuffixOnce) {
    // The furniture reset looks for "<name>(Clone)"; a second suffix would lose the prop.
    for (const char* member : {"ljusstakeFallFloar", "ObjectFallFloorMultiple"}) {
        Prop p(member);
        p.h.marker(Vec3(0, 0, 5));
        p.fall->onTriggerEnter(*p.floor);
        // The second contact comes a few frames after the first, long before the prop settles, so
        // two tails are running at once. The 7 s below outlast both, and a suffix added by each
        // would give "Vase(Clone)(Clone)".
        p.h.steps(5);
        p.fall->onTriggerEnter(*p.floor);
        EXPECT_EQ(p.sounds(), 2u) << member;  // each contact still sounds
        p.h.seconds(7);
        EXPECT_EQ(p.vase->name(), "Vase(Clone)") << member;
    }
    // This member takes a list of clips instead of a single one. Its three contacts come 0.3 s
    // apart, so their tails end at different moments.
    Prop picture("objectsFallFloorTavla", json{{"ObjectLjud", {"laugh1", "laugh2"}}});
    for (int i = 0; i < 3; ++i) {
        picture.fall->onTriggerEnter(*picture.floor);
        picture.h.seconds(0.3f);
    }
    picture.h.seconds(7);
    EXPECT_EQ(picture.vase->name(), "Vase(Clone)");
}

TEST(FallingProps, APictureWithoutClipsFallsSilently) {
    // The argument replaces the default clip altogether. The alert must still reach her with
    // nothing to play, and choosing from an empty list must do no harm.
    Prop p("objectsFallFloorTavla", json{{"ObjectLjud", json::array()}});
    p.fall->onTriggerEnter(*p.floor);
    EXPECT_TRUE(testing_support::field<bool>(*p.h.ai, "hexlaHearObject"));
    EXPECT_EQ(p.sounds(), 0u);
}

TEST(FallingProps, TailsRemoveTheirPropsOnTime) {
    struct Case {
        // Each member is looked at 0.2 s before and 0.2 s after its time, for example at 12.8 s
        // and 13.2 s for the first row. The earlier look also proves that the name is right, since
        // a misspelt one would be null both times.
        const char* member;
        float gone;        // seconds after the contact
        const char* name;  // of what goes, by then
    } cases[] = {{"ObjectFallFloorDestroys", 13, "Vase(Clone)"},
                 {"objectSoundAndDestroys", 10, "Vase"},
                 {"noiceObjectFalls", 5, "VaseFall"}};
    for (auto c : cases) {
        Prop p(c.member);
        p.fall->onTriggerEnter(*p.floor);
        p.h.seconds(c.gone - 0.2f);
        EXPECT_NE(p.h.t.find(c.name), nullptr) << c.member;
        p.h.seconds(0.4f);
        EXPECT_EQ(p.h.t.find(c.name), nullptr) << c.member;
    }
    // The planks remove nothing here. What is timed is the flag, still false at 1.9 s and true at
    // 2.1 s.
    Prop plank("PlanksMakesSound");
    plank.fall->onTriggerEnter(*plank.floor);
    plank.h.seconds(1.9f);
    EXPECT_FALSE(plank.fall->haveMakedSound);
    plank.h.seconds(0.2f);
    EXPECT_TRUE(plank.fall->haveMakedSound);
}

TEST(FallingProps, ANoiseBringsHerToTheMarker) {
    Prop p("objectFallFloor");
    p.fall->onTriggerEnter(*p.floor);
    // The cap of 1000 steps lets a run in which she never arrives end in a failed check below
    // instead of looping forever.
    int guard = 0;
    while (!testing_support::field<bool>(*p.h.ai, "HexlaSearching") && ++guard < 1000) p.h.steps(1);
    EXPECT_TRUE(testing_support::field<bool>(*p.h.ai, "HexlaSearching"));
    // Measured to the marker's place at floor height, y 0 instead of the marker's 1, with 5 units
    // of room because she need not stand exactly on it.
    EXPECT_LT(engine::distance(p.h.hexla->transform().position(), Vec3(30, 0, 20)), 5.0f);
}

// The noise alert, both marker swaps and the falling props.

#include "game/house/noise.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/house/FallingProp.h"
#include "tests/game/hexla/hexla_fixture.h"

using namespace hexla_test;
namespace noise = game::noise;

namespace {

struct Markers {
    testing_support::TestWorld t;
    GameObject* tmpl = nullptr;
    Markers() {
        auto errors = t.load(R"({"templates": [{"name": "TempNavObjects", "tag": "noiseobject"}]})");
        EXPECT_TRUE(errors.empty());
        tmpl = t.world->findTemplate("TempNavObjects");
    }
    int count(const char* name) const {
        int n = 0;
        for (auto* o : t.world->findAllWithTag("noiseobject"))
            if (o->name() == name && !o->destroyRequested()) ++n;
        return n;
    }
};

// Hosts a swap-and-remove the way the props run it.
struct Noisemaker : engine::Component {
    engine::Ref<GameObject> tmpl;
    engine::Routine makeNoise() {
        engine::Ref<GameObject> renamed;
        if (noise::beginRemove(world(), tmpl.get(), transform().position(), transform().rotation(), renamed)) {
            co_await engine::wait(noise::kRemoveDelay);
            noise::finishRemove(world(), renamed);
        }
    }
};

}  // namespace

TEST(NoiseMarker, SwapAndRemoveKeepsOneNewestAndRemovesTheOldHalfASecondLater) {
    Markers m;
    auto* maker = m.t.world->createObject("Maker")->addComponent<Noisemaker>();
    maker->tmpl = m.tmpl;
    maker->startRoutine(maker->makeNoise());
    GameObject* first = m.t.find("TempNavObjects(Clone)");
    ASSERT_NE(first, nullptr);
    m.t.stepSeconds(0.2f);
    maker->startRoutine(maker->makeNoise());
    EXPECT_EQ(first->name(), "TempNavObjects(Clone)Old");
    EXPECT_EQ(m.count(noise::kNewest), 1);
    m.t.stepSeconds(0.45f);
    EXPECT_EQ(m.count(noise::kOld), 1);
    m.t.stepSeconds(0.1f);
    EXPECT_EQ(m.count(noise::kOld), 0);
    EXPECT_EQ(m.count(noise::kNewest), 1);
}

TEST(NoiseMarker, TwoSwapsInOneFrameLeaveNoStaleOldMarker) {
    // Found by name 0.5 s later, both swaps would meet the same old marker and leave the other.
    Markers m;
    auto* maker = m.t.world->createObject("Maker")->addComponent<Noisemaker>();
    maker->tmpl = m.tmpl;
    maker->startRoutine(maker->makeNoise());
    m.t.step();
    maker->startRoutine(maker->makeNoise());
    maker->startRoutine(maker->makeNoise());
    EXPECT_EQ(m.count(noise::kNewest), 1);
    EXPECT_EQ(m.count(noise::kOld), 2);
    m.t.stepSeconds(0.6f);
    EXPECT_EQ(m.count(noise::kOld), 0);
    EXPECT_EQ(m.count(noise::kNewest), 1);
}

TEST(NoiseMarker, SwapFormsWhenOnlyAnOldMarkerLingers) {
    for (bool keep : {false, true}) {
        Markers m;
        noise::swapKeep(*m.t.world, m.tmpl, Vec3(0), engine::Quat(1, 0, 0, 0));
        noise::swapKeep(*m.t.world, m.tmpl, Vec3(1, 0, 0), engine::Quat(1, 0, 0, 0));
        m.t.step();
        EXPECT_EQ(m.count(noise::kOld), 1);  // swap-and-keep leaves the old one standing
        m.t.world->destroy(m.t.find(noise::kNewest));
        m.t.step();
        engine::Ref<GameObject> renamed;
        if (keep)
            noise::swapKeep(*m.t.world, m.tmpl, Vec3(2, 0, 0), engine::Quat(1, 0, 0, 0));
        else
            EXPECT_FALSE(noise::beginRemove(*m.t.world, m.tmpl, Vec3(2, 0, 0), engine::Quat(1, 0, 0, 0), renamed));
        m.t.step();
        EXPECT_EQ(m.count(noise::kOld), 0) << keep;
        ASSERT_EQ(m.count(noise::kNewest), 1) << keep;
        EXPECT_EQ(m.t.find(noise::kNewest)->transform().position(), Vec3(2, 0, 0));
    }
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
    size_t sounds() const { return trigger->getComponent<engine::AudioSource>()->oneShots().size(); }
};

}  // namespace

TEST(FallingProps, AFloorContactAlertsHerSoundsAndSettlesTheProp) {
    Prop p("objectFallFloor");
    p.fall->onTriggerEnter(*p.table);  // a table is not the floor
    EXPECT_FALSE(p.h.ai->hexlaHearObject);
    EXPECT_EQ(p.sounds(), 0u);

    p.h.ai->startTimerSearch = p.h.ai->HexlaSearching = p.h.ai->resetSafeTimer = true;
    p.h.ai->timerSearch = 5;
    p.fall->onTriggerEnter(*p.floor);
    EXPECT_TRUE(p.h.ai->hexlaHearObject);
    EXPECT_FALSE(p.h.ai->startTimerSearch || p.h.ai->HexlaSearching || p.h.ai->resetSafeTimer);
    EXPECT_EQ(p.h.ai->timerSearch, 0);
    EXPECT_EQ(p.sounds(), 1u);
    GameObject* m = p.h.t.find("TempNavObjects(Clone)");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->transform().position(), Vec3(30, 1, 20));

    p.h.ai->hexlaHearObject = false;
    p.fall->onTriggerEnter(*p.floor);  // one alert in the prop's life
    EXPECT_FALSE(p.h.ai->hexlaHearObject);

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
        p.h.steps(5);
        p.fall->onTriggerEnter(*p.floor);
        EXPECT_EQ(p.sounds(), 2u) << member;  // each contact still sounds
        p.h.seconds(7);
        EXPECT_EQ(p.vase->name(), "Vase(Clone)") << member;
    }
    Prop picture("objectsFallFloorTavla", json{{"ObjectLjud", {"laugh1", "laugh2"}}});
    for (int i = 0; i < 3; ++i) {
        picture.fall->onTriggerEnter(*picture.floor);
        picture.h.seconds(0.3f);
    }
    picture.h.seconds(7);
    EXPECT_EQ(picture.vase->name(), "Vase(Clone)");
}

TEST(FallingProps, APictureWithoutClipsFallsSilently) {
    Prop p("objectsFallFloorTavla", json{{"ObjectLjud", json::array()}});
    p.fall->onTriggerEnter(*p.floor);
    EXPECT_TRUE(p.h.ai->hexlaHearObject);
    EXPECT_EQ(p.sounds(), 0u);
}

TEST(FallingProps, TailsRemoveTheirPropsOnTime) {
    struct Case {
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
    int guard = 0;
    while (!p.h.ai->HexlaSearching && ++guard < 1000) p.h.steps(1);
    EXPECT_TRUE(p.h.ai->HexlaSearching);
    EXPECT_LT(engine::distance(p.h.hexla->transform().position(), Vec3(30, 0, 20)), 5.0f);
}

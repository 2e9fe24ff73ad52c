// The furniture reset: each fallen prop of its list is replaced by a fresh copy at home, which
// takes the prop's plain name half a second later; the others are passed by at once.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "game/house/FallenPropReset.h"
#include "game/house/FallingProp.h"
#include "support/test_world.h"

using engine::GameObject;
using engine::Vec3;
using game::FallenPropReset;
using nlohmann::json;

namespace {

// A caller that hosts the clean-up on its own component.
struct Host : engine::Component {};

struct Reset {
    testing_support::TestWorld t;
    FallenPropReset* reset = nullptr;

    Reset() {
        json templates = json::array(), homes = json::array(), props = json::array();
        json fields = {{"type", "furnitureControlls"}};
        for (size_t i = 0; i < std::size(FallenPropReset::kProps); ++i) {
            const auto& p = FallenPropReset::kProps[i];
            // Each template is named like its prop and carries a falling prop's trigger.
            templates.push_back({{"name", p.name},
                                 {"components", {{{"type", "BoxCollider"}, {"size", {0.2, 0.2, 0.2}}}}},
                                 {"children", {{{"name", "Fall"}, {"components", {{{"type", "objectFallFloor"}}}}}}}});
            Vec3 home(static_cast<float>(i), 1, 5);
            homes.push_back({{"name", std::string(p.name) + "Home"},
                             {"position", {home.x, home.y, home.z}},
                             {"rotation", {0, 10.0 * i, 0}}});
            props.push_back({{"name", p.name}, {"template", p.name}, {"position", {home.x, home.y, home.z}}});
        }
        // The fields in declaration order: a template, then its home.
        const char* names[][2] = {{"bordVR", "bordVRPos"},
                                  {"lampaVR", "lampaVRPos"},
                                  {"TavlaVR", "TavlaVRPos"},
                                  {"TavlaRumBV", "TavlaRumBVPos"},
                                  {"LampaRumBV", "LampaRumBVPos"},
                                  {"LjusstakeHall", "LjusstakeHallPos"},
                                  {"LjusstakeHall2", "LjusstakeHallPos2"},
                                  {"LjusstakeCellar", "LjusstakeCellarPos"},
                                  {"LitenTavla1", "LitenTavla1Pos"},
                                  {"LitenTavla2", "LitenTavla2Pos"},
                                  {"LitenTavla3", "LitenTavla3Pos"},
                                  {"TavlaSR1", "TavlaSR1Pos"},
                                  {"ChairSR1", "ChairSR1Pos"},
                                  {"Galge", "GalgePos"},
                                  {"LampaSR2", "LampaSR2Pos"},
                                  {"LitetBordSR3", "LitetBordSR3Pos"},
                                  {"TavlaSR3", "TavlaSR3Pos"},
                                  {"TavlaKitchen", "TavlaKitchenPos"},
                                  {"Tallrik1", "Tallrik1Pos"},
                                  {"Tallrik2", "Tallrik2Pos"},
                                  {"Tallrik3", "Tallrik3Pos"},
                                  {"GallerDoor", "GallerDoorPos"},
                                  {"WoodenBox", "WoodenBoxPos"},
                                  {"Pedistal", "PedistalPos"},
                                  {"Manikin", "ManikinPos"},
                                  {"BurkOH", "BurkOHPos"},
                                  {"TavlaOH", "TavlaOHPos"}};
        for (size_t i = 0; i < std::size(names); ++i) {
            fields[names[i][0]] = std::string("@") + FallenPropReset::kProps[i].name;
            fields[names[i][1]] = std::string("Homes/") + FallenPropReset::kProps[i].name + "Home";
        }
        json objects = {{{"name", "GameController"}, {"components", {fields}}},
                        {{"name", "Homes"}, {"children", homes}},
                        {{"name", "Props"}, {"children", props}}};
        for (auto& e : t.load(json{{"templates", templates}, {"objects", objects}}.dump())) ADD_FAILURE() << e;
        reset = t.find("GameController")->getComponent<FallenPropReset>();
        t.step();
    }
    // Knocks a prop over: it lies somewhere else with "(Clone)" added, as a settled prop does.
    GameObject* fall(const char* name) {
        GameObject* p = t.find(name);
        p->transform().setPosition(p->transform().position() + Vec3(0, -1, 0.7f));
        p->setName(std::string(name) + "(Clone)");
        if (auto* f = p->getComponentInChildren<game::FallingProp>()) f->touchGround = true;
        return p;
    }
    void run() { reset->startRoutine(reset->cleanUp()); }
    int named(const std::string& n) const {
        int k = 0;
        // Counted by a recursive walk: a stack vector built from the roots here makes GCC 12 at -O3
        // report a false free of a non-heap object.
        auto count = [&](auto& self, const GameObject* o) -> void {
            if (o->name() == n && !o->destroyRequested()) ++k;
            for (auto* c : o->children()) self(self, c);
        };
        for (auto* r : t.world->roots()) count(count, r);
        return k;
    }
    Vec3 home(const char* name) const { return t.find(std::string(name) + "Home")->transform().position(); }
};

}  // namespace

TEST(FurnitureReset, WithNothingFallenItEndsAtOnceAndMakesNothing) {
    Reset r;
    size_t before = r.t.world->objectCount();
    r.run();
    EXPECT_EQ(r.t.world->routineCount(), 0u);
    r.t.step();
    EXPECT_EQ(r.t.world->objectCount(), before);
}

TEST(FurnitureReset, APictureAndAPlateAreBackAtHomeWithTheirPlainNamesOneAfterTheOther) {
    Reset r;
    GameObject* picture = r.fall("TavlaVR");
    GameObject* plate = r.fall("Tallrik1");
    engine::Ref<GameObject> pictureRef = picture, plateRef = plate;
    r.run();
    r.t.step();
    EXPECT_FALSE(pictureRef) << "the fallen picture is gone";
    EXPECT_TRUE(plateRef) << "the plate waits its turn";
    r.t.stepSeconds(0.5f);
    GameObject* fresh = r.t.find("TavlaVR");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NEAR(engine::distance(fresh->transform().position(), r.home("TavlaVR")), 0, 1e-4);
    EXPECT_NEAR(fresh->transform().eulerAngles().y, 20, 1e-3);
    EXPECT_FALSE(fresh->getComponentInChildren<game::FallingProp>()->touchGround) << "it can fall and alert again";
    EXPECT_EQ(r.named("Tallrik1"), 0);
    EXPECT_FALSE(plateRef);
    r.t.stepSeconds(0.5f);
    ASSERT_NE(r.t.find("Tallrik1"), nullptr);
    EXPECT_NEAR(engine::distance(r.t.find("Tallrik1")->transform().position(), r.home("Tallrik1")), 0, 1e-4);
    EXPECT_EQ(r.named("TavlaVR(Clone)") + r.named("Tallrik1(Clone)"), 0);
    EXPECT_EQ(r.t.world->routineCount(), 0u) << "it ends after the last prop";
}

TEST(FurnitureReset, APropNotInTheListStaysWhereItLies) {
    Reset r;
    GameObject* other = r.t.world->createObject("Foo(Clone)");
    r.run();
    r.t.stepSeconds(1);
    EXPECT_EQ(r.t.find("Foo(Clone)"), other);
}

TEST(FurnitureReset, OverlappingRunsLeaveEachPropOnceAtHome) {
    // Second run started: in the same frame, a quarter second later, after the first ended.
    for (float gap : {0.0f, 0.25f, 0.5f, 1.2f}) {
        SCOPED_TRACE(gap);
        Reset r;
        const char* fallen[] = {"LitetBordVR", "TavlaVR", "Tallrik1", "Tallrik3", "MetalCanOuthouse"};
        for (const char* n : fallen) r.fall(n);
        r.run();
        if (gap > 0) r.t.stepSeconds(gap);
        r.run();
        r.t.stepSeconds(5);
        for (const auto& p : FallenPropReset::kProps) {
            EXPECT_EQ(r.named(p.name), 1) << p.name;
            EXPECT_EQ(r.named(std::string(p.name) + "(Clone)"), 0) << p.name;
        }
    }
}

TEST(FurnitureReset, ARunCutShortBetweenCopyAndRenameIsMendedByTheNextOne) {
    // Hexla's clean-up ends with her object at the end of the day; the day's own run, started in
    // the same frame, finds the copy that never got its plain name and puts it right.
    Reset r;
    r.fall("TavlaVR");
    GameObject* host = r.t.world->createObject("Her");
    host->addComponent<Host>()->startRoutine(r.reset->cleanUp());
    r.t.step();
    host->setActive(false);
    r.run();
    r.t.stepSeconds(1);
    EXPECT_EQ(r.named("TavlaVR"), 1);
    EXPECT_EQ(r.named("TavlaVR(Clone)"), 0);
}

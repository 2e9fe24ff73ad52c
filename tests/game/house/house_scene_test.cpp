// The house scene as the game loads it: no errors, the objects and tags that the game's
// components look for, and floors where the player starts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "app/runtime.h"
#include "engine/anim/animation.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/elements.h"
#include "support/house_start.h"

using namespace engine;

namespace {

struct House : ::testing::Test {
    app::Runtime rt;
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(rt.init(FIVEDAYS_ASSETS_DIR, 1,
                            ::testing::TempDir() + std::to_string(::getpid()) + "-house-settings.json", error))
            << error;
    }
    World& w() { return *rt.world; }
    bool load(const std::string& scene) {
        bool ok = w().loadSceneNow(scene);
        for (auto& e : rt.project.lastErrors()) ADD_FAILURE() << scene << ": " << e;
        return ok;
    }
};

}  // namespace

TEST_F(House, EverySceneLoadsWithoutErrors) {
    for (const char* s : {"Splash", "Menu", "Scene", "EndScene"}) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(load(s));
        EXPECT_EQ(w().sceneName(), s);
    }
}

TEST_F(House, TheObjectsTheGameLooksForAreThereWithTheirTagsAndLayers) {
    ASSERT_TRUE(load("Scene"));
    testing_support::getUpAtOnce(w());  // the player and its camera are found once it is up
    struct Expect {
        const char* name;
        const char* tag;
        int layer;
    };
    const Expect table[] = {
        {"Player", "Player", 9},         {"Main Camera", "Untagged", 0},      {"CameraShakeAnim", "Untagged", 0},
        {"PlayerSpawn", "Untagged", 0},  {"HexlaParent", "hexla", 10},        {"hexlaEye", "Untagged", 10},
        {"doorRay", "Untagged", 10},     {"animationHolder", "Untagged", 10}, {"GameController", "Untagged", 0},
        {"SoundEffects", "Untagged", 0}, {"moveJoystick", "Untagged", 5},     {"FrontDoor", "exitdoor", 0},
        {"BrunnWater", "water", 0},      {"GroundSouth", "grus", 0},          {"StairColliderC", "golv", 0},
    };
    for (auto& e : table) {
        SCOPED_TRACE(e.name);
        GameObject* o = w().find(e.name);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->tag(), e.tag);
        EXPECT_EQ(o->layer(), e.layer);
    }
    EXPECT_EQ(w().find("Main Camera")->transform().parent()->gameObject().name(), "CameraShakeAnim");
    EXPECT_TRUE(w().findPath("Player/checkGround"));
    EXPECT_TRUE(w().findPath("HexlaParent/checkGround"));
    for (int i = 1; i <= 16; ++i) EXPECT_TRUE(w().find("Nav" + std::to_string(i))) << "Nav" << i;
    EXPECT_FALSE(w().find("Nav17"));
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(w().find("Bed" + std::to_string(i))) << "Bed" << i;
    GameObject* marker = w().findTemplate("TempNavObjects");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->tag(), "noiseobject");
}

TEST_F(House, PlayerSpawnAndEveryWaypointStandOnAFloor) {
    ASSERT_TRUE(load("Scene"));
    testing_support::getUpAtOnce(w());
    auto* physics = w().system<PhysicsWorld>();
    auto* nav = w().system<Navigation>();
    ASSERT_NE(physics, nullptr);
    ASSERT_NE(nav, nullptr);
    std::vector<std::string> names = {"PlayerSpawn", "Player", "HexlaParent"};
    for (int i = 1; i <= 16; ++i) names.push_back("Nav" + std::to_string(i));
    for (auto& n : names) {
        SCOPED_TRACE(n);
        Vec3 p = w().find(n)->transform().position();
        // A waypoint's mark may hang up to 1.6 m over its floor (or under it, in the cellar), so
        // that her arrival, 5 m in space, does not reach the floor on its far side: its floor is
        // the walkable one straight under or over it, and nearer than any other.
        float near = 0.05f;
        if (n.rfind("Nav", 0) == 0) {
            NavHit under;
            ASSERT_TRUE(nav->samplePosition(p, 1.7f, under));
            EXPECT_LT(std::hypot(under.position.x - p.x, under.position.z - p.z), 0.05f);
            EXPECT_LT(std::abs(under.position.y - p.y), 1.7f);
            p = under.position;
            near = 0.1f;  // the mesh lies within its cell height of the floor
        }
        // The ground ray the game casts: straight down; the object's own collider is not hit.
        RaycastHit hit;
        ASSERT_TRUE(physics->raycast(p + Vec3(0, 0.5f, 0), -kUp, hit, 2.0f));
        // Inside on a floor, outside on the yard's gravel.
        EXPECT_TRUE(hit.object->compareTag("golv") || hit.object->compareTag("grus")) << hit.object->tag();
        EXPECT_TRUE(hit.collider->walkable);
        EXPECT_NEAR(hit.point.y, p.y, near);
    }
}

TEST_F(House, EveryWaypointIsReachableFromEveryOtherOnTheNavigationMesh) {
    ASSERT_TRUE(load("Scene"));
    auto* nav = w().system<Navigation>();
    ASSERT_NE(nav, nullptr);
    ASSERT_TRUE(nav->isBuilt());
    // Each waypoint's way ends on the floor under (or over) its mark.
    std::vector<Vec3> points;
    for (int i = 1; i <= 16; ++i) {
        Vec3 p = w().find("Nav" + std::to_string(i))->transform().position();
        NavHit under;
        ASSERT_TRUE(nav->samplePosition(p, 1.7f, under)) << "Nav" << i;
        points.push_back(under.position);
    }
    // From Nav1 to every other and back covers every pair: paths are symmetric on one mesh, and
    // any two points both joined to Nav1 are joined to each other.
    for (size_t i = 1; i < points.size(); ++i)
        for (auto [from, to] : {std::pair{points[0], points[i]}, std::pair{points[i], points[0]}}) {
            NavPath path;
            EXPECT_EQ(nav->calculatePath(from, to, path), NavPathStatus::Complete) << "Nav1 <-> Nav" << i + 1;
            ASSERT_FALSE(path.corners.empty());
            EXPECT_LT(distance(path.corners.back(), to), 0.3f) << "Nav1 <-> Nav" << i + 1;
        }
}

TEST_F(House, HexlaAndTheCameraCarryTheirClips) {
    ASSERT_TRUE(load("Scene"));
    struct Expect {
        const char* object;
        const char* clip;
        WrapMode wrap;
        bool steps;  // marked frames call `step`
    };
    const Expect table[] = {
        {"HexlaParent/animationHolder", "Walk", WrapMode::Loop, true},
        {"HexlaParent/animationHolder", "idle", WrapMode::Loop, false},
        {"HexlaParent/animationHolder", "Look", WrapMode::Loop, false},
        {"HexlaParent/animationHolder", "lookBed", WrapMode::Once, false},
        {"HexlaParent/animationHolder", "Hit", WrapMode::Once, false},
        {"HexlaParent/animationHolder", "pepperHit", WrapMode::Once, false},
        {"Player/Body/CameraShakeAnim/Main Camera", "HeadBobAnimation", WrapMode::Loop, true},
        {"Player/Body/CameraShakeAnim/Main Camera", "HeadBobAnimation2", WrapMode::Loop, true},
        {"Player/Body/CameraShakeAnim/Main Camera", "HeadBobAnimation3", WrapMode::Loop, true},
        {"Player/Body/CameraShakeAnim/Main Camera", "playerHurt", WrapMode::Once, false},
        {"Player/Body/CameraShakeAnim/Main Camera", "PlayerDie", WrapMode::ClampForever, false},
    };
    for (auto& e : table) {
        SCOPED_TRACE(std::string(e.object) + " " + e.clip);
        GameObject* o = w().findPath(e.object);
        ASSERT_NE(o, nullptr);
        auto* anim = o->getComponent<Animation>();
        ASSERT_NE(anim, nullptr);
        const AnimationClip* clip = nullptr;
        for (auto& c : anim->clips)
            if (c.name == e.clip) clip = c.get();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->wrapMode, e.wrap);
        EXPECT_GE(clip->length, 0.5f);
        EXPECT_LE(clip->length, 5.0f);
        bool steps = false;
        for (auto& ev : clip->events) steps = steps || ev.method == "step";
        EXPECT_EQ(steps, e.steps);
    }
}

TEST_F(House, TheGameStartsInBedWithTheDayComponentsOnTheirObjects) {
    ASSERT_TRUE(load("Scene"));
    struct Expect {
        const char* object;
        const char* component;
    };
    const Expect table[] = {
        {"GameController", "startNewDay"},          {"GameController", "endDay"},
        {"GameController", "playerCaughtUnderBed"}, {"GameController", "resetDay"},
        {"GameController", "playerDead"},           {"GameController", "playerInBeartrap"},
        {"GameController", "AudioSource"},          {"Player", "playerCaught"},
        {"GameOverScene4", "GameOverScene4"},       {"NeedToGetOutZone", "NeedToGetOuttrigger"},
        {"GameOverScenes", "gameOverScenes"},
    };
    for (auto& e : table) {
        SCOPED_TRACE(std::string(e.object) + " " + e.component);
        GameObject* o = w().findPath(e.object);
        ASSERT_NE(o, nullptr);
        EXPECT_NE(o->getComponent(e.component), nullptr);
    }
    // Before the first morning: the player lies in bed, the screen is black, Hexla's brain is off,
    // and the start position is where the wake-up clips end.
    EXPECT_FALSE(w().findPath("Player")->activeSelf());
    EXPECT_TRUE(w().findPath("BedView")->activeSelf());
    EXPECT_FLOAT_EQ(w().findPath("HUD/BlackScreen")->getComponent<engine::Image>()->alpha(), 1.0f);
    EXPECT_FALSE(w().findPath("HexlaParent")->getComponent("EnemyAIHexla")->enabled());
    EXPECT_LT(distance(w().findPath("PlayerStartPos")->transform().position(),
                       w().findPath("PlayerSpawn")->transform().position()),
              0.01f);
    auto* bedAnim = w().findPath("BedView/PlayerCamInBed")->getComponent<Animation>();
    ASSERT_NE(bedAnim, nullptr);
    for (const char* clip : {"PlayerInBed", "PlayerInBed2", "PlayerInBed3"}) {
        SCOPED_TRACE(clip);
        const AnimationClip* c = nullptr;
        for (auto& k : bedAnim->clips)
            if (k.name == clip) c = k.get();
        ASSERT_NE(c, nullptr);
        // Rewound at high speed by the end of day and played again each morning; over by the get-up.
        EXPECT_EQ(c->wrapMode, WrapMode::Once);
        EXPECT_LE(c->length, 11.0f);
    }
}

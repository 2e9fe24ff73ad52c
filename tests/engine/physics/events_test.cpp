#include <gtest/gtest.h>

#include "physics_fixture.h"

using namespace physics_test;
using testing_support::TestWorld;

namespace {

struct Zone {
    TestWorld t;
    GameObject* zone = nullptr;
    GameObject* p = nullptr;
    Recorder* zoneRec = nullptr;
    Recorder* playerRec = nullptr;
    Walker* walker = nullptr;
    Zone() {
        World& w = *t.world;
        floor(w);
        zone = box(w, "Zone", {0, 1, 3}, {3, 2, 2}, Vec3(0), true);
        zoneRec = zone->addComponent<Recorder>();
        p = player(w);
        playerRec = p->addComponent<Recorder>();
        walker = p->addComponent<Walker>();
        steps(t, 3);
    }
};

TEST(Triggers, ControllerWalkingThroughAZone) {
    Zone z;
    z.walker->direction = {0, 0, 1};
    // From z = 0 to 8 at 4 m/s: the capsule (radius 0.5) overlaps the zone (z 2..4) while its
    // centre is in 1.5..4.5, i.e. 3 m = 0.75 s, about 37 steps.
    seconds(z.t, 2.0f);
    EXPECT_EQ(z.zoneRec->count("trigger enter Player"), 1);
    EXPECT_EQ(z.zoneRec->count("trigger exit Player"), 1);
    int stay = z.zoneRec->count("trigger stay Player");
    EXPECT_GE(stay, 34);
    EXPECT_LE(stay, 39);
    // Enter first, stays between, exit last; the player hears the same about the zone.
    EXPECT_EQ(z.zoneRec->events.front(), "trigger enter Player");
    EXPECT_EQ(z.zoneRec->events.back(), "trigger exit Player");
    EXPECT_EQ(z.playerRec->count("trigger enter Zone"), 1);
    EXPECT_EQ(z.playerRec->count("trigger stay Zone"), stay);
    EXPECT_EQ(z.playerRec->count("trigger exit Zone"), 1);
    EXPECT_EQ(z.zoneRec->count("collision"), 0) << "a trigger never collides";
}

TEST(Triggers, DeactivatedInsideGivesNoExitAndReactivatedGivesANewEnter) {
    Zone z;
    z.p->transform().setPosition({0, 1.08f, 3});
    steps(z.t, 3);
    ASSERT_EQ(z.zoneRec->count("trigger enter Player"), 1);
    z.p->setActive(false);
    steps(z.t, 5);
    EXPECT_EQ(z.zoneRec->count("trigger exit"), 0);
    z.zoneRec->events.clear();
    steps(z.t, 2);
    EXPECT_TRUE(z.zoneRec->events.empty()) << "no stay while inactive";
    z.p->setActive(true);
    steps(z.t, 1);
    EXPECT_EQ(z.zoneRec->count("trigger enter Player"), 1);
    EXPECT_EQ(z.zoneRec->count("trigger exit"), 0);
}

TEST(Triggers, DisablingOrDestroyingAColliderEndsItsOverlapsSilently) {
    for (int mode = 0; mode < 2; ++mode) {
        Zone z;
        z.p->transform().setPosition({0, 1.08f, 3});
        steps(z.t, 3);
        auto* zc = z.zone->getComponent<Collider>();
        if (mode == 0)
            zc->setEnabled(false);
        else
            z.t.world->destroy(zc);
        steps(z.t, 3);
        EXPECT_EQ(z.zoneRec->count("trigger exit"), 0) << mode;
        EXPECT_EQ(z.playerRec->count("trigger exit"), 0) << mode;
        if (mode == 0) {
            z.zoneRec->events.clear();
            zc->setEnabled(true);
            steps(z.t, 1);
            EXPECT_EQ(z.zoneRec->count("trigger enter Player"), 1) << "enabled around the player";
        }
    }
}

TEST(Triggers, CreatedAroundAnOverlapEntersOnTheNextStep) {
    TestWorld t;
    World& w = *t.world;
    floor(w);
    GameObject* p = player(w);
    auto* pr = p->addComponent<Recorder>();
    steps(t, 2);
    // A noise zone made at the player: its overlap exists from the start.
    GameObject* zone = box(w, "Noise", p->transform().position(), {4, 4, 4}, Vec3(0), true);
    auto* zr = zone->addComponent<Recorder>();
    EXPECT_TRUE(zr->events.empty());
    steps(t, 1);
    EXPECT_EQ(zr->count("trigger enter Player"), 1);
    EXPECT_EQ(pr->count("trigger enter Noise"), 1);
}

TEST(Triggers, EventsReachDisabledComponentsButNotInactiveObjects) {
    Zone z;
    z.zoneRec->setEnabled(false);
    z.p->transform().setPosition({0, 1.08f, 3});
    steps(z.t, 2);
    EXPECT_EQ(z.zoneRec->count("trigger enter Player"), 1);
}

TEST(Triggers, CodeMovedColliderEntersAStaticSensor) {
    // An animated car (no body) driven through a sensor.
    TestWorld t;
    World& w = *t.world;
    GameObject* sensor = box(w, "Sensor", {0, 1, 0}, {2, 2, 2}, Vec3(0), true);
    auto* rec = sensor->addComponent<Recorder>();
    GameObject* car = box(w, "Car", {-6, 1, 0}, {2, 1, 1});
    steps(t, 2);
    for (int i = 0; i < 60; ++i) {
        car->transform().setPosition(car->transform().position() + Vec3(0.2f, 0, 0));
        steps(t, 1);
    }
    EXPECT_EQ(rec->count("trigger enter Car"), 1);
    EXPECT_EQ(rec->count("trigger exit Car"), 1);
}

TEST(Triggers, StaticCollidersNeverMetDoNotReport) {
    // A zone touching the floor reports nothing until something moves.
    TestWorld t;
    World& w = *t.world;
    floor(w);
    GameObject* zone = box(w, "Zone", {0, 0, 0}, {2, 2, 2}, Vec3(0), true);
    auto* rec = zone->addComponent<Recorder>();
    steps(t, 5);
    EXPECT_TRUE(rec->events.empty());
}

TEST(Collisions, KinematicPropSwitchedToDynamicFallsOntoTheFloor) {
    TestWorld t;
    World& w = *t.world;
    GameObject* fl = floor(w, "Golv");
    fl->setTag("golv");
    GameObject* prop = box(w, "Prop", {0, 3, 0}, {0.5f, 0.5f, 0.5f});
    auto* rb = prop->addComponent<RigidBody>();
    rb->setKinematic(true);
    auto* rec = prop->addComponent<Recorder>();
    auto* floorRec = fl->addComponent<Recorder>();
    seconds(t, 0.5f);
    EXPECT_NEAR(prop->transform().position().y, 3.0f, 1e-5f) << "kinematic: stays put";
    rb->setKinematic(false);
    seconds(t, 2.0f);
    EXPECT_NEAR(prop->transform().position().y, 0.25f, 0.03f);
    ASSERT_GE(rec->collisions.size(), 1u);
    const Collision& c = rec->collisions.front();
    EXPECT_EQ(c.object->tag(), "golv");
    EXPECT_EQ(c.collider, fl->getComponent<Collider>());
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_GT(c.normal.y, 0.9f) << "from the floor towards the prop";
    EXPECT_GT(c.relativeVelocity.y, 5.0f) << "the floor's velocity minus the falling prop's, before the impact";
    EXPECT_EQ(floorRec->count("collision enter Prop"), 1);
    // Back to kinematic: it stays where it came to rest.
    rb->setKinematic(true);
    Vec3 rest = prop->transform().position();
    seconds(t, 0.5f);
    EXPECT_EQ(prop->transform().position(), rest);
    EXPECT_EQ(rb->velocity(), Vec3(0));
}

TEST(Collisions, KinematicBodyFollowsItsTransformAndPushesBodies) {
    TestWorld t;
    World& w = *t.world;
    floor(w);
    GameObject* pusher = box(w, "Pusher", {-3, 0.5f, 0}, {1, 1, 1});
    pusher->addComponent<RigidBody>()->setKinematic(true);
    GameObject* crate = box(w, "Crate", {0, 0.5f, 0}, {1, 1, 1});
    crate->addComponent<RigidBody>();
    auto* rec = crate->addComponent<Recorder>();
    seconds(t, 0.2f);
    for (int i = 0; i < 50; ++i) {
        pusher->transform().setPosition(pusher->transform().position() + Vec3(0.06f, 0, 0));
        steps(t, 1);
    }
    EXPECT_GT(crate->transform().position().x, 0.5f);
    EXPECT_EQ(rec->count("collision enter Pusher"), 1);
}

TEST(Collisions, IgnoredPairPassesThroughUntilCleared) {
    TestWorld t;
    World& w = *t.world;
    GameObject* fl = floor(w);
    GameObject* ball = w.createObject("Ball");
    ball->transform().setPosition({0, 2, 0});
    ball->addComponent<SphereCollider>()->radius = 0.25f;
    ball->addComponent<RigidBody>();
    auto* rec = ball->addComponent<Recorder>();
    auto& ph = physics(w);
    ph.ignoreCollision(ball->getComponent<Collider>(), fl->getComponent<Collider>());
    EXPECT_TRUE(ph.collisionIgnored(fl->getComponent<Collider>(), ball->getComponent<Collider>()));
    seconds(t, 1.5f);
    EXPECT_LT(ball->transform().position().y, -2.0f);
    EXPECT_TRUE(rec->events.empty());

    // A controller and a door: it walks through, and a trigger ignored with it stays silent.
    GameObject* door = box(w, "Door", {0, 1.5f, 2}, {4, 3, 0.2f});
    GameObject* zone = box(w, "Zone", {0, 1, 4}, {4, 2, 1}, Vec3(0), true);
    auto* zr = zone->addComponent<Recorder>();
    GameObject* p = player(w, {0, 0, 0});
    auto* walker = p->addComponent<Walker>();
    ph.ignoreCollision(ball->getComponent<Collider>(), fl->getComponent<Collider>(), false);
    ph.ignoreCollision(p->getComponent<Collider>(), door->getComponent<Collider>());
    ph.ignoreCollision(p->getComponent<Collider>(), zone->getComponent<Collider>());
    steps(t, 3);
    walker->direction = {0, 0, 1};
    seconds(t, 1.5f);
    EXPECT_GT(p->transform().position().z, 5.0f);
    EXPECT_TRUE(zr->events.empty());
}

TEST(Collisions, LayerMatrixFromTheProjectSettings) {
    TestWorld t;
    World& w = *t.world;
    auto& ph = physics(w);
    std::vector<std::string> layers(32, "");
    layers[0] = "Default";
    layers[9] = "Player";
    layers[10] = "Hexla";
    auto cfg = nlohmann::json::parse(R"({"gravity": [0, -5, 0],
        "ignoreLayerCollisions": [["Player", "Hexla"], ["Player", "Nope"], [3], [0, 40]]})");
    ph.configure(cfg, layers);
    EXPECT_EQ(ph.gravity(), Vec3(0, -5, 0));
    EXPECT_FALSE(ph.layersCollide(9, 10));
    EXPECT_FALSE(ph.layersCollide(10, 9));
    EXPECT_TRUE(ph.layersCollide(9, 0));
    // Each bad entry is named, and the good ones still apply.
    EXPECT_TRUE(w.log().contains("project.json: physics.ignoreLayerCollisions[1]: unknown layer \"Nope\""));
    EXPECT_TRUE(w.log().contains("project.json: physics.ignoreLayerCollisions[2]: expected [layer, layer]"));
    EXPECT_TRUE(w.log().contains("project.json: physics.ignoreLayerCollisions[3]: unknown layer 40"));
    ph.configure(nlohmann::json::parse(R"({"gravity": "down"})"), layers);
    EXPECT_TRUE(w.log().contains("project.json: physics.gravity: expected [x, y, z]"));
    EXPECT_EQ(ph.gravity(), Vec3(0, -5, 0));

    // A player on "Player" walks through a wall on "Hexla".
    floor(w);
    GameObject* wall = box(w, "Wall", {0, 1.5f, 2}, {4, 3, 0.2f});
    wall->setLayer(10);
    GameObject* p = player(w);
    p->setLayer(9);
    auto* walker = p->addComponent<Walker>();
    steps(t, 3);
    walker->direction = {0, 0, 1};
    seconds(t, 1.0f);
    EXPECT_GT(p->transform().position().z, 3.0f);
}

TEST(Collisions, FirstColliderOfAnObjectIsInComponentOrder) {
    TestWorld t;
    World& w = *t.world;
    GameObject* o = w.createObject("Hexla");
    auto* solid = o->addComponent<CapsuleCollider>();
    o->addComponent<SphereCollider>()->isTrigger = true;
    EXPECT_EQ(o->getComponent<Collider>(), solid);
    GameObject* p = player(w);
    EXPECT_EQ(p->getComponent<Collider>(), p->getComponent<CharacterController>());
}

TEST(Collisions, SceneUnloadLeavesNoBulletObjects) {
    TestWorld t;
    World& w = *t.world;
    w.setSceneLoader([](World& world, const std::string& name) {
        int n = name == "A" ? 5 : 2;
        for (int i = 0; i < n; ++i) {
            GameObject* o = box(world, name + std::to_string(i), {float(i) * 2, 0, 0}, {1, 1, 1});
            if (i == 0) o->addComponent<RigidBody>();
            if (i == 1) {
                o->addComponent<RigidBody>();
                o->addComponent<HingeJoint>();
            }
        }
        return true;
    });
    GameObject* kept = box(w, "Kept", {0, 10, 0}, {1, 1, 1});
    w.dontDestroyOnLoad(kept);
    ASSERT_TRUE(w.loadSceneNow("A"));
    steps(t, 3);
    EXPECT_EQ(physics(w).objectCount(), 6u);
    ASSERT_TRUE(w.loadSceneNow("B"));
    EXPECT_EQ(physics(w).objectCount(), 3u);
    steps(t, 3);
    EXPECT_EQ(physics(w).jointCount(), 1u);
}

}  // namespace

namespace {

// On enter, switches the entering object off and destroys its own collider.
struct Slammer : Component {
    int enters = 0, stays = 0;
    void onTriggerEnter(Collider& other) override {
        ++enters;
        other.gameObject().setActive(false);
        world().destroy(gameObject().getComponent<Collider>());
    }
    void onTriggerStay(Collider&) override { ++stays; }
};

TEST(Triggers, HandlersMaySwitchOffAndDestroyWhatTheyHear) {
    TestWorld t;
    World& w = *t.world;
    floor(w);
    GameObject* zone = box(w, "Zone", {0, 1, 0}, {3, 3, 3}, Vec3(0), true);
    auto* slam = zone->addComponent<Slammer>();
    auto* rec = zone->addComponent<Recorder>();
    GameObject* p = player(w);
    auto* prec = p->addComponent<Recorder>();
    steps(t, 3);
    EXPECT_EQ(slam->enters, 1);
    EXPECT_EQ(slam->stays, 0);
    EXPECT_FALSE(p->activeSelf());
    // The recorder after the slammer on the zone hears nothing more, nor does the player.
    EXPECT_TRUE(rec->events.empty());
    EXPECT_TRUE(prec->events.empty());
    EXPECT_EQ(physics(w).objectCount(), 1u) << "only the floor is left";
}

TEST(Collisions, BodyRemovedWhileFallingLeavesAStillCollider) {
    TestWorld t;
    World& w = *t.world;
    floor(w);
    GameObject* crate = box(w, "Crate", {0, 5, 0}, {1, 1, 1});
    auto* rb = crate->addComponent<RigidBody>();
    seconds(t, 0.3f);
    w.destroy(rb);  // gone at the end of the next frame
    steps(t, 1);
    float y = crate->transform().position().y;
    EXPECT_LT(y, 5.0f);
    seconds(t, 0.5f);
    EXPECT_EQ(crate->transform().position().y, y) << "no body: it stays where it was";
    RaycastHit hit;
    ASSERT_TRUE(physics(w).raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.object, crate);
    // And a new body makes it fall again.
    crate->addComponent<RigidBody>();
    seconds(t, 1.5f);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
}

}  // namespace

// Colliders that stay where they are sleep in the simulation; what they overlap goes on being
// reported every step, and what changes around them is still seen.
TEST(Triggers, StillCollidersKeepTheirOverlapsWhileTheySleep) {
    TestWorld t;
    World& w = *t.world;
    floor(w);
    box(w, "Shelf", {0, 1, 0}, {2, 0.2f, 2});
    // A zone moved by code onto the shelf, then left there.
    GameObject* zone = box(w, "Zone", {5, 1.2f, 0}, {0.5f, 0.5f, 0.5f}, Vec3(0), true);
    auto* rec = zone->addComponent<Recorder>();
    // A prop resting on the floor with its fall trigger as a child.
    GameObject* prop = box(w, "Prop", {-4, 0.3f, 0}, {0.5f, 0.5f, 0.5f});
    prop->addComponent<RigidBody>();
    GameObject* fall = box(w, "FallTrigger", {-4, 0.1f, 0}, {0.6f, 0.4f, 0.6f}, Vec3(0), true);
    fall->transform().setParent(&prop->transform());
    auto* fallRec = fall->addComponent<Recorder>();
    steps(t, 2);
    zone->transform().setPosition({0, 1.2f, 0});
    seconds(t, 4);  // long enough for the prop to fall asleep
    ASSERT_TRUE(physics(w).bodySleeping(*prop->getComponent<RigidBody>()));
    rec->events.clear();
    fallRec->events.clear();
    steps(t, 50);
    EXPECT_EQ(rec->count("trigger stay Shelf"), 50);
    EXPECT_EQ(fallRec->count("trigger stay Floor"), 50);
    EXPECT_EQ(rec->count("trigger exit"), 0);
    EXPECT_EQ(fallRec->count("trigger exit"), 0);

    // A collider made inside the sleeping zone enters; moving the zone off ends both overlaps.
    box(w, "Book", {0, 1.3f, 0}, {0.2f, 0.2f, 0.2f});
    steps(t, 1);
    EXPECT_EQ(rec->count("trigger enter Book"), 1);
    zone->transform().setPosition({5, 1.2f, 0});
    steps(t, 1);
    EXPECT_EQ(rec->count("trigger exit Shelf"), 1);
    EXPECT_EQ(rec->count("trigger exit Book"), 1);
}

// A player standing still whose turn is written at every step, as the look code does: the
// capsule and the trigger under it stay awake, but pairs that reach no solver and whose sides
// have not moved are not worked out again, and still report their overlaps. The least move or
// turn is seen at once.
TEST(Triggers, UnmovedPairsAreNotTestedAgainButStillReport) {
    TestWorld t;
    World& w = *t.world;
    floor(w);
    GameObject* zone = box(w, "Zone", {0, 1, 0}, {3, 2, 3}, Vec3(0), true);
    auto* zoneRec = zone->addComponent<Recorder>();
    GameObject* p = player(w);
    GameObject* feet = box(w, "Feet", {0, 0.1f, 0}, {0.6f, 0.4f, 0.6f}, Vec3(0), true);
    feet->transform().setParent(&p->transform());
    auto* feetRec = feet->addComponent<Recorder>();
    steps(t, 3);
    zoneRec->events.clear();
    feetRec->events.clear();
    for (int i = 0; i < 20; ++i) {
        p->transform().setEulerAngles({0, 30, 0});
        steps(t, 1);
        if (i > 0) {
            EXPECT_EQ(physics(w).pairsTested(), 0u) << "step " << i;
        }
    }
    EXPECT_EQ(zoneRec->count("trigger stay Player"), 20);
    EXPECT_EQ(zoneRec->count("trigger stay Feet"), 20);
    EXPECT_EQ(feetRec->count("trigger stay Floor"), 20);
    EXPECT_EQ(feetRec->count("trigger stay Player"), 20);

    // Turned by a degree: the feet's pairs are worked out again, the upright capsule's are not.
    p->transform().setEulerAngles({0, 31, 0});
    steps(t, 1);
    EXPECT_EQ(physics(w).pairsTested(), 3u) << "the feet with the floor, the zone and the capsule";

    // Put just outside the zone (capsule radius 0.5, zone edge at x = 1.5): both leave it.
    p->transform().setPosition(p->transform().position() + Vec3(2.0f + 1e-3f, 0, 0));
    steps(t, 1);
    EXPECT_EQ(zoneRec->count("trigger exit Player"), 1);
    EXPECT_EQ(zoneRec->count("trigger exit Feet"), 1);
    EXPECT_EQ(feetRec->count("trigger exit Floor"), 0);
}

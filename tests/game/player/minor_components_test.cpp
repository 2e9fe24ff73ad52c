// The small player components: the push of loose bodies, the landing sound, the late drawing
// and slow motion.

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/media_fixture.h"
#include "game/player/MinorComponents.h"
#include "support/test_world.h"

using namespace engine;

// Calls the push rule directly, without a walking player: it returns whether the body may be
// pushed and writes the velocity to the last argument.
TEST(PushRigidbody, WalkingIntoALooseBodyPushesItAlongTheGroundOnly) {
    testing_support::TestWorld tw;
    for (auto& e : tw.load(R"({"objects": [
        {"name": "Crate", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]},
        {"name": "Fixed", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": true}]}]})"))
        ADD_FAILURE() << e;
    auto* crate = tw.find("Crate")->getComponent<RigidBody>();
    auto* fixed = tw.find("Fixed")->getComponent<RigidBody>();
    struct Case {
        const RigidBody* body;
        Vec3 dir;
        bool pushes;
        Vec3 velocity;
    };
    // With speed 2, the direction (0.6, -0.3, 0.8) gives (1.2, 0, 1.6): the sideways parts are
    // doubled and the downward part is dropped. A steeper downward direction, -0.5, is refused
    // even though it has a large forward part, so standing on a body does not push it. A kinematic
    // body and a null one are refused too.
    for (Case c : {Case{crate, {1, 0, 0}, true, {2, 0, 0}}, Case{crate, {0.6f, -0.3f, 0.8f}, true, {1.2f, 0, 1.6f}},
                   Case{crate, {0, -0.5f, 0.86f}, false, {}}, Case{fixed, {1, 0, 0}, false, {}},
                   Case{nullptr, {1, 0, 0}, false, {}}}) {
        // Starts at 9 on each axis, so a component that the push leaves unwritten fails the
        // checks, the zero y included.
        Vec3 v{9};
        EXPECT_EQ(game::LooseBodyPusher::pushVelocity(c.body, c.dir, 2, v), c.pushes);
        if (c.pushes) {
            EXPECT_FLOAT_EQ(v.x, c.velocity.x);
            EXPECT_FLOAT_EQ(v.y, 0);
            EXPECT_FLOAT_EQ(v.z, c.velocity.z);
        }
    }
}

TEST(MinorPlayerComponents, TheLandingSoundsOnceAndTheLateDrawAndSlowMotionApply) {
    testing_support::TestWorld tw;
    game_test::addSounds(tw, {"land"});
    auto shared = std::make_shared<Material>();
    // Registered before the scene loads, because both renderers look it up there by name; the
    // pointer is kept to inspect the shared copy afterwards.
    tw.assets.put<Material>("m", shared);
    for (auto& e : tw.load(R"({"objects": [
        {"name": "SoundEffects", "components": [{"type": "soundEffects", "landBRSound": "land"}]},
        {"name": "Spot", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
           {"type": "playerLandBR", "soundHolder": "SoundEffects"}]},
        {"name": "Ghost", "components": [{"type": "MeshRenderer", "shape": "box", "materials": ["m"]}, {"type": "InvinsibleObj"}],
         "children": [{"name": "Veil", "components": [{"type": "MeshRenderer", "shape": "box", "materials": ["m"]}]}]},
        {"name": "Slow", "components": [{"type": "SlowMotion"}]}]})"))
        ADD_FAILURE() << e;
    tw.step(2);
    EXPECT_FLOAT_EQ(tw.world->timeScale(), 0.4f);
    // Only Ghost carries the component, so Veil's value shows that the change reaches child
    // renderers as well.
    for (const char* p : {"Ghost", "Ghost/Veil"})
        EXPECT_EQ(tw.path(p)->getComponent<MeshRenderer>()->currentMaterial().renderQueue, 2002) << p;
    EXPECT_EQ(shared->renderQueue, -1);  // the shared material is left alone

    // The player arrives at height 5, clear of the spot's box, whose top is at y = 1, so loading
    // alone cannot count as a landing.
    for (auto& e : tw.load(R"({"objects": [{"name": "Player", "tag": "Player", "position": [0, 5, 0], "components": [
        {"type": "SphereCollider", "radius": 0.4}, {"type": "Rigidbody", "isKinematic": true}]}]})",
                           "player.json"))
        ADD_FAILURE() << e;
    // Undoes the 0.4 set by the slow motion, so the landing is checked at normal speed.
    tw.world->setTimeScale(1);
    tw.step(2);
    EXPECT_EQ(game_test::started(tw, "land"), 0u);
    tw.find("Player")->transform().setPosition({0, 0, 0});
    // Several steps pass with the player inside, so a sound repeated on each step would be counted
    // more than once.
    tw.step(5);
    EXPECT_EQ(game_test::started(tw, "land"), 1u);
    EXPECT_FALSE(tw.path("Spot")->activeSelf());
}

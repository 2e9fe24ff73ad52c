// How particles look: each one's size and colour over its life (so that an end colour with alpha
// 0 fades it out), the material they draw with, and the burst a muzzle flash emits at each play.

#include <gtest/gtest.h>

#include <set>

#include "engine/render/particle_system.h"
#include "support/test_world.h"

namespace {

using namespace engine;
using testing_support::TestWorld;

TEST(ParticleLook, SizeAndColourGoFromStartToEndOverEachLife) {
    TestWorld t;
    auto smoke = std::make_shared<Material>();
    smoke->color = {0.5f, 1, 1, 0.8f};
    t.assets.put<Material>("steam", smoke);
    ASSERT_TRUE(t.load(R"({"objects": [{"name": "Steam", "components": [{"type": "ParticleSystem",
        "playOnAwake": false, "material": "steam", "lifetime": 2, "burst": 3,
        "startSize": 0.2, "endSize": 1.0, "startColor": [1, 1, 1, 1], "endColor": [1, 0.5, 0, 0]}]}]})")
                    .empty());
    auto* ps = t.find("Steam")->getComponent<ParticleSystem>();
    EXPECT_EQ(ps->material.get(), smoke.get());
    struct Case {
        float age, lifetime;
        float size;
        Color color;
    };
    const Case cases[] = {
        {0, 2, 0.2f, {0.5f, 1, 1, 0.8f}}, {1, 2, 0.6f, {0.5f, 0.75f, 0.5f, 0.4f}},
        {2, 2, 1.0f, {0.5f, 0.5f, 0, 0}}, {3, 2, 1.0f, {0.5f, 0.5f, 0, 0}},  // past its life it keeps the end look
        {0, 0, 1.0f, {0.5f, 0.5f, 0, 0}},  // a particle with no life shows its end at once
    };
    for (const Case& c : cases) {
        Particle p;
        p.age = c.age;
        p.lifetime = c.lifetime;
        EXPECT_FLOAT_EQ(ps->sizeOf(p), c.size) << c.age << " of " << c.lifetime;
        Color got = ps->colorOf(p);
        EXPECT_NEAR(got.r, c.color.r, 1e-6f);
        EXPECT_NEAR(got.g, c.color.g, 1e-6f);
        EXPECT_NEAR(got.b, c.color.b, 1e-6f);
        EXPECT_NEAR(got.a, c.color.a, 1e-6f) << c.age << " of " << c.lifetime;
    }
    // A size that would shrink below nothing stays at nothing; without a material the colour over
    // life is the whole colour.
    ps->endSize = -1;
    ps->material = {};
    Particle p;
    p.age = 2;
    p.lifetime = 2;
    EXPECT_EQ(ps->sizeOf(p), 0.0f);
    EXPECT_EQ(ps->colorOf(p), (Color{1, 0.5f, 0, 0}));
}

TEST(ParticleLook, EachPlayEmitsTheBurstAtOnce) {
    TestWorld t;
    ASSERT_TRUE(
        t.load(R"({"objects": [{"name": "MuzzleFlash", "active": false, "components": [{"type": "ParticleSystem",
        "playOnAwake": true, "looping": false, "duration": 0.1, "emission": false, "burst": 6, "lifetime": 0.15,
        "speed": 1}]}]})")
            .empty());
    GameObject* flash = t.find("MuzzleFlash");
    ASSERT_EQ(flash, nullptr) << "inactive: not found by name";
    flash = t.path("MuzzleFlash");
    auto* ps = flash->getComponent<ParticleSystem>();
    EXPECT_EQ(ps->particleCount(), 0);
    flash->setActive(true);
    EXPECT_EQ(ps->particleCount(), 6) << "switched on, it plays, and the play bursts";
    ps->play();
    EXPECT_EQ(ps->particleCount(), 6) << "a play while it plays adds nothing";
    t.stepSeconds(0.2f, 0.02f);
    EXPECT_EQ(ps->particleCount(), 0) << "the flash is over";
    EXPECT_FALSE(ps->isPlaying());
    ps->play();
    EXPECT_EQ(ps->particleCount(), 6) << "the next shot flashes again";
    std::set<float> turns;
    for (auto& p : ps->particles()) turns.insert(p.rotation);
    EXPECT_EQ(turns.size(), 6u) << "each sprite turned its own way";
}

}  // namespace

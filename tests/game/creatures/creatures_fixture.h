#pragma once
// Small worlds for the creatures' tests: a scene snippet loaded beside the clips and sounds it
// names (made in code), stepped at 60 frames a second, with the recorded sounds to read. A
// player is a box tagged "Player" that a test puts in and out of the creatures' zones, as the
// player's capsule goes.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "tests/game/media_fixture.h"

namespace creatures_test {

struct Creatures {
    testing_support::TestWorld t;

    Creatures(std::initializer_list<const char*> clips, std::initializer_list<const char*> sounds) {
        for (const char* c : clips) game_test::addClip(t, c, 1.0f, engine::WrapMode::Loop);
        game_test::addSounds(t, sounds);
    }
    void load(const std::string& json) {
        auto errors = t.load(json);
        ASSERT_TRUE(errors.empty()) << errors.front();
        t.step();
    }
    engine::GameObject* at(const std::string& path) const { return t.path(path); }
    template <class T>
    T& get(const std::string& path) const {
        T* c = t.path(path) ? t.path(path)->template getComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    bool active(const std::string& path) const { return at(path) && at(path)->activeSelf(); }
    engine::Vec3 position(const std::string& path) const { return at(path)->transform().position(); }
    void moveTo(const std::string& path, engine::Vec3 p) { at(path)->transform().setPosition(p); }
    void seconds(float s) { t.stepSeconds(s); }
    void frames(int n = 1) { t.step(n); }
    size_t played(const char* clip) { return game_test::started(t, clip); }
    std::string state(const std::string& animatorPath) { return get<engine::Animator>(animatorPath).currentState(); }
};

}  // namespace creatures_test

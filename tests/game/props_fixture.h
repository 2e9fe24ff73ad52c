#pragma once
// A small world for the set pieces, the scare props and the figures: the scene snippet of a
// test, with the clips and sounds it names made up for it (one second each unless given), and
// helpers to step it, touch its triggers and read what it played.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/test_world.h"

namespace props {

using engine::GameObject;
using engine::Vec3;
using nlohmann::json;

inline json comp(const std::string& type, json fields = json::object()) {
    fields["type"] = type;
    return fields;
}

// An object with a box collider (a trigger when `trigger`), at `at`, tagged `tag`.
inline json boxAt(const std::string& name, Vec3 at, const std::string& tag = "Untagged", bool trigger = false,
                  json more = json::array()) {
    json comps = json::array({comp("BoxCollider", {{"isTrigger", trigger}})});
    for (auto& c : more) comps.push_back(c);
    return {{"name", name}, {"tag", tag}, {"position", {at.x, at.y, at.z}}, {"components", comps}};
}

struct Pieces {
    testing_support::TestWorld t;
    static constexpr float kDt = 1.0f / 60.0f;

    // `clips` are legacy clips (name to length in seconds), `sounds` the sounds the scene names.
    Pieces(json objects, std::map<std::string, float> clips = {}, std::vector<std::string> sounds = {},
           json templates = json::array()) {
        for (auto& [name, length] : clips) {
            auto c = std::make_shared<engine::AnimationClip>();
            std::string err;
            json j = {{"name", name}, {"length", length}, {"wrap", "once"}};
            EXPECT_TRUE(engine::parseAnimationClip(j, *c, err)) << err;
            t.assets.put<engine::AnimationClip>(name, c);
        }
        for (auto& name : sounds) {
            auto s = std::make_shared<engine::AudioClip>();
            s->name = name;
            s->length = 1;
            t.assets.put<engine::AudioClip>(name, s);
        }
        for (auto& e : t.load(json{{"objects", objects}, {"templates", templates}}.dump())) ADD_FAILURE() << e;
        // A scene with a walkable floor gets its navigation mesh before the first frame.
        if (auto* nav = t.world->system<engine::Navigation>()) nav->rebuild();
        step();
    }

    engine::World& w() { return *t.world; }
    GameObject* find(const std::string& name) { return t.world->find(name); }
    GameObject* path(const std::string& p) { return t.world->findPath(p); }
    template <class T>
    T* get(const std::string& object) {
        GameObject* o = path(object);
        return o ? o->getComponent<T>() : nullptr;
    }
    engine::Collider& collider(const std::string& object) { return *get<engine::Collider>(object); }

    void step(int frames = 1) { t.step(frames, kDt); }
    void seconds(float s) { t.stepSeconds(s, kDt); }
    double now() const { return t.world->time().time; }
    bool logged(std::string_view line) { return t.world->log().contains(line); }

    const engine::RecordingMixer& sounds() const { return *t.world->system<engine::Audio>()->recorder(); }
    size_t started(std::string_view clip) const { return sounds().count(engine::RecordingMixer::Kind::Start, clip); }
    size_t stopped(std::string_view clip = {}) const {
        return sounds().count(engine::RecordingMixer::Kind::Stop, clip);
    }
    bool playing(const std::string& object, const std::string& clip) {
        auto* a = get<engine::Animation>(object);
        return a && a->isPlaying(clip);
    }
    bool kinematic(const std::string& object) { return get<engine::RigidBody>(object)->isKinematic(); }
    bool active(const std::string& p) {
        GameObject* o = path(p);
        return o && o->activeSelf();
    }
    // How many noise markers of this name are alive (not on their way out).
    int markers(const std::string& name) {
        int n = 0;
        for (auto* o : t.world->findAllWithTag("noiseobject"))
            if (o->name() == name && !o->destroyRequested()) ++n;
        return n;
    }
};

}  // namespace props

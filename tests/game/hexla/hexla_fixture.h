#pragma once
// A small world for Hexla's tests: a flat walkable floor 40 x 40 m with the sixteen waypoints on
// it, the player with its eye and capture sequence, Hexla with her agent, clips, music and laugh
// holders, the "GameController" with the hurt overlays, the sound holder, the crouch button and
// the marker template: the real components she reaches, observed through their state and the
// sounds they play.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/day/CaptureSequences.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/music/NightmareHuntMusic.h"
#include "game/player/CrouchButton.h"
#include "game/player/HurtOverlays.h"
#include "game/sounds/SoundEffects.h"
#include "tests/support/fields.h"
#include "tests/support/test_world.h"

namespace hexla_test {

using engine::GameObject;
using engine::Vec3;
using nlohmann::json;

inline void registerFloor(engine::Registry& r) {
    // Until the physics module registers its colliders, the floor's shape is enough for the
    // navigation mesh.
    if (!r.find("BoxCollider"))
        r.add<engine::BoxCollider>("BoxCollider")
            .field<bool>("isTrigger", &engine::BoxCollider::isTrigger)
            .field<bool>("walkable", &engine::BoxCollider::walkable)
            .field<Vec3>("center", &engine::BoxCollider::center)
            .field("size", &engine::BoxCollider::size);
}

// When a sound of a clip first started, in game time; -1 when it never did.
inline double firstStart(testing_support::TestWorld& t, std::string_view clip) {
    auto starts = t.world->system<engine::Audio>()->recorder()->of(engine::RecordingMixer::Kind::Start, clip);
    return starts.empty() ? -1 : starts.front().time;
}

inline std::shared_ptr<const engine::AnimationClip> clip(const std::string& name, float length, bool loop) {
    auto c = std::make_shared<engine::AnimationClip>();
    std::string err;
    json j = {{"name", name}, {"length", length}, {"wrap", loop ? "loop" : "once"}};
    EXPECT_TRUE(engine::parseAnimationClip(j, *c, err)) << err;
    return c;
}

inline std::shared_ptr<const engine::AudioClip> sound(const std::string& name, float length) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = name;
    c->length = length;
    return c;
}

// Waypoint n stands on a ring around the centre of the floor.
inline Vec3 waypointPos(int n) {
    float a = static_cast<float>(n) * 0.3927f;  // 2 pi / 16
    return Vec3(20 + 14 * std::cos(a), 0, 20 + 14 * std::sin(a));
}

inline json comp(const std::string& type, json fields = json::object()) {
    fields["type"] = type;
    return fields;
}

struct HexlaWorld {
    testing_support::TestWorld t;
    GameObject* hexla = nullptr;
    game::EnemyAIHexla* ai = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    engine::Animation* anim = nullptr;
    GameObject* player = nullptr;
    GameObject* camera = nullptr;
    game::CaptureSequences* caught = nullptr;
    game::HurtOverlays* overlay = nullptr;
    game::SoundEffects* sounds = nullptr;
    game::CrouchButton* crouch = nullptr;
    game::NightmareHuntMusic* music = nullptr;

    // The scene is made in parts: one function building all of it is more than the compiler's
    // debug information tracks in one go.
    static json houseObjects() {
        json objects = json::array();
        objects.push_back({{"name", "Floor"},
                           {"tag", "golv"},
                           {"position", {20, -0.1, 20}},
                           {"components", {comp("BoxCollider", {{"size", {40, 0.2, 40}}, {"walkable", true}})}}});
        json navs = json::array();
        for (int n = 1; n <= 16; ++n) {
            Vec3 p = waypointPos(n);
            navs.push_back({{"name", "Nav" + std::to_string(n)}, {"position", {p.x, p.y, p.z}}});
        }
        objects.push_back({{"name", "Waypoints"}, {"children", navs}});
        objects.push_back({{"name", "Player"},
                           {"tag", "Player"},
                           {"position", {35, 0, 35}},
                           {"components", {comp("playerCaught")}},
                           {"children", {{{"name", "Main Camera"}, {"position", {0, 1.6, 0}}}}}});
        objects.push_back({{"name", "GameController"},
                           {"components",
                            {comp("playerInBeartrap", {{"bloodScreenHit", "HitOverlay"}}), comp("furnitureControlls"),
                             comp("playerCaughtUnderBed"), comp("checkTheCar")}}});
        objects.push_back({{"name", "HitOverlay"}, {"components", {comp("Image", {{"color", {1, 1, 1, 0}}})}}});
        objects.push_back(
            {{"name", "SoundEffects"},
             {"components",
              {comp("soundEffects", {{"playerHit", "hit"}, {"outCar", "carOut"}, {"PCaught", "caught"}})}}});
        objects.push_back(
            {{"name", "HuntMusic"},
             {"components", {comp("AudioSource", {{"clip", "hunt"}, {"loop", true}}), comp("fadeUpDownHexlaHunt")}}});
        objects.push_back({{"name", "CrouchButton"}, {"components", {comp("playerCrawl")}}});
        return objects;
    }
    static json hexlaObject(const json& brain) {
        json fields = {{"hexlaEye", "HexlaParent/hexlaEye"},
                       {"animationHolder", "HexlaParent/animationHolder"},
                       {"doorRay", "HexlaParent/doorRay"},
                       {"checkGround", "HexlaParent/checkGround"},
                       {"gameController", "GameController"},
                       {"playerSounds", "SoundEffects"},
                       {"hexlaSounds", "HexlaParent/hexlaSounds"},
                       {"HexlaHuntMusicHolder", "HuntMusic"},
                       {"playerHukaKnapp", "CrouchButton"},
                       {"bearTrap", "@BearTrap"},
                       {"bearTrapOrganic", "@BearTrapOrganic"},
                       {"bearTrapSP", "HexlaParent/bearTrapSP"},
                       {"attackDistance", 4},
                       {"speed", 3},
                       {"playerCaughtLastTime", true}};
        for (auto& [k, v] : brain.items()) fields[k] = v;
        fields["type"] = "EnemyAIHexla";
        fields["enabled"] = false;
        json clips = json::array();
        for (const char* n :
             {"Walk", "idle", "Look", "lookBed", "Hit", "Hit_d1", "arrowHit", "freezeTrap", "pepperHit"})
            clips.push_back(n);
        return {
            {"name", "HexlaParent"},
            {"tag", "hexla"},
            {"position", {20, 0, 20}},
            {"components", {comp("NavMeshAgent", {{"speed", 1.2}, {"acceleration", 20}}), fields}},
            {"children",
             {{{"name", "hexlaEye"}, {"position", {0, 2.3, 0.15}}},
              {{"name", "doorRay"}, {"position", {0, 1.3, 0.3}}},
              {{"name", "checkGround"}, {"position", {0, 0.5, 0}}},
              {{"name", "bearTrapSP"}, {"position", {0, 0, -0.5}}},
              {{"name", "hexlaSounds"},
               {"components",
                {comp("AudioSource"), comp("HexlaSounds", {{"Hlaugh", {"laugh1", "laugh2"}}, {"skratt", "skratt"}})}}},
              {{"name", "animationHolder"}, {"components", {comp("Animation", {{"clips", clips}})}}}}}};
    }

    // `extraObjects` and `extraTemplates` go into the same scene; `brain` holds extra fields of
    // her brain.
    explicit HexlaWorld(json brain = json::object(), json extraObjects = json::array(),
                        json extraTemplates = json::array()) {
        registerFloor(t.registry);
        for (auto [n, loop] : {std::pair{"Walk", true},
                               {"idle", true},
                               {"Look", true},
                               {"lookBed", false},
                               {"Hit", false},
                               {"Hit_d1", false},
                               {"InnerdoorOpen_d2", false},
                               {"InnerdoorLocked_d2", false},
                               {"InnerdoorOpen_d3", false},
                               {"SmallDoorOpen_d1", false},
                               {"InnerdoorLocked", false},
                               {"Garde1Open_d1", false},
                               {"arrowHit", false},
                               {"freezeTrap", false},
                               {"pepperHit", false},
                               {"InnerdoorOpen", false}})
            t.assets.put<engine::AnimationClip>(n, clip(n, 1.0f, loop));
        for (const char* n : {"laugh1", "laugh2", "skratt", "hunt", "hit", "carOut", "caught", "crash"})
            t.assets.put<engine::AudioClip>(n, sound(n, 2));

        json objects = houseObjects();
        objects.push_back(hexlaObject(brain));
        for (auto& o : extraObjects) objects.push_back(o);
        json templates = {{{"name", "TempNavObjects"}, {"tag", "noiseobject"}},
                          {{"name", "BearTrap"}},
                          {{"name", "BearTrapOrganic"}}};
        for (auto& o : extraTemplates) templates.push_back(o);
        auto errors = t.load(json{{"objects", objects}, {"templates", templates}}.dump());
        for (auto& e : errors) ADD_FAILURE() << e;
        if (auto* nav = t.world->system<engine::Navigation>()) nav->rebuild();
        hexla = t.find("HexlaParent");
        ai = hexla->getComponent<game::EnemyAIHexla>();
        agent = hexla->getComponent<engine::NavMeshAgent>();
        anim = t.find("animationHolder")->getComponent<engine::Animation>();
        player = t.find("Player");
        camera = t.find("Main Camera");
        caught = player->getComponent<game::CaptureSequences>();
        overlay = t.find("GameController")->getComponent<game::HurtOverlays>();
        sounds = t.find("SoundEffects")->getComponent<game::SoundEffects>();
        crouch = t.find("CrouchButton")->getComponent<game::CrouchButton>();
        music = t.find("HuntMusic")->getComponent<game::NightmareHuntMusic>();
    }

    void settings(const std::string& key, int v) { t.world->settings().setInt(key, v); }
    // Switches her brain on (the first morning) and lets it start.
    void wake() {
        ai->setEnabled(true);
        t.step(1, 0.02f);
    }
    // Fixed frames of 0.02 s, one physics step each.
    void steps(int n) { t.step(n, 0.02f); }
    void seconds(float s) { steps(static_cast<int>(std::lround(s / 0.02f))); }
    // Where her agent goes: a waypoint, a marker, the player or a hiding place's stand point.
    engine::Transform* target() const {
        engine::GameObject* o = testing_support::fieldObject(*ai, "target");
        return o ? &o->transform() : nullptr;
    }
    std::string targetName() const { return target() ? target()->gameObject().name() : ""; }
    // A noise marker made the way a noise makes it: the swap-and-keep of her record.
    GameObject* marker(Vec3 at) {
        GameObject* tmpl = t.world->findTemplate("TempNavObjects");
        return ai->keepMarker(tmpl, at, engine::Quat(1, 0, 0, 0));
    }
    void putHexla(Vec3 p) { agent->warp(p); }
    // The hit overlay shows (its opacity is set to 1 by the blow).
    bool hitShown() const { return t.path("HitOverlay")->getComponent<engine::Image>()->alpha() >= 1; }
    bool hasPhysics() const { return t.world->system<engine::PhysicsWorld>() != nullptr; }
};

}  // namespace hexla_test

/*
 * Builds one JSON scene in code, loads it into a TestWorld and keeps pointers to the components
 * the weapon tests drive. The WeaponsWorld constructor joins the objects written with comp and box
 * to a test's extra objects and the templates, loads them together, looks the components up and
 * runs one step. A test then sets flags or presses a button, advances time in 0.02 s frames, and
 * reads the result from the components, from played or from named. Objects refer to one another by
 * name or path, and "@" marks a template's name, so a rename must also reach the strings that
 * point to it.
 */
#pragma once
// A small world for the weapons: a floor tagged "golv", the player's view at (0, 1.6, 0) looking
// along +z carrying the shotgun's and the crossbow's shots, Hexla's brain on "HexlaParent" with
// her collider 6 m ahead, the inventory and the interaction ray on "GameController", the sound
// holder, the HUD's fire and spray buttons, the shotgun's table, the spray with its charges and
// empty text, and the templates of the shot's noise, the flying and the loose arrow and the
// marker. Sounds are named after the fields that play them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/items/CrossbowShot.h"
#include "game/items/InteractionRay.h"
#include "game/items/InventoryController.h"
#include "game/items/PepperSprayButton.h"
#include "game/items/ShotgunShot.h"
#include "game/items/SprayCharges.h"
#include "tests/game/media_fixture.h"

namespace weapons_test {

using engine::GameObject;
using engine::Vec3;
using nlohmann::json;

// The fields come in by value, so the caller's json stays as it was. A "type" key already among
// them is overwritten.
inline json comp(const std::string& type, json fields = json::object()) {
    fields["type"] = type;
    return fields;
}

// The position is the box's centre and the size its full edge lengths: the floor at y -0.1 with a
// height of 0.2 has its top at y 0, and a wall at z 40 that is 0.2 thick has its near face at
// 39.9. The box has no Rigidbody; a test that wants it pushed adds one.
inline json box(const std::string& name, Vec3 at, Vec3 size, const std::string& tag = "Untagged") {
    // nlohmann turns a brace list into an object when every element is a pair that starts with a
    // string, and into an array otherwise. That is why the pairs here become keys while the three
    // numbers of a position stay a list.
    return {{"name", name},
            {"tag", tag},
            {"position", {at.x, at.y, at.z}},
            {"components", {comp("BoxCollider", {{"size", {size.x, size.y, size.z}}})}}};
}

// The pointers are borrowed from the objects in t, so they must not outlive this struct. They can
// still be read after their object is switched off: several tests deactivate hexla and go on using
// ai.
struct WeaponsWorld {
    testing_support::TestWorld t;
    GameObject* view = nullptr;
    GameObject* hexla = nullptr;
    game::EnemyAIHexla* ai = nullptr;
    game::InventoryController* inv = nullptr;
    game::InteractionRay* ray = nullptr;
    game::ShotgunShot* gun = nullptr;
    game::CrossbowShot* bow = nullptr;
    game::PepperSprayButton* spray = nullptr;
    game::SprayCharges* charges = nullptr;

    // The extra objects must be a json array, since its elements are appended one by one. They are
    // loaded in the same call as the fixture's own objects, so their fields can name those, as the
    // shotgun table does with "GameController".
    explicit WeaponsWorld(json extraObjects = json::array()) {
        game_test::addSounds(t, {"gunShot", "crossbowShoot", "placeObjectSound", "ObjectLjud"});
        // Both clips last 0.5 s, which is 25 steps, and have no events. A test that looks one step
        // after the shot therefore still finds them playing.
        game_test::addClip(t, "Shoot", 0.5f, engine::WrapMode::Once);
        game_test::addClip(t, "shootGun", 0.5f, engine::WrapMode::Once);
        json o = json::array();
        o.push_back(box("Floor", {0, -0.1f, 0}, {60, 0.2f, 60}, "golv"));
        o.push_back(
            {{"name", "GameController"},
             {"components", {comp("InventoryController"), comp("PickUp", {{"shootButton", "HUD/ShootButton"}})}}});
        o.push_back(
            {{"name", "SoundEffects"},
             {"components", {comp("soundEffects", {{"gunShot", "gunShot"}, {"crossbowShoot", "crossbowShoot"}})}}});
        // Her capsule reaches from y 0 to y 2.6 and its front lies at z 6 - 0.35 = 5.65, so a
        // level shot from the view at y 1.6 meets her unless something stands nearer. Her brain
        // starts disabled, and the tests set and read its flags directly.
        o.push_back({{"name", "HexlaParent"},
                     {"tag", "hexla"},
                     {"position", {0, 0, 6}},
                     {"components",
                      {comp("CapsuleCollider", {{"radius", 0.35}, {"height", 2.6}, {"center", {0, 1.3, 0}}}),
                       comp("EnemyAIHexla", {{"enabled", false}})}}});
        // Has no collider. The shotgun table's test adds one, because it needs a collider to hand
        // to the trigger method.
        o.push_back({{"name", "Player"}, {"tag", "Player"}, {"position", {0, 0, 0}}});
        // The children's positions are relative to the view: unturned, BulletSpawn is at (0.2,
        // 1.4, 0.9) in the world and NoisePoint at (0, 0.1, 0). Both swing round with look, so
        // read their world positions after turning the view.
        o.push_back({{"name", "View"},
                     {"position", {0, 1.6, 0}},
                     {"children",
                      {{{"name", "Arms"}, {"components", {comp("Animation", {{"clips", {"shootGun"}}})}}},
                       {{"name", "Gun"}, {"components", {comp("Animation", {{"clips", {"Shoot"}}})}}},
                       {{"name", "NoisePoint"}, {"position", {0, -1.5, 0}}},
                       {{"name", "BulletSpawn"}, {"position", {0.2, -0.2, 0.9}}},
                       {{"name", "ShootRay"},
                        {"components",
                         {comp("shootGun", {{"SeeRay1", "View"},
                                            {"Hexla", "HexlaParent"},
                                            {"playerShootAnim", "View/Arms"},
                                            {"shootButton", "HUD/ShootButton"},
                                            {"ammoCheckHolder", "GameController"},
                                            {"shotgunAnim", "View/Gun"},
                                            {"soundHolder", "SoundEffects"},
                                            {"hexlaHearSound", "@ShotNoise"},
                                            {"noiceDP", "View/NoisePoint"},
                                            {"crow", "Crow"},
                                            {"crowBurDead", "DeadCrow"}})}}},
                       {{"name", "ArrowRay"},
                        {"components",
                         {comp("ShootArrow", {{"SeeRay", "View"},
                                              {"arrow", "@FlyingArrow"},
                                              {"bulletSpawn", "View/BulletSpawn"},
                                              {"shootButton", "HUD/ArrowButton"},
                                              {"gameController", "GameController"},
                                              {"laddad", "Hand/Loaded"},
                                              {"Oladdad", "Hand/Unloaded"},
                                              {"Arrow", "Hand/ArrowOn"},
                                              {"soundHolder", "SoundEffects"}})}}}}}});
        // These three start as they are with an arrow on the crossbow; a shot reverses each of
        // them.
        o.push_back({{"name", "Hand"},
                     {"children", json::array({json{{"name", "Loaded"}}, json{{"name", "Unloaded"}, {"active", false}},
                                               json{{"name", "ArrowOn"}}})}});
        // ShootButton has no Button component, so the tests call its script's TaskOnClick.
        // ArrowButton has one, and its onClick is invoked as a press would do it.
        o.push_back(
            {{"name", "HUD"},
             {"children",
              {{{"name", "ShootButton"}, {"components", {comp("shootGunButton", {{"shootHolder", "View/ShootRay"}})}}},
               {{"name", "ArrowButton"},
                {"components",
                 {comp("Button"),
                  comp("shootArrowButton", {{"shootHolder", "View/ArrowRay"}, {"btn1", "HUD/ArrowButton"}})}}},
               {{"name", "SprayButton"},
                {"components",
                 {comp("Button"), comp("sprayPepper", {{"spray", "Spray"},
                                                       {"soundHolder", "SpraySound"},
                                                       {"btn1", "HUD/SprayButton"},
                                                       {"checkSpray", "SprayCounter"}})}}},
               {{"name", "EmptyText"}, {"active", false}}}}});
        // At 8 m/s for a lifetime of 1 s the particles can travel 8 m from z 0.5, enough to reach
        // Hexla's front at 5.65. The object stays inactive until a press switches it on.
        o.push_back({{"name", "Spray"},
                     {"active", false},
                     {"position", {0, 1.5, 0.5}},
                     {"components",
                      {comp("ParticleSystem",
                            {{"rate", 60}, {"speed", 8}, {"lifetime", 1}, {"spread", 5}, {"collision", true}}),
                       comp("PepperSprayHit", {{"hexla", "HexlaParent"}, {"HexlaClosetrigger", "CloseSensor"}})}}});
        o.push_back({{"name", "SpraySound"}, {"active", false}});
        o.push_back({{"name", "CloseSensor"}, {"active", false}});
        o.push_back({{"name", "SprayCounter"},
                     {"components", {comp("checkSprayCounter", {{"sprayEmptyText", "HUD/EmptyText"}})}}});
        o.push_back({{"name", "Crow"}, {"components", {comp("CrowControl")}}});
        o.push_back({{"name", "DeadCrow"}, {"active", false}});
        for (auto& e : extraObjects) o.push_back(e);
        json templates = json::array();
        templates.push_back({{"name", "ShotNoise"}});
        templates.push_back({{"name", "TempNavObjects"}, {"tag", "noiseobject"}});
        templates.push_back({{"name", "LooseArrow"}, {"tag", "arrow"}});
        // The arrow has a solid capsule to land with and a trigger box around it, which at 0.9 m
        // is a little longer than the capsule's 0.8 m. Tests also instantiate this template
        // directly, without the crossbow.
        templates.push_back(
            {{"name", "FlyingArrow"},
             {"tag", "arrow"},
             {"components",
              {comp("CapsuleCollider", {{"radius", 0.02}, {"height", 0.8}, {"direction", 2}}),
               comp("BoxCollider", {{"isTrigger", true}, {"size", {0.1, 0.1, 0.9}}}),
               comp("Rigidbody", {{"mass", 0.1}}), comp("AudioSource"),
               comp("arrowHit", {{"arrow", "@LooseArrow"}, {"depth", 0.3}}),
               comp("arrowFalls",
                    {{"spawnObject", "@TempNavObjects"}, {"ParentObject", "."}, {"ObjectLjud", "ObjectLjud"}})}}});
        // GoogleTest's ASSERT macros can't be used in a constructor, so load errors are added as
        // failures and the lookups below run all the same. When a test crashes here, read the
        // reported load errors first.
        auto errors = t.load(json{{"objects", o}, {"templates", templates}}.dump());
        for (auto& e : errors) ADD_FAILURE() << e;
        view = t.find("View");
        hexla = t.find("HexlaParent");
        ai = hexla->getComponent<game::EnemyAIHexla>();
        inv = t.find("GameController")->getComponent<game::InventoryController>();
        ray = t.find("GameController")->getComponent<game::InteractionRay>();
        gun = t.path("View/ShootRay")->getComponent<game::ShotgunShot>();
        bow = t.path("View/ArrowRay")->getComponent<game::CrossbowShot>();
        spray = t.path("HUD/SprayButton")->getComponent<game::PepperSprayButton>();
        charges = t.find("SprayCounter")->getComponent<game::SprayCharges>();
        // One step has already run when a test's body begins, so whatever the body sets takes
        // effect from the second step on.
        t.step(1, 0.02f);
    }

    void steps(int n) { t.step(n, 0.02f); }
    // Rounds to the nearest step, because a float quotient such as 0.48 / 0.02 can land just under
    // 24 and a plain cast would then lose a step.
    void seconds(float s) { steps(static_cast<int>(std::lround(s / 0.02f))); }
    // The direction need not have length 1, but it must not be zero, as it is normalized here.
    void look(Vec3 dir) { view->transform().setRotation(engine::lookRotation(glm::normalize(dir))); }
    // Counts the starts recorded since the world was made, so a sound played twice gives 2 even
    // after both have ended.
    size_t played(std::string_view clip) { return game_test::started(t, clip); }
    // Counts root objects only, leaving out those already marked for destruction. An arrow stuck
    // in Hexla is her child and so isn't counted.
    int named(const std::string& name) const {
        int n = 0;
        for (GameObject* o : t.world->roots())
            if (o->name() == name && !o->destroyRequested()) ++n;
        return n;
    }
};

}  // namespace weapons_test

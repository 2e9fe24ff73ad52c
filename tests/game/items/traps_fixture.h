#pragma once
// A small room for the traps and the hazards: a floor, the player standing on it (its controller,
// its head and view, the footsteps, the release ray of a caught leg, the capture sequence), Hexla's
// record (her brain switched off: the tests read and write her flags) with her eye, the
// "GameController" with the hurt overlays, the freeze and the floor record, the HUD's controls,
// the release button and bar, the ice picture, the two rays' objects, the sound holders and the
// marker template; the bear-trap templates, plain and living. The real components throughout,
// observed through their state and the sounds they play.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/render_assets.h"
#include "engine/ui/elements.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/hexla/EnemyEye.h"
#include "game/items/BearTrap.h"
#include "game/player/FirstPersonController.h"
#include "tests/game/media_fixture.h"
#include "tests/support/fields.h"
#include "tests/support/test_world.h"

namespace traps_test {

using engine::GameObject;
using engine::Vec3;
using nlohmann::json;

inline const char* kRoom = R"({
 "templates": [
  {"name": "TempNavObjects", "tag": "noiseobject"}
 ],
 "objects": [
  {"name": "Floor", "tag": "golv", "position": [0, -0.1, 0], "components": [{"type": "BoxCollider", "size": [30, 0.2, 30]}]},
  {"name": "Player", "tag": "Player", "components": [
    {"type": "CharacterController", "height": 2.76, "radius": 0.35, "center": [0, 1.38, 0]},
    {"type": "FPSControllerNEW", "forwardSpeed": 5, "backwardSpeed": 4, "sidestepSpeed": 5},
    {"type": "playerCaught"}],
   "children": [{"name": "CameraShakeAnim", "position": [0, 2.166, 0], "children": [
     {"name": "Main Camera", "components": [{"type": "AudioSource"}, {"type": "Footsteps"}], "children": [
       {"name": "TrapRay", "components": [{"type": "AudioSource"},
         {"type": "seeBearTrap", "button": "HUD/TrapButton", "removeBar": "HUD/TrapBar/Fill",
          "SeeRay": "Player/CameraShakeAnim/Main Camera/TrapRay", "player": "Player", "joystick": "HUD/moveJoystick",
          "crawlButton": "HUD/CrouchButtonParent", "allBedButtons": "HUD/AllBedButtons",
          "removeBeartrapSound": "release", "removeBeartrapOrganicSound": "releaseNightmare"}]}]}]}]},
  {"name": "HexlaParent", "tag": "hexla", "position": [6, 0, 6], "components": [
    {"type": "CapsuleCollider", "radius": 0.35, "height": 2.6, "center": [0, 1.3, 0]},
    {"type": "EnemyAIHexla", "enabled": false}],
   "children": [{"name": "HexlaEyes", "position": [0, 2.3, 0], "components": [
     {"type": "EnemyEye", "myTransform": "HexlaParent/HexlaEyes", "hexla": "HexlaParent"}]}]},
  {"name": "GameController", "components": [
    {"type": "playerInBeartrap", "bloodScreen": "HUD/BloodStuck", "bloodScreenHit": "HUD/BloodHit",
     "bloodScreenBiten": "HUD/BloodBiten", "bloodScreenTexture": "HUD/BloodStuck",
     "bloodScreenHitTexture": "HUD/BloodHit", "bloodScreenBitenTexture": "HUD/BloodBiten"},
    {"type": "PlayerFreeze", "FreezeScreen": "HUD/FreezeScreen", "Hexla": "HexlaParent",
     "footstepScriptHolder": "Player/CameraShakeAnim/Main Camera", "player": "Player", "HexlaEye": "HexlaParent/HexlaEyes",
     "crawlButtonParent": "HUD/CrouchButtonParent", "joystick": "HUD/moveJoystick", "allBedButtons": "HUD/AllBedButtons",
     "doorRay": "DoorRay", "pickUpRay": "PickUpRay", "iceBreakSoundHolder": "IceBreakSound"},
    {"type": "checkMapFloor"}]},
  {"name": "HUD", "children": [
    {"name": "moveJoystick"},
    {"name": "CrouchButtonParent", "children": [{"name": "PlayerHukarSigButton", "components": [{"type": "Image"}, {"type": "Button"},
      {"type": "playerCrawl", "player": "Player", "playerHead": "Player/CameraShakeAnim", "soundHolder": "SoundEffects",
       "button": "HUD/CrouchButtonParent/PlayerHukarSigButton", "btn1": "HUD/CrouchButtonParent/PlayerHukarSigButton"}]}]},
    {"name": "AllBedButtons"},
    {"name": "TrapButton", "components": [{"type": "Image", "enabled": false}, {"type": "Button"},
      {"type": "removeBeartrap", "removeBar": "HUD/TrapBar/Fill", "rayHolder": "Player/CameraShakeAnim/Main Camera/TrapRay"}]},
    {"name": "TrapBar", "children": [{"name": "Fill", "components": [{"type": "Image", "fillAmount": 0}]}]},
    {"name": "FreezeScreen", "components": [{"type": "Image", "color": [1, 1, 1, 0]}]},
    {"name": "BloodStuck", "active": false, "components": [{"type": "Image"}]},
    {"name": "BloodHit", "active": false, "components": [{"type": "Image"}]},
    {"name": "BloodBiten", "active": false, "components": [{"type": "Image"}]}]},
  {"name": "DoorRay"},
  {"name": "PickUpRay"},
  {"name": "IceBreakSound", "components": [{"type": "AudioSource"}, {"type": "deactivateIceBreakSound", "iceBreak": "ice"}]},
  {"name": "SoundEffects", "components": [{"type": "AudioSource"}, {"type": "soundEffects", "fallFloor": "floorFalls"}]},
  {"name": "GameOverScene4", "active": false}
 ]})";

inline json trapTemplate(const std::string& name, bool organic) {
    json t = json::parse(R"({"tag": "beartrap", "components": [
      {"type": "BoxCollider", "size": [0.5, 0.06, 0.5], "center": [0, 0.03, 0]},
      {"type": "Rigidbody", "mass": 3},
      {"type": "BoxCollider", "isTrigger": true, "size": [0.62, 0.3, 0.62], "center": [0, 0.1, 0]},
      {"type": "AudioSource"},
      {"type": "Animation", "clips": ["Beartrap_d1", "BeartrapLive"]},
      {"type": "BearTrap", "spawnObject": "@TempNavObjects", "ObjectLjud": "snap", "BeartrapOnFloor": "thump"},
      {"type": "ignoreCollider", "trap": "."}]})");
    t["name"] = name;
    if (organic) t["components"].push_back({{"type", "organicBeartrap"}});
    return t;
}

inline std::string roomScene(json extraObjects, json extraTemplates) {
    json doc = json::parse(kRoom);
    for (auto& o : extraObjects) doc["objects"].push_back(o);
    doc["templates"].push_back(trapTemplate("Trap", false));
    doc["templates"].push_back(trapTemplate("TrapNightmare", true));
    for (auto& t : extraTemplates) doc["templates"].push_back(t);
    return doc.dump();
}

struct Room {
    testing_support::TestWorld t;
    game::EnemyAIHexla* hexla = nullptr;
    game::FirstPersonController* fps = nullptr;
    engine::CharacterController* body = nullptr;

    explicit Room(json extraObjects = json::array(), json extraTemplates = json::array()) {
        game_test::addSounds(t, {"snap", "thump", "release", "releaseNightmare", "ice", "hiss", "floorFalls", "knock"});
        for (const char* tex : {"trapRed", "trapGreen"})
            t.assets.put<engine::Texture>(tex, std::make_shared<engine::Texture>(engine::Texture{tex, {}, {}}));
        game_test::addClip(t, "Beartrap_d1", 0.12f, engine::WrapMode::Once);
        game_test::addClip(t, "BeartrapLive", 1.2f, engine::WrapMode::Loop);
        auto errors = t.load(roomScene(extraObjects, extraTemplates));
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
        t.step();
        hexla = t.find("HexlaParent")->getComponent<game::EnemyAIHexla>();
        fps = t.find("Player")->getComponent<game::FirstPersonController>();
        body = t.find("Player")->getComponent<engine::CharacterController>();
    }

    GameObject* find(const std::string& name) { return t.find(name); }
    GameObject* path(const std::string& p) { return t.path(p); }
    engine::World& w() { return *t.world; }
    void step(int frames = 1) { t.step(frames); }
    void stepSeconds(float s) { t.stepSeconds(s); }
    size_t sounds(std::string_view clip) { return game_test::started(t, clip); }
    bool shown(const std::string& p) {
        GameObject* o = path(p);
        return o && o->activeSelf();
    }
    float seeRange() { return path("HexlaParent/HexlaEyes")->getComponent<game::EnemyEye>()->seeRange; }
    // Her eye's range set to one no frame of hers gives, so that a range the catch gives is seen.
    float oddSeeRange() {
        path("HexlaParent/HexlaEyes")->getComponent<game::EnemyEye>()->seeRange = 49;
        return 49;
    }
    engine::Collider& playerCollider() { return *body; }
    // A collider of its own with a tag, for the zones to be told about (as a physics step would).
    engine::Collider& tagged(const std::string& tag, const std::string& name = "") {
        GameObject* o = w().createObject(name.empty() ? "With" + tag : name);
        o->setTag(tag);
        return *o->addComponent<engine::BoxCollider>();
    }
    // A bear trap dropped at a point, as Hexla's drop creates one.
    game::BearTrap* dropTrap(Vec3 at, bool nightmare = false) {
        GameObject* tmpl = nullptr;
        for (GameObject* tp : w().templates())
            if (tp->name() == (nightmare ? "TrapNightmare" : "Trap")) tmpl = tp;
        GameObject* copy = tmpl ? w().instantiate(*tmpl, at, engine::Quat(1, 0, 0, 0)) : nullptr;
        return copy ? copy->getComponent<game::BearTrap>() : nullptr;
    }
};

// Hexla in one of the states that rows of the long-sight tables name: "up", one of her knock-out
// flags, or "eye off" (her eye switched off).
inline void putHexlaIn(Room& r, const std::string& state) {
    for (const char* flag : {"hitByArrow", "hitByGun", "hitByCar", "bastuKilled", "freeze", "hitByPepperStart"})
        testing_support::setField(*r.hexla, flag, state == flag);
    if (state == "eye off") r.path("HexlaParent/HexlaEyes")->setActive(false);
}

}  // namespace traps_test

// The hide buttons of the beds and the coffins, and the zones that hide the player, in a small
// room: each button's own view angle, place on Hexla's record, sounds and way of facing on
// leaving; what the press hides and what the leaving brings back; the zones' flags, held only
// while the player is inside.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/items/PepperSprayButton.h"
#include "game/player/HideButton.h"
#include "game/player/HideZone.h"
#include "tests/game/media_fixture.h"
#include "tests/support/fields.h"
#include "tests/support/test_world.h"

using engine::GameObject;
using engine::Vec3;
using nlohmann::json;
using testing_support::field;
using testing_support::setField;

namespace {

constexpr const char* kHiddenWhileIn[] = {"HUD/moveJoystick",  "HUD/CrouchButtonParent", "HUD/ShootButtonHolder",
                                          "HUD/ShotgunButton", "HUD/RemoteAndSpray",     "HUD/DropButtonHolder",
                                          "HUD/PickUpButton",  "HUD/OpenDoorButton",     "HUD/MittenRing"};
constexpr const char* kBackOnLeaving[] = {"HUD/moveJoystick",      "HUD/CrouchButtonParent", "HUD/DropButtonHolder",
                                          "HUD/ShootButtonHolder", "HUD/ShotgunButton",      "HUD/RemoteAndSpray"};
// Shown again only by their own rays.
constexpr const char* kLeftHidden[] = {"HUD/PickUpButton", "HUD/OpenDoorButton", "HUD/MittenRing"};

// A room with the player turned off the axes, Hexla's record (her brain off), the sound holder,
// the HUD, a hiding view with its camera, a coffin's lock and the stand point, and one hide
// button of the member `type`.
struct HidingRoom {
    testing_support::TestWorld t;
    game::HideButton* button = nullptr;
    game::EnemyAIHexla* hexla = nullptr;

    explicit HidingRoom(const std::string& type, json zones = json::array()) {
        game_test::addSounds(t, {"bedIn", "bedOut", "coffinIn", "coffinOut"});
        const bool coffin = type.rfind("coffin", 0) == 0;
        json hide = {{"type", type},
                     {"player", "Player"},
                     {"hexla", "HexlaParent"},
                     {coffin ? "inCoffin" : "underBed", "View"},
                     {"underBedCam", "View/Cam"},
                     {"playerPosition", "Out"},
                     {"joystick", "HUD/moveJoystick"},
                     {"crouchButton", "HUD/CrouchButtonParent"},
                     {"soundHolder", "SoundEffects"},
                     {"dropButtonHolder", "HUD/DropButtonHolder"},
                     {"shootButtonHolder", "HUD/ShootButtonHolder"},
                     {"shootGunButtonHolder", "HUD/ShotgunButton"},
                     {"sprayButtonHolder", "HUD/RemoteAndSpray"},
                     {"spraySoundholder", "SpraySound"},
                     {"sprayParticle", "SprayParticle"},
                     {"sprayButton", "HUD/RemoteAndSpray/SprayButton"},
                     {"pickupButton", "HUD/PickUpButton"},
                     {"openDoorButton", "HUD/OpenDoorButton"},
                     {"mittenRing", "HUD/MittenRing"},
                     {"button", "HUD/HideButton"},
                     {"btn1", "HUD/HideButton"}};
        if (coffin) {
            hide["coffinLock"] = "Lock";
            hide["lockRotXNer"] = 4;
            hide["lockRotXUpp"] = -75;
        }
        json hud = json::array();
        for (const char* n : {"moveJoystick", "CrouchButtonParent", "DropButtonHolder", "ShootButtonHolder",
                              "ShotgunButton", "PickUpButton", "OpenDoorButton", "MittenRing"})
            hud.push_back({{"name", n}});
        hud.push_back(
            {{"name", "RemoteAndSpray"},
             {"children",
              {{{"name", "SprayButton"}, {"components", {{{"type", "Button"}}, {{"type", "sprayPepper"}}}}}}}});
        hud.push_back({{"name", "HideButton"}, {"components", {{{"type", "Image"}}, {{"type", "Button"}}, hide}}});
        json objects = {{{"name", "Player"}, {"tag", "Player"}, {"position", {1, 0, 1}}, {"rotation", {0, 33, 0}}},
                        {{"name", "HexlaParent"},
                         {"tag", "hexla"},
                         {"components", {{{"type", "EnemyAIHexla"}, {"enabled", false}}}}},
                        {{"name", "SoundEffects"},
                         {"components",
                          {{{"type", "soundEffects"},
                            {"bedNer", "bedIn"},
                            {"bedUpp", "bedOut"},
                            {"inCoffin", "coffinIn"},
                            {"OutCoffin", "coffinOut"}}}}},
                        {{"name", "HUD"}, {"children", hud}},
                        {{"name", "View"}, {"active", false}, {"children", {{{"name", "Cam"}}}}},
                        {{"name", "Lock"}},
                        {{"name", "Out"}, {"position", {4, 0, 2}}},
                        {{"name", "SpraySound"}},
                        {{"name", "SprayParticle"}}};
        for (auto& z : zones) objects.push_back(z);
        auto errors = t.load(json{{"objects", objects}}.dump());
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
        t.step();
        button = t.path("HUD/HideButton")->getComponent<game::HideButton>();
        hexla = t.find("HexlaParent")->getComponent<game::EnemyAIHexla>();
    }

    bool shown(const std::string& p) {
        GameObject* o = t.path(p);
        return o && o->activeSelf();
    }
    engine::Collider& tagged(const std::string& tag) {
        GameObject* o = t.world->createObject("With" + tag);
        o->setTag(tag);
        return *o->addComponent<engine::BoxCollider>();
    }
};

bool sameTurn(engine::Quat a, Vec3 eulerDeg) {
    return std::abs(glm::dot(a, engine::quatFromEuler(eulerDeg))) > 0.9999f;
}

// Each member: in, the player out of the world in the hiding view at its angle, Hexla told its
// place (and no longer near), the HUD's controls gone, its "in" sound; out, the player at the
// stand point facing the member's way, Hexla told, the controls back but the ray's own, the spray
// stopped, its "out" sound.
TEST(HideButton, EachMemberHidesAndLeavesItsOwnWay) {
    struct Row {
        const char* type;
        const char* place;
        const char* own;
        Vec3 view;
        Vec3 leave;
        const char* in;
        const char* out;
    } rows[] = {
        {"bedButton", "playerHidingUnderBed", "hidingUnderBed1", {0, -90, 0}, {0, 90, 0}, "bedIn", "bedOut"},
        {"bedButton2", "playerHidingUnderBed", "hidingUnderBed2", {0, -90, 0}, {0, 0, 0}, "bedIn", "bedOut"},
        {"bedButton3", "playerHidingUnderBed", "hidingUnderBed3", {0, -90, 0}, {0, -90, 0}, "bedIn", "bedOut"},
        {"coffinButton", "playerHidingInCoffin", "hidingInCoffin4", {0, -180, 0}, {0, 0, 0}, "coffinIn", "coffinOut"},
        {"coffinButtonBackyard",
         "playerHidingInCoffinBackyard",
         "hidingInCoffinBY",
         {0, -180, 0},
         {0, 0, 0},
         "coffinIn",
         "coffinOut"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        HidingRoom r(row.type);
        const bool coffin = std::string(row.type).rfind("coffin", 0) == 0;
        setField(*r.hexla, "playerNearHexla", true);

        r.button->OnButtonClick();
        EXPECT_TRUE(r.button->PlayerHiding);
        EXPECT_FALSE(r.shown("Player"));
        EXPECT_TRUE(r.shown("View"));
        EXPECT_TRUE(sameTurn(r.t.path("View/Cam")->transform().localRotation(), row.view));
        if (coffin) {
            EXPECT_TRUE(sameTurn(r.t.find("Lock")->transform().localRotation(), {4, 0, 0}));
        }
        EXPECT_TRUE(field<bool>(*r.hexla, row.place));
        EXPECT_TRUE(field<bool>(*r.hexla, row.own));
        EXPECT_FALSE(field<bool>(*r.hexla, "playerNearHexla"));
        for (const char* p : kHiddenWhileIn) EXPECT_FALSE(r.shown(p)) << p;
        EXPECT_EQ(game_test::started(r.t, row.in), 1u);

        auto* spray = r.t.path("HUD/RemoteAndSpray/SprayButton")->getComponent<game::PepperSprayButton>();
        spray->sprayTime = true;
        r.button->OnButtonClick();
        EXPECT_FALSE(r.button->PlayerHiding);
        EXPECT_TRUE(r.shown("Player"));
        EXPECT_FALSE(r.shown("View"));
        GameObject* player = r.t.find("Player");
        EXPECT_EQ(player->transform().position(), Vec3(4, 0, 2));
        EXPECT_TRUE(sameTurn(player->transform().localRotation(), row.leave));
        if (coffin) {
            EXPECT_TRUE(sameTurn(r.t.find("Lock")->transform().localRotation(), {-75, 0, 0}));
        }
        EXPECT_FALSE(field<bool>(*r.hexla, row.place));
        EXPECT_FALSE(field<bool>(*r.hexla, row.own));
        for (const char* p : kBackOnLeaving) EXPECT_TRUE(r.shown(p)) << p;
        for (const char* p : kLeftHidden) EXPECT_FALSE(r.shown(p)) << p;
        EXPECT_FALSE(r.shown("SpraySound"));
        EXPECT_FALSE(r.shown("SprayParticle"));
        EXPECT_FALSE(spray->sprayTime);
        EXPECT_EQ(game_test::started(r.t, row.out), 1u);
    }
}

// Once she holds the player caught, a press neither hides nor leaves: the capture's routine runs
// on the player, which must stay in the world.
TEST(HideButton, APressWhileSheHoldsThePlayerCaughtDoesNothing) {
    HidingRoom r("bedButton");
    setField(*r.hexla, "playerGetCaught", true);
    r.button->OnButtonClick();
    EXPECT_FALSE(r.button->PlayerHiding);
    EXPECT_TRUE(r.shown("Player"));
    EXPECT_FALSE(field<bool>(*r.hexla, "hidingUnderBed1"));
}

json zone(const std::string& name, const std::string& type) {
    return {
        {"name", name},
        {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}, {{"type", type}, {"hexla", "HexlaParent"}}}}};
}

// The wardrobe's and the cell's zones hide the player from entry to exit, and leaving one clears
// the flag although another still holds the player. The hole zone holds both flags at every step
// the player stays, not on the entry alone, and leaving clears both. Nothing else counts.
TEST(HideZone, TheZonesHoldTheirFlagsOnlyWhileThePlayerIsInside) {
    HidingRoom r("bedButton", {zone("Wardrobe1", "gardeTrigger"), zone("Wardrobe2", "gardeTrigger"),
                               zone("Cell", "closePrisonDoorSimple"), zone("Hole", "hideTrigger")});
    auto at = [&](const char* name) { return r.t.find(name)->getComponent<game::HideZone>(); };
    engine::Collider& player = r.tagged("Player");
    engine::Collider& other = r.tagged("hexla");

    for (const char* name : {"Wardrobe1", "Cell"}) {
        SCOPED_TRACE(name);
        at(name)->onTriggerEnter(other);
        EXPECT_FALSE(field<bool>(*r.hexla, "playerHiding"));
        at(name)->onTriggerEnter(player);
        EXPECT_TRUE(field<bool>(*r.hexla, "playerHiding"));
        EXPECT_FALSE(field<bool>(*r.hexla, "playerInHole"));
        at(name)->onTriggerExit(other);
        EXPECT_TRUE(field<bool>(*r.hexla, "playerHiding"));
        at(name)->onTriggerExit(player);
        EXPECT_FALSE(field<bool>(*r.hexla, "playerHiding"));
    }

    at("Wardrobe1")->onTriggerEnter(player);
    at("Wardrobe2")->onTriggerEnter(player);
    at("Wardrobe1")->onTriggerExit(player);
    EXPECT_FALSE(field<bool>(*r.hexla, "playerHiding")) << "cleared though the other wardrobe holds the player";

    game::HideZone* hole = at("Hole");
    hole->onTriggerEnter(player);
    EXPECT_FALSE(field<bool>(*r.hexla, "playerInHole")) << "the entry alone does not count";
    hole->onTriggerStay(other);
    EXPECT_FALSE(field<bool>(*r.hexla, "playerInHole"));
    hole->onTriggerStay(player);
    EXPECT_TRUE(field<bool>(*r.hexla, "playerInHole"));
    EXPECT_TRUE(field<bool>(*r.hexla, "playerHiding"));
    setField(*r.hexla, "playerHiding", false);
    hole->onTriggerStay(player);
    EXPECT_TRUE(field<bool>(*r.hexla, "playerHiding")) << "held again at the next step";
    hole->onTriggerExit(player);
    EXPECT_FALSE(field<bool>(*r.hexla, "playerInHole"));
    EXPECT_FALSE(field<bool>(*r.hexla, "playerHiding"));
}

}  // namespace

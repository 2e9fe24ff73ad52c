/*
 * Builds a scene as JSON text and loads it into a test world, so that a test names a class and a
 * tag and gets one door ready to use. A load registers the clips and sounds, writes the scene from
 * what the registry says the class has, looks up the door's components and runs one frame. From
 * there a test plays a clip by name, steps the world and reads the tag, the collider, the obstacle
 * and the number of sounds started. The component pointers are looked up once per load and not
 * refreshed.
 */
#pragma once
// A small world for the doors, drawers and lids: one openable with its clips (made in code), its
// sounds (one name per sound field, so that a test can tell which one played), a solid collider
// and a trigger, its sound source and its own navigation obstacle.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/animation.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "game/house/Openable.h"
#include "tests/game/media_fixture.h"

namespace openables_test {

using engine::GameObject;

// Every clip the family plays or watches. The rattles are shorter than the latches, so that a
// second rattle starts the clip again instead of continuing it.
inline const char* const kDoorClips[] = {"InnerdoorOpen_d2",
                                         "InnerdoorClose_d2",
                                         "InnerdoorOpen_d3",
                                         "InnerdoorClose_d3",
                                         "InnerdoorOpen",
                                         "InnerdoorClose",
                                         "InnerdoorLeftOpen",
                                         "InnerdoorLeftClose",
                                         "SmallDoorOpen_d1",
                                         "SmallDoorClose_d1",
                                         "BackDoorOpen",
                                         "BackDoorClose",
                                         "Garde1Open_d1",
                                         "Garde1Close_d1",
                                         "KitchenDoor1Open",
                                         "KitchenDoor1Close",
                                         "KitchenDoor2Open",
                                         "KitchenDoor2Close",
                                         "KylOpen",
                                         "KylClose",
                                         "VitrindoorHallOpen",
                                         "VitrindoorHallClose",
                                         "VitrindoorHallLOpen",
                                         "VitrindoorHallLClose",
                                         "VitrindoorVRLOpen",
                                         "VitrindoorVRLClose",
                                         "VitrindoorVRROpen",
                                         "VitrindoorVRRClose",
                                         "Loda1Open",
                                         "Loda1Close",
                                         "Loda2Open",
                                         "Loda2Close",
                                         "bakluckaOpen",
                                         "bakluckaClose",
                                         "motorhuvOpen",
                                         "motorhuvClose",
                                         "InnerDoorHOpen",
                                         "InnerDoorHClose",
                                         "InnerDoorVOpen",
                                         "InnerDoorVClose",
                                         "InnerDoorVSmash",
                                         "LockerDoorOpen",
                                         "LockerDoorClose"};
inline const char* const kRattles[] = {"InnerdoorLocked", "InnerdoorLocked_d2", "SmallDoorLocked", "BackDoorLocked"};

// The sound each sound field is given.
inline const std::pair<const char*, const char*> kSoundFields[] = {{"doorOpen", "sOpen"},
                                                                   {"doorClose", "sClose"},
                                                                   {"doorLockedLjud", "sRattle"},
                                                                   {"doorUnLockedLjud", "sUnlock"},
                                                                   {"doorLjud", "sLjud"},
                                                                   {"doorLjud2", "sLjud2"},
                                                                   {"LodaUt", "sUt"},
                                                                   {"LodaIn", "sIn"},
                                                                   {"doorDeadLjud", "sDead"}};

// Has to run before the scene is loaded, since the scene refers to these clips and sounds by name.
// A 0.9 s clip ends before a delay of 1 or 2 s but outlasts one of 0.5 s, so the tests meet both
// orders.
inline void addDoorAssets(testing_support::TestWorld& t) {
    for (const char* c : kDoorClips) game_test::addClip(t, c, 0.9f, engine::WrapMode::Once);
    for (const char* c : kRattles) game_test::addClip(t, c, 0.4f, engine::WrapMode::Once);
    for (auto& [field, sound] : kSoundFields) game_test::addSounds(t, {sound});
}

// The openable "Door" of class `cls`, tagged `tag`, with every sound field and `Innerdoor` (its
// own obstacle) that the class has; `extra` adds fields of its component.
inline std::string doorScene(const testing_support::TestWorld& t, const std::string& cls, const std::string& tag,
                             nlohmann::json extra = nlohmann::json::object()) {
    // The door carries the whole clip list whatever its class, so a test can also play a clip that
    // its member does not watch and check that nothing comes of it.
    std::vector<std::string> clips(std::begin(kDoorClips), std::end(kDoorClips));
    clips.insert(clips.end(), std::begin(kRattles), std::end(kRattles));
    nlohmann::json member = {{"type", cls}};
    const engine::ClassInfoBase* info = t.registry.find(cls);
    bool openable = game::Openable::find(cls) != nullptr;
    // A field is written only when the class has it. A class that Openable::find does not know
    // gets at most doorDeadLjud, and a class missing from the registry gets no sound field.
    for (auto& [field, sound] : kSoundFields)
        if (info && info->field(field) && (openable || field == std::string("doorDeadLjud"))) member[field] = sound;
    if (info && info->field("Innerdoor")) member["Innerdoor"] = "Door";
    // Merged last, so a field in `extra` replaces the value set above; the default empty object
    // changes nothing.
    member.update(extra);
    // The solid box stands before the trigger because solid() asks for a BoxCollider without
    // saying which. The trigger is 0.6 m deep and the leaf 0.1 m, so a player meets the trigger
    // 0.25 m before the leaf.
    nlohmann::json door = {
        {"name", "Door"},
        {"tag", tag},
        {"components",
         {{{"type", "BoxCollider"}, {"size", {1.0, 2.0, 0.1}}, {"center", {0, 1, 0}}},
          {{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {1.0, 2.0, 0.6}}, {"center", {0, 1, 0}}},
          {{"type", "Animation"}, {"clips", clips}},
          {{"type", "AudioSource"}},
          {{"type", "NavMeshObstacle"}, {"shape", "box"}, {"size", {1.0, 2.0, 0.1}}},
          member}}};
    return nlohmann::json{{"objects", {door}}}.dump();
}

// One world with one door. The pointers are null until load() has run, and `openable` may stay
// null for a class that is not in the Openable family; such tests fetch their own component from
// `door`.
struct DoorWorld {
    testing_support::TestWorld t;
    GameObject* door = nullptr;
    game::Openable* openable = nullptr;
    engine::Animation* clips = nullptr;
    engine::NavMeshObstacle* obstacle = nullptr;

    // Returns void because ASSERT_NE leaves the function with a plain return. Objects that `extra`
    // refers to by name, such as a door stop, are loaded into `t` before this call.
    void load(const std::string& cls, const std::string& tag, nlohmann::json extra = nlohmann::json::object()) {
        addDoorAssets(t);
        for (auto& e : t.load(doorScene(t, cls, tag, extra))) ADD_FAILURE() << e;
        door = t.find("Door");
        ASSERT_NE(door, nullptr);
        openable = door->getComponent<game::Openable>();
        clips = door->getComponent<engine::Animation>();
        obstacle = door->getComponent<engine::NavMeshObstacle>();
        // Only a class of the family must yield an Openable; the two-way door and the locker can
        // be loaded without one.
        if (game::Openable::find(cls)) {
            ASSERT_NE(openable, nullptr);
        }
        // One frame lets the member settle its start state, so a test can read the tag and the
        // obstacle straight after load().
        t.step();
    }
    // Relies on the component order in doorScene: the solid box is the first BoxCollider, the
    // trigger the second.
    engine::Collider* solid() const { return door->getComponent<engine::BoxCollider>(); }
    const std::string& tag() const { return door->tag(); }
    // Counts starts since the world was made, not sounds playing now: a member that opens and
    // closes with the same sound gives 2.
    size_t sounds(const char* clip) { return game_test::started(t, clip); }
    // Plays a clip on the door between frames, as a ray does in its pass.
    void play(const char* clip) { clips->play(clip); }
};

}  // namespace openables_test

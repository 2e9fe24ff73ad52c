#pragma once
// A two-storey house built in code for the navigation tests and benchmark.
//
// Ground floor (y = 0): room A (x 0..5.9) and room B (x 6.1..12), joined by doorway 1
// (z 1..2) and doorway 2 (z 6..7) in the wall at x = 6. A stair along the east wall of room B
// (x 10.5..12) climbs from z = 1 to z = 5.5, fifteen 0.2 m steps up to the upper floor (y = 3).
// Upper floor: room C over room B (with the stairwell) and room D over room A, joined by one
// doorway (z 6..7). Floors and steps are walkable colliders; walls, lintels and the roof are
// plain colliders that only block.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace nav_test {

inline engine::BoxCollider* box(engine::World& w, engine::GameObject* parent, const std::string& name, engine::Vec3 mn,
                                engine::Vec3 mx, bool walkable) {
    engine::GameObject* o = w.createObject(name, parent);
    o->transform().setPosition((mn + mx) * 0.5f);
    auto* c = o->addComponent<engine::BoxCollider>();
    c->size = mx - mn;
    c->walkable = walkable;
    return c;
}

struct House {
    engine::GameObject* root = nullptr;
    // Points on the floors, in the middle of each room.
    static constexpr engine::Vec3 roomA{2.5f, 0, 4}, roomB{8.5f, 0, 4}, roomC{8, 3, 7}, roomD{2.5f, 3, 4};
    // The doorways of the ground-floor wall.
    static constexpr engine::Vec3 door1{6, 0, 1.5f}, door2{6, 0, 6.5f};
};

inline House buildHouse(engine::World& w) {
    using engine::Vec3;
    House h;
    h.root = w.createObject("House");
    auto* r = h.root;
    // Floors and stair.
    box(w, r, "GroundFloor", {-0.2f, -0.2f, -0.2f}, {12.2f, 0, 8.2f}, true);
    box(w, r, "UpperFloorWest", {0, 2.8f, 0}, {10.5f, 3, 8}, true);
    box(w, r, "UpperFloorLanding", {10.5f, 2.8f, 5.5f}, {12, 3, 8}, true);
    for (int k = 0; k < 15; ++k) {
        float z0 = 1 + 0.3f * static_cast<float>(k);
        box(w, r, "Step" + std::to_string(k), {10.5f, 0, z0}, {12, 0.2f * static_cast<float>(k + 1), z0 + 0.3f}, true);
    }
    // Outer walls and roof.
    box(w, r, "WallWest", {-0.2f, 0, -0.2f}, {0, 5.8f, 8.2f}, false);
    box(w, r, "WallEast", {12, 0, -0.2f}, {12.2f, 5.8f, 8.2f}, false);
    box(w, r, "WallSouth", {0, 0, -0.2f}, {12, 5.8f, 0}, false);
    box(w, r, "WallNorth", {0, 0, 8}, {12, 5.8f, 8.2f}, false);
    box(w, r, "Roof", {-0.2f, 5.6f, -0.2f}, {12.2f, 5.8f, 8.2f}, false);
    // Ground-floor wall between A and B, with two doorways and their lintels.
    box(w, r, "WallAB1", {5.9f, 0, 0}, {6.1f, 2.8f, 1}, false);
    box(w, r, "WallAB2", {5.9f, 0, 2}, {6.1f, 2.8f, 6}, false);
    box(w, r, "WallAB3", {5.9f, 0, 7}, {6.1f, 2.8f, 8}, false);
    box(w, r, "Lintel1", {5.9f, 2.2f, 1}, {6.1f, 2.8f, 2}, false);
    box(w, r, "Lintel2", {5.9f, 2.2f, 6}, {6.1f, 2.8f, 7}, false);
    // Upper wall between C and D, one doorway.
    box(w, r, "WallCD1", {5.9f, 3, 0}, {6.1f, 5.6f, 6}, false);
    box(w, r, "WallCD2", {5.9f, 3, 7}, {6.1f, 5.6f, 8}, false);
    box(w, r, "Lintel3", {5.9f, 5.2f, 6}, {6.1f, 5.6f, 7}, false);
    return h;
}

}  // namespace nav_test

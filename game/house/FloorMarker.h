#pragma once
// The zones at the stairs that record which floor the player is on: "floor1Trigger",
// "floor2Trigger" and "floor3Trigger", one floor each.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class PlayerFloorRecord;

class FloorMarker : public engine::Component {
public:
    engine::Ref<PlayerFloorRecord> gameController;
    int floor = 1;  // the member

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<FloorMarker>& c);
};

}  // namespace game

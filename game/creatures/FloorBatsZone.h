#pragma once
// Bats that burst out when something tagged "floor" lands in the zone (a floorboard knocked
// loose), once.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class FloorBatsZone : public engine::Component {
public:
    engine::Ref<engine::GameObject> bats;
    engine::Ref<engine::GameObject> triggerHolder;  // destroyed once it has acted

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<FloorBatsZone>& c);
};

}  // namespace game

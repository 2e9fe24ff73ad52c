#pragma once
// The zone on the car's front bumper ("carHitHexla"): the car driven into Hexla knocks her out,
// once for the life of the zone, unless she stands in the zone beside the car.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class CarBumperZone : public engine::Component {
public:
    bool noMoreHit = false;
    engine::Ref<engine::GameObject> Hexla;  // found by name every frame

    void update(float dt) override;
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<CarBumperZone>& c);
};

}  // namespace game

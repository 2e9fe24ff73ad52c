#pragma once
// The zone on the car's front bumper ("carHitHexla"): the car driven into Hexla knocks her out,
// once for the life of the zone, unless she stands in the zone beside the car. The parked car
// does not: she walks past it on her rounds.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class CarState;

class CarBumperZone : public engine::Component {
public:
    bool noMoreHit = false;
    engine::Ref<engine::GameObject> Hexla;  // found by name every frame

    void start() override;
    void update(float dt) override;
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<CarBumperZone>& c);

private:
    engine::Ref<CarState> car_;  // on "GameController", found at start
};

}  // namespace game

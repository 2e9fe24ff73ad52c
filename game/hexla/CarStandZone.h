#pragma once
// The zone beside the car: while Hexla stands in it she may pull a player who hides in the car
// out of it.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class EnemyAIHexla;

class CarStandZone : public engine::Component {
public:
    engine::Ref<EnemyAIHexla> hexla;

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::ClassInfo<CarStandZone>& c);
};

}  // namespace game

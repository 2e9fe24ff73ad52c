#pragma once
// Her close sensor, on while the pepper blinds her: the player touching the blinded Hexla ends
// her blindness at once, and the sensor switches itself off.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class EnemyAIHexla;
class EnemyEye;

class CloseSensor : public engine::Component {
public:
    engine::Ref<EnemyAIHexla> hexla;
    engine::Ref<EnemyEye> hexlaEye;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<CloseSensor>& c);
};

}  // namespace game

#pragma once
// Hexla's close sensor, switched on by a pepper hit: the player touching the blinded Hexla
// gives her back her sight at once, and the sensor switches itself off.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class EnemyAIHexla;

class HexlaCloseSensor : public engine::Component {
public:
    engine::Ref<EnemyAIHexla> hexla;
    engine::Ref<engine::GameObject> hexlaEye;  // her eye, with its EnemyEye

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<HexlaCloseSensor>& c);
};

}  // namespace game

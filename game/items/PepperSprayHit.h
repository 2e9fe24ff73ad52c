#pragma once
// On the spray's particle effect: spray that reaches Hexla blinds her for 30 s and switches on
// her close sensor, so that the player touching her ends it.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class GameObject;
}  // namespace engine

namespace game {

class PepperSprayHit : public engine::Component {
public:
    engine::Ref<engine::GameObject> hexla;
    engine::Ref<engine::GameObject> HexlaClosetrigger;

    void onParticleCollision(engine::GameObject& other) override;

    static void describe(engine::ClassInfo<PepperSprayHit>& c);
};

}  // namespace game

#pragma once
// Writes "Hit Hexla" when a particle of its system hits an object tagged "vas".

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class ParticleHitLog : public engine::Component {
public:
    void onParticleCollision(engine::GameObject& other) override;

    static void describe(engine::ClassInfo<ParticleHitLog>& c);
};

}  // namespace game

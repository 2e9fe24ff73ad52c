#pragma once
// Puts a ragdoll of Hexla where it stands, 5 s after it starts, and goes ("spawnRagdoll").

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class RagdollSpawner : public engine::Component {
public:
    engine::Ref<engine::Transform> hexlaRagdoll;

    static constexpr float kDelay = 5;

    void start() override;

    static void describe(engine::ClassInfo<RagdollSpawner>& c);

private:
    engine::Routine spawnLater();
};

}  // namespace game

#pragma once
// The door stop of an old door: its navigation obstacle carves exactly while the door says so.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class NavMeshObstacle;
}  // namespace engine

namespace game {

class DoorStopCarve : public engine::Component {
public:
    engine::Ref<engine::NavMeshObstacle> Innerdoor;  // taken from its own object when it starts
    bool doorOpenCarve = false;

    void start() override;
    void update(float dt) override;

    static void describe(engine::ClassInfo<DoorStopCarve>& c);
};

}  // namespace game

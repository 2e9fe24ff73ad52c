#pragma once
// The zone round the remote-controlled lock: whether the player stands near it
// ("remoteLocktrigger").

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class RemoteLockZone : public engine::Component {
public:
    bool playerNearDoorLock = false;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::ClassInfo<RemoteLockZone>& c);
};

}  // namespace game

#pragma once
// The car's broken door: once the player has pulled it off it lies on the floor for a while and
// is then gone.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class FallenCarDoor : public engine::Component {
public:
    float brokenCardoorTimer = 20;
    bool destroyBrokenCardorr = false;  // set by the use ray when the door comes off

    void update(float dt) override;

    static void describe(engine::ClassInfo<FallenCarDoor>& c);
};

}  // namespace game

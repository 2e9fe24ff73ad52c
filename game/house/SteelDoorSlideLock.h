#pragma once
// The slide lock of the sliding steel door ("SkjutplattaDoor"). Declared here with the flag a
// shot or an arrow sets, for the weapons' typed call; the door comes later.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class SteelDoorSlideLock : public engine::Component {
public:
    bool doorUnlocked = false;

    static void describe(engine::ClassInfo<SteelDoorSlideLock>& c);
};

}  // namespace game

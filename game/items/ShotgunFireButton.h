#pragma once
// The shotgun's fire button ("shootGunButton"), bound to its click in the scene: a press asks
// the shot to fire.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class ShotgunShot;

class ShotgunFireButton : public engine::Component {
public:
    engine::Ref<ShotgunShot> shootHolder;

    void TaskOnClick();

    static void describe(engine::ClassInfo<ShotgunFireButton>& c);
};

}  // namespace game

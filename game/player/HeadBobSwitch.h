#pragma once
// Starts and stops the head-bob every frame from the movement axes.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class Footsteps;

class HeadBobSwitch : public engine::Component {
public:
    engine::Ref<Footsteps> footstepScriptHolder;

    void update(float dt) override;

    static void describe(engine::ClassInfo<HeadBobSwitch>& c);
};

}  // namespace game

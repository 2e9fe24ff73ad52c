#pragma once
// A spring of the prison cell's door: once the interaction ray has pulled it (its clip
// "sprintAnim" plays), it drops out 1 s later and is gone 5 s after that.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class PrisonDoorSpring : public engine::Component {
public:
    bool sprintGone = false;
    engine::Ref<engine::GameObject> sparcle1;  // the glint on the spring

    void update(float dt) override;
    engine::Routine sprintTimer();

    static void describe(engine::ClassInfo<PrisonDoorSpring>& c);
};

}  // namespace game

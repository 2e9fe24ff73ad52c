#pragma once
// The door button's click handler (bound to the button's click in the scene): a press for the
// use ray, which acts on it in its next pass.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class UseRay;

class DoorButtonHandler : public engine::Component {
public:
    engine::Ref<UseRay> doorScriptHolder;

    void TaskOnClick();

    static void describe(engine::ClassInfo<DoorButtonHandler>& c);
};

}  // namespace game

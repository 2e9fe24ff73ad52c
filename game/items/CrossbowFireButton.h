#pragma once
// The crossbow's fire button ("shootArrowButton"): it adds itself to the click of `btn1` as it
// starts; a press asks the shot to fire.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class CrossbowShot;

class CrossbowFireButton : public engine::Component {
public:
    engine::Ref<CrossbowShot> shootHolder;
    engine::Ref<engine::Button> btn1;

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<CrossbowFireButton>& c);
};

}  // namespace game

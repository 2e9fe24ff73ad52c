#pragma once
// The nightmare toggle of the settings panel ("NightMareOnOff").

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Toggle;
}  // namespace engine

namespace game {

class NightmareToggle : public engine::Component {
public:
    bool NightmareOnOff = false;  // not read
    engine::Ref<engine::GameObject> extraScaryText;
    engine::Ref<engine::Toggle> m_Toggle;

    void start() override;
    void update(float dt) override;
    void ToggleValueChanged(bool on);

    static void describe(engine::ClassInfo<NightmareToggle>& c);
};

}  // namespace game

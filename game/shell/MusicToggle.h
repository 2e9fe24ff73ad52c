#pragma once
// The music toggle of the settings panel ("musikOnOff": 0 on, 1 off).

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Toggle;
}  // namespace engine

namespace game {

class MusicToggle : public engine::Component {
public:
    engine::Ref<engine::Toggle> m_Toggle;
    engine::Ref<engine::GameObject> musicHolder;

    void start() override;
    void ToggleValueChanged(bool on);

    static void describe(engine::ClassInfo<MusicToggle>& c);
};

}  // namespace game

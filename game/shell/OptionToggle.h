#pragma once
// "FogOnOff" (darker house, "fogOnOff") and "LocksOnOff" (extra locks, "twoLocksOnOff"): on stores
// 1 unless Extreme holds them, off stores 0.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/settings_keys.h"

namespace engine {
template <class T>
class ClassInfo;
class Toggle;
}  // namespace engine

namespace game {

class OptionToggle : public engine::Component {
public:
    const char* key = keys::fogOnOff;
    bool fogOnOff = false, twoLocksOnOff = false;  // not read
    engine::Ref<engine::Toggle> m_Toggle;

    void start() override;
    void update(float dt) override;
    void ToggleValueChanged(bool on);

    static void describe(engine::ClassInfo<OptionToggle>& family);

private:
    void showStored();
};

}  // namespace game

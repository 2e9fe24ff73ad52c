/*
 * Keeps a toggle, an extra text object and one stored setting in agreement. A change of the toggle
 * writes the setting, and update copies the setting back to both objects each frame, so a value
 * written elsewhere shows up here too.
 */
#include "game/shell/NightmareToggle.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"

namespace game {

void NightmareToggle::start() {
    if (auto* t = m_Toggle.get()) t->onValueChanged.add(*this, [this](bool on) { ToggleValueChanged(on); });
    int v = world().settings().getInt(keys::NightMareOnOff);
    // Only 0 and 1 are applied here; update is looser and treats every nonzero value as on.
    if (v == 0 || v == 1) {
        setOn(m_Toggle, v == 1);
        setActive(extraScaryText, v == 1);
    }
}

void NightmareToggle::update(float) {
    bool on = world().settings().getInt(keys::NightMareOnOff) != 0;
    setOn(m_Toggle, on);
    setActive(extraScaryText, on);
}

void NightmareToggle::ToggleValueChanged(bool on) {
    world().settings().setInt(keys::NightMareOnOff, on ? 1 : 0);
    setActive(extraScaryText, on);
}

void NightmareToggle::describe(engine::ClassInfo<NightmareToggle>& c) {
    FIELD(c, NightmareOnOff);
    FIELD(c, extraScaryText);
    FIELD(c, m_Toggle);
    METHOD(c, ToggleValueChanged);
}

}  // namespace game

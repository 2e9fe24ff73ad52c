/*
 * Drives a settings toggle whose key comes from its configuration, so that one class serves both
 * the fog and the locks option. showStored copies the setting to the toggle at start and on each
 * update; ToggleValueChanged writes it back.
 */
#include "game/shell/OptionToggle.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"

namespace game {

void OptionToggle::showStored() {
    auto& s = world().settings();
    int v = s.getInt(key);
    // A stored 0 switches the toggle off only while fogOnExtreme is 0; with Extreme on, a 0 leaves
    // the toggle as it is.
    if (v == 1)
        setOn(m_Toggle, true);
    else if (v == 0 && s.getInt(keys::fogOnExtreme) == 0)
        setOn(m_Toggle, false);
}

void OptionToggle::start() {
    if (auto* t = m_Toggle.get()) t->onValueChanged.add(*this, [this](bool on) { ToggleValueChanged(on); });
    showStored();
}

void OptionToggle::update(float) { showStored(); }

void OptionToggle::ToggleValueChanged(bool on) {
    auto& s = world().settings();
    if (!on)
        s.setInt(key, 0);
    else if (s.getInt(keys::fogOnExtreme) == 0)
        s.setInt(key, 1);
}

void OptionToggle::describe(engine::ClassInfo<OptionToggle>& family) {
    auto& fog = family.configuration("FogOnOff", [](OptionToggle& t) { t.key = keys::fogOnOff; });
    FIELD(fog, fogOnOff);
    auto& locks = family.configuration("LocksOnOff", [](OptionToggle& t) { t.key = keys::twoLocksOnOff; });
    FIELD(locks, twoLocksOnOff);
    for (auto* c : {&fog, &locks}) {
        FIELD(*c, m_Toggle);
        METHOD(*c, ToggleValueChanged);
    }
}

}  // namespace game

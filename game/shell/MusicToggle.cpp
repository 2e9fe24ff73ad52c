/*
 * Ties a toggle to the stored music setting: start shows the stored choice, and each change of the
 * toggle stores the new one and starts or stops the music source.
 */
#include "game/shell/MusicToggle.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"

namespace game {

void MusicToggle::start() {
    if (auto* t = m_Toggle.get()) t->onValueChanged.add(*this, [this](bool on) { ToggleValueChanged(on); });
    int v = world().settings().getInt(keys::musikOnOff);
    // A stored 0 turns the toggle on and 1 turns it off; another value leaves the toggle as it
    // was.
    if (v == 0 || v == 1) setOn(m_Toggle, v == 0);
}

void MusicToggle::ToggleValueChanged(bool on) {
    // The music key is the other way round: 0 plays.
    world().settings().setInt(keys::musikOnOff, on ? 0 : 1);
    Source music(musicHolder.get());
    if (on)
        music.play();
    else
        music.stop();
}

void MusicToggle::describe(engine::ClassInfo<MusicToggle>& c) {
    FIELD(c, m_Toggle);
    FIELD(c, musicHolder);
    METHOD(c, ToggleValueChanged);
}

}  // namespace game

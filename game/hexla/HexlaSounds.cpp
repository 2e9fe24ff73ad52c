#include "game/hexla/HexlaSounds.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace game {

void HexlaSounds::hexlaSkrattar() { playAt(world(), skratt, transform().position()); }

void HexlaSounds::startHexlaSound() {
    // A scene may leave the list empty; then she is silent rather than reading past its end.
    if (Hlaugh.empty()) return;
    const SoundClip& laugh = Hlaugh[static_cast<size_t>(world().random().range(0, static_cast<int>(Hlaugh.size())))];
    Source(&gameObject()).setClip(laugh);
    Source(&gameObject()).playOneShot(laugh);
}

void HexlaSounds::describe(engine::ClassInfo<HexlaSounds>& c) {
    FIELD(c, Hlaugh);
    FIELD(c, skratt);
    METHOD(c, hexlaSkrattar);
    METHOD(c, startHexlaSound);
}

}  // namespace game

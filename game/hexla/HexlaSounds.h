#pragma once
// Hexla's voice: the laugh at the end of a search, and the laugh heard when the player is locked
// in the prison cell.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class HexlaSounds : public engine::Component {
public:
    SoundList Hlaugh;
    SoundClip skratt;

    // `skratt` as a free-standing sound at the holder.
    void hexlaSkrattar();
    // One of the laughs, at random, set as the source's clip and played as a one-shot.
    void startHexlaSound();

    static void describe(engine::ClassInfo<HexlaSounds>& c);
};

}  // namespace game

#pragma once
// An object that hangs still until the player comes near: then it drops, once, with a sound.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class DropWhenNear : public engine::Component {
public:
    SoundClip sound;
    bool done = false;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<DropWhenNear>& c);
};

}  // namespace game

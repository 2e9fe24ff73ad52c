#pragma once
// A zone that loops a sound while the player stands in it ("SkibidiTrigger"); each entry starts
// the loop from its beginning. The end of the day stops its source when it plays.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class AudioSource;
class Collider;
}  // namespace engine

namespace game {

class SoundLoopZone : public engine::Component {
public:
    SoundClip soundClip;
    engine::Ref<engine::AudioSource> loopSource;  // its own, taken at start
    bool isPlaying = false;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::ClassInfo<SoundLoopZone>& c);
};

}  // namespace game

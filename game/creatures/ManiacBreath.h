#pragma once
// The maniac's breathing, on a holder of its own source: each call sets the source's clip and
// starts it, so that a new breath replaces the last. The follower figure calls them.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class ManiacBreath : public engine::Component {
public:
    SoundClip breathSlow, breathFast, hurt, freezed;

    // Starts the source with the clip it holds on the scene object; the next start is the slow
    // breath.
    void start() override;
    void maniacBreathSlow() { breathe(breathSlow); }
    void maniacBreathFast() { breathe(breathFast); }
    void maniachurt() { breathe(hurt); }
    void maniafreezed() { breathe(freezed); }
    void stopAudio() {}

    static void describe(engine::ClassInfo<ManiacBreath>& c);

private:
    void breathe(const SoundClip& clip);
};

}  // namespace game

/*
 * Plays the breathing through the one audio source on the component's own object, which all four
 * clips share.
 */
#include "game/creatures/ManiacBreath.h"

namespace game {

void ManiacBreath::start() {
    Source s(&gameObject());
    s.play();
    s.setClip(breathSlow);
}

// The clip is set before `play`, the reverse of the order in `start`, so the sound asked for is
// the one that starts.
void ManiacBreath::breathe(const SoundClip& clip) {
    Source s(&gameObject());
    s.setClip(clip);
    s.play();
}

void ManiacBreath::describe(engine::ClassInfo<ManiacBreath>& c) {
    FIELD(c, breathSlow);
    FIELD(c, breathFast);
    FIELD(c, hurt);
    FIELD(c, freezed);
    METHOD(c, maniacBreathSlow);
    METHOD(c, maniacBreathFast);
    METHOD(c, maniachurt);
    METHOD(c, maniafreezed);
    METHOD(c, stopAudio);
}

}  // namespace game

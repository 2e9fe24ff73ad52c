#pragma once
// The bell: asked to ring (`startKlock`), it sounds, swings with its clip "Klocka" and gives its
// second sound half a second later. Rings close together overlap.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class BellRinger : public engine::Component {
public:
    bool startKlock = false;  // ring now
    SoundClip klockljud;      // the bell
    SoundClip SquidSound;     // the second sound

    static constexpr float kSecondSoundAfter = 0.5f;

    // Asks for a ring at the bell's next frame.
    void ring() { startKlock = true; }
    void update(float dt) override;
    void playSquidSound();

    static void describe(engine::ClassInfo<BellRinger>& c);
};

}  // namespace game

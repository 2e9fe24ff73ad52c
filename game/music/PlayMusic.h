#pragma once
// A music source that starts with the scene; the scene binds its small volume steps.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class PlayMusic : public engine::Component {
public:
    SoundClip screenSound;
    float volume = 0;
    bool fading = false;

    void start() override;
    void fadeDown();
    void fadeUp();
    void stopAudio();

    static void describe(engine::ClassInfo<PlayMusic>& c);

private:
    Source source;
};

}  // namespace game

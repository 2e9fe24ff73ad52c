#pragma once
// The house music. It plays while `playMusic` is set; while `momHunting` is set (the second hunt
// music plays) it ducks out and stops, and afterwards it comes back to 0.3.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class HouseMusic : public engine::Component {
public:
    SoundClip Music, BookMusic;
    float volume = 0;
    bool fading = false;
    bool playMusic = false;
    bool musicOn = false;
    bool momHunting = false;
    bool stopFade = false;

    void update(float dt) override;

    void start() override;

    static void describe(engine::ClassInfo<HouseMusic>& c);

private:
    Source source;
};

}  // namespace game

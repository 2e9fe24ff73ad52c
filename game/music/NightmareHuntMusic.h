#pragma once
// The hunt music of nightmare mode. Her brain and the end of the day set the flags; every frame
// the fader moves its source's volume and starts or stops it. The flags that end a fall
// (`playerCaught`, `hexlaSmackPlayer`, `hexlaDead`) clear themselves when the music is silent.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class NightmareHuntMusic : public engine::Component {
public:
    bool playerCaught = false;
    bool hexlaSmackPlayer = false;
    bool hexlaDead = false;
    bool startFade = false;
    bool musicOn = false;     // the fade-in has reached its limit
    bool startMusic = false;  // the source was started for this fade-in
    bool stopMusic = false;
    float volume = 0;

    static constexpr float kFull = 0.7f;

    void update(float dt) override;

    void start() override;

    static void describe(engine::ClassInfo<NightmareHuntMusic>& c);

private:
    Source source;
    void endMusic();
};

}  // namespace game

#pragma once
// The music of her anger while the player carries the teddy; it dies away when the day ends.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class TeddyMusic : public engine::Component {
public:
    bool playerCaught = false;
    bool startFade = false;
    bool musicOn = false;
    bool startMusic = false;
    bool stopMusic = false;
    float volume = 0;

    void update(float dt) override;

    void start() override;

    static void describe(engine::ClassInfo<TeddyMusic>& c);

private:
    Source source;
};

}  // namespace game

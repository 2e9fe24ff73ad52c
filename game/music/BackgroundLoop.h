#pragma once
// A background loop of one area. The zones set `fadeUp` or `fadeDown`; the loop fades in to its
// level of 0.1 or out to silence, and clears the flag at the limit.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class BackgroundLoop : public engine::Component {
public:
    bool fadeUp = false;
    bool fadeDown = false;
    SoundClip knappLjud;

    static constexpr float kLevel = 0.1f;

    void update(float dt) override;
    // The click of the menu buttons.
    void buttonClick();

    void start() override;

    static void describe(engine::ClassInfo<BackgroundLoop>& c);

private:
    Source source;
};

}  // namespace game

/*
 * Fades one audio source up to kLevel or down to 0 at 0.3 per second, steered by two flags that
 * update clears once the target is reached. The source is bound in start, before update or
 * buttonClick uses it.
 */
#include "game/house/backgroundSound.h"

#include "engine/scene/registry.h"
#include "game/common/fader.h"

namespace game {

void backgroundSound::start() { source.bind(&gameObject()); }

void backgroundSound::update(float dt) {
    const Source& o = source;
    if (fadeUp && fader::move(o, 0.3f, dt) > kLevel) {
        fader::set(o, kLevel);
        fadeUp = false;
    }
    if (fadeDown && fader::move(o, -0.3f, dt) == 0) {
        fadeDown = false;
        fader::set(o, 0);
    }
    // If both requests are still set at this point, the fade up wins.
    if (fadeUp)
        fadeDown = false;
    else if (fadeDown)
        fadeUp = false;
}

void backgroundSound::buttonClick() { source.playOneShot(knappLjud); }

void backgroundSound::describe(engine::ClassInfo<backgroundSound>& c) {
    FIELD(c, fadeUp);
    FIELD(c, fadeDown);
    FIELD(c, knappLjud);
    METHOD(c, buttonClick);
}

}  // namespace game

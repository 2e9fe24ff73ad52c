#include "game/house/backgroundSound.h"

#include "engine/scene/registry.h"
#include "game/enemies/fader.h"

namespace game {

void backgroundSound::update(float dt) {
    engine::GameObject& o = gameObject();
    if (fadeUp && fader::move(o, 0.3f, dt) > kLevel) {
        fader::set(o, kLevel);
        fadeUp = false;
    }
    if (fadeDown && fader::move(o, -0.3f, dt) == 0) {
        fadeDown = false;
        fader::set(o, 0);
    }
    if (fadeUp)
        fadeDown = false;
    else if (fadeDown)
        fadeUp = false;
}

void backgroundSound::buttonClick() { io::audioPlayOneShot(&gameObject(), knappLjud); }

void backgroundSound::describe(engine::ClassInfo<backgroundSound>& c) {
    FIELD(c, fadeUp);
    FIELD(c, fadeDown);
    FIELD(c, knappLjud);
    METHOD(c, buttonClick);
}

}  // namespace game

/*
 * Lets four registered names share one class: describe() gives each name a row of its table, and
 * play() branches on the mode that the row set.
 */
#include "game/sounds/ClipHolder.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace game {

void ClipHolder::play() {
    // Without a clip nothing happens in any mode, and no source is touched.
    if (!clip) return;
    switch (mode) {
        case Mode::AtPoint:
            playAt(world(), clip, transform().position());
            break;
        case Mode::SetAndPlay: {
            Source own(&gameObject());
            own.setClip(clip);
            own.play();
        } break;
        case Mode::OneShot:
            Source(&gameObject()).playOneShot(clip);
            break;
    }
}

void ClipHolder::describe(engine::ClassInfo<ClipHolder>& family) {
    struct Config {
        const char* cls;
        const char* field;
        const char* method;
        Mode mode;
    };
    // The columns are class name, clip name, operation name and mode. For "playSkiva", calling
    // SkivLjud runs play() in OneShot mode on the clip stored as scarySound.
    static constexpr Config configs[] = {
        {"soundEffectsBeds", "PCaught", "playerCaught", Mode::AtPoint},
        {"SoundEffectsPlayerInBed", "startText", "startTextSound", Mode::SetAndPlay},
        {"deactivateIceBreakSound", "iceBreak", "playIceBreak", Mode::OneShot},
        {"playSkiva", "scarySound", "SkivLjud", Mode::OneShot},
    };
    for (const Config& c : configs) {
        // The setter below captures this copy by value, so it does not depend on the loop when it
        // runs.
        const Mode m = c.mode;
        family.configuration(c.cls, [m](ClipHolder& h) { h.mode = m; })
            .field(c.field, &ClipHolder::clip)
            .method(c.method, &ClipHolder::play);
    }
}

}  // namespace game

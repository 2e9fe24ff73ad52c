#pragma once
// The small one-clip sound holders: one clip, one operation that plays it. They differ only in
// the names of the clip and the operation and in how the clip plays, so one class serves them
// all and each holder's class name is registered as a configuration of it:
//   soundEffectsBeds         PCaught     playerCaught    at the holder's position
//   SoundEffectsPlayerInBed  startText   startTextSound  set as the own source's clip and started
//   deactivateIceBreakSound  iceBreak    playIceBreak    one-shot on the own source
//   playSkiva                scarySound  SkivLjud        one-shot on the own source

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class ClipHolder : public engine::Component {
public:
    enum class Mode { AtPoint, SetAndPlay, OneShot };
    SoundClip clip;
    Mode mode = Mode::OneShot;

    void play();

    static void describe(engine::ClassInfo<ClipHolder>& c);
};

}  // namespace game

#pragma once
// The wind of a long fall: it starts from the clip's beginning when a fall begins, rises to full
// volume, and fades out after the landing. The source keeps running at volume 0.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class FallWindSound : public engine::Component {
public:
    SoundClip fallWindSound;
    bool soundPlaying = false;
    bool fadingSound = false;

    void playerFalling();
    void playerFallingNot() { soundPlaying = false; }
    void update(float dt) override;

    void start() override;

    static void describe(engine::ClassInfo<FallWindSound>& c);

private:
    Source source;
};

}  // namespace game

#pragma once
// A splash zone: the player's first entry sounds once, and 1 s later the zone switches itself
// off until the arming zone switches it on again.

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class SplashZone : public engine::Component {
public:
    bool ljudSpelats = false;
    SoundClip plaskljud;

    void onTriggerEnter(engine::Collider& other) override;
    engine::Routine ljudlength();

    static void describe(engine::ClassInfo<SplashZone>& c);
};

}  // namespace game

#pragma once
// Scare props that only hold what the scene sets on them: the eyes in the coffin
// ("coffinEyes") and the maniac's arm smash ("ManiacArmSmash", its sound is not played).

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class InertScareProp : public engine::Component {
public:
    SoundClip smashSound;  // the arm smash's; not read

    static void describe(engine::ClassInfo<InertScareProp>& c);
};

}  // namespace game

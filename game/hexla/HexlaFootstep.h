#pragma once
// Her footsteps. Marked frames of her walk clip call `step`, so the steps follow her stride;
// her ground ray sets `walkGrus` over gravel.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class HexlaFootstep : public engine::Component {
public:
    SoundList footstepHexla;
    SoundList footstepGrusHexla;
    bool walkGrus = false;

    void step();

    static void describe(engine::ClassInfo<HexlaFootstep>& c);
};

}  // namespace game

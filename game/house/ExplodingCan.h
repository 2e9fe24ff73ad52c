#pragma once
// A can of petrol that a shot sets off: the can vanishes and its blast (BlastZone) shows.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class ExplodingCan : public engine::Component {
public:
    engine::Ref<engine::GameObject> explosion;  // the blast, off until the can goes up
    engine::Ref<engine::GameObject> parent;     // the can's visible body

    // Called by the shotgun when its shot hits the can.
    void explodeNow();

    static void describe(engine::ClassInfo<ExplodingCan>& c);
};

}  // namespace game

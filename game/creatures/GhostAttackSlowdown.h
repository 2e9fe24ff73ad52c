#pragma once
// Slows the ghost's attack clip to a tenth once, when it starts.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class GhostAttackSlowdown : public engine::Component {
public:
    engine::Ref<engine::GameObject> oriska;

    void start() override;

    static void describe(engine::ClassInfo<GhostAttackSlowdown>& c);
};

}  // namespace game

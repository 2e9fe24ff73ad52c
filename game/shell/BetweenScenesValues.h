#pragma once
// An object that survives scene loads. It has no single-instance rule; the three difficulty flags
// the scene gives it, shared by every copy, are read and written by nothing, so it keeps none.

#include "engine/core/component.h"
#include "engine/scene/registry.h"

namespace game {

class BetweenScenesValues : public engine::Component {
public:
    void awake() override;

    static void describe(engine::ClassInfo<BetweenScenesValues>&) {}
};

}  // namespace game

#pragma once
// The metal box: a member of the door family with no fields and no behaviour.

#include "engine/core/component.h"
#include "engine/scene/registry.h"

namespace game {

class OpenMetalBox : public engine::Component {
public:
    static void describe(engine::ClassInfo<OpenMetalBox>&) {}
};

}  // namespace game

#pragma once
// The locker door: it notices its own open and close clips; nothing else plays them.

#include "engine/core/component.h"
#include "engine/scene/registry.h"

namespace game {

class lockerdoorscript : public engine::Component {
public:
    bool doorOpen = false;

    void update(float dt) override;

    static void describe(engine::ClassInfo<lockerdoorscript>& c) { FIELD(c, doorOpen); }
};

}  // namespace game

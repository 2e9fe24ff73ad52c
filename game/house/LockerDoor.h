#pragma once
// The locker door: it notices its own open and close clips; nothing else plays them.

#include "engine/core/component.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

class LockerDoor : public engine::Component {
public:
    bool doorOpen = false;

    void start() override { clips_.bind(&gameObject()); }
    void update(float dt) override;

    static void describe(engine::ClassInfo<LockerDoor>& c) { FIELD(c, doorOpen); }

private:
    Clips clips_;
};

}  // namespace game

#pragma once
// A door that swings both ways: each way has its own open and close clips and tags. Once its
// health is gone it is smashed, falls out of the way and is removed 10 s later.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

class SwingDoor : public engine::Component {
public:
    bool doorOpen = false;
    float doorHealth = 0;
    bool doorDead = false;
    engine::Ref<engine::GameObject> doorStop;
    SoundClip doorDeadLjud;

    void start() override;
    void update(float dt) override;

    engine::Routine timerDooropen();
    engine::Routine timerDoorVopen();
    engine::Routine timerDoorclosed();
    engine::Routine timerDoorVclosed();
    engine::Routine removeDoor();

    static void describe(engine::ClassInfo<SwingDoor>& c);

private:
    engine::Routine tagAfter(std::string tag);
    Clips clips_;
};

}  // namespace game

#pragma once
// A presentation shot: the scene runs in slow motion (time scale 0.13) for 5 s of game time,
// then at normal speed from the second camera.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/registry.h"

namespace game {

class TrailerShot : public engine::Component {
public:
    engine::Ref<engine::GameObject> Cam1;  // the camera before the switch
    engine::Ref<engine::GameObject> Cam2;  // the camera after it

    void start() override;
    engine::Routine slowShot();

    static void describe(engine::ClassInfo<TrailerShot>& c);
};

}  // namespace game

/*
 * Turns a view towards Hexla step by step while a flag holds, and keeps the bed camera's look
 * control disabled meanwhile. The per-frame update and the method callable by name share one
 * turning step, and the bed number given by the configuration decides which camera start() looks
 * for.
 */
#include "game/creatures/UnderBedView.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/ui/touch_controls.h"
#include "game/common/turning.h"

namespace game {

void UnderBedView::start() {
    transform().setLocalEulerAngles(engine::Vec3(0, -90, 0));
    // Bed 2 looks for "BedCam2". If there is no such camera, both references stay empty and the
    // view still turns.
    if (engine::GameObject* cam = world().find("BedCam" + std::to_string(bed))) {
        playerStop = cam;
        playerStopscript = cam->getComponent<engine::TouchLook>();
    }
}

void UnderBedView::update(float dt) {
    if (!lookAtHexla) return;
    turn(dt);
    // Repeated each frame, so the control goes off again if something enabled it in between.
    // Clearing lookAtHexla does not enable it here.
    if (engine::TouchLook* look = playerStopscript.get()) look->setEnabled(false);
}

// Called by name without arguments, so it takes the frame time from the world.
void UnderBedView::faceHexlaBed() { turn(world().time().deltaTime); }

void UnderBedView::turn(float dt) {
    engine::Transform* h = hexla.get();
    if (!h) return;
    engine::Transform& t = transform();
    // speed * dt is the largest angle for this frame: speed 2 and dt = 0.02 give 0.04 radians,
    // about 2.3 degrees.
    engine::Vec3 forward = rotateTowards(t.forward(), h->position() - t.position(), speed * dt);
    t.setRotation(engine::lookRotation(forward));
}

void UnderBedView::describe(engine::ClassInfo<UnderBedView>& family) {
    // The three beds' views share this class; each finds its own bed's camera.
    int bed = 1;
    for (const char* name : {"bedEyes", "bedEyes2", "bedEyes3"}) {
        // The number is captured by value, because the loop goes on to change it. The order of the
        // names matters: "bedEyes2" comes second and so gets bed 2.
        auto& c = family.configuration(name, [bed](UnderBedView& v) { v.bed = bed; });
        FIELD(c, lookAtHexla);
        FIELD(c, hexla);
        FIELD(c, speed);
        FIELD(c, playerStopscript).optional();
        FIELD(c, playerStop).optional();
        METHOD(c, faceHexlaBed);
        ++bed;
    }
}

}  // namespace game

/*
 * Plays the camera's EndBookCamera clip at half speed on start, so 4 seconds of animation take 8.
 */
#include "game/escape/BookCameraSlowdown.h"

#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void BookCameraSlowdown::start() {
    Clips camera(CameraAnim.get());
    camera.setSpeed("EndBookCamera", 0.5f);
    camera.play("EndBookCamera");
}

void BookCameraSlowdown::describe(engine::ClassInfo<BookCameraSlowdown>& c) {
    FIELD(c, CameraAnim).plays({"EndBookCamera"});
}

}  // namespace game

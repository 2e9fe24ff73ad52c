/*
 * Holds a request in `faceReady` until the next update, which shows the face and starts `flash`.
 * When the flash ends, `faceNot` turns later requests away.
 */
#include "game/creatures/ScareFace.h"

#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void ScareFace::update(float) {
    if (!faceReady || faceNot) return;
    // Cleared here because `faceNot` stays false until the flash ends and would not stop the next
    // frame from starting another.
    faceReady = false;
    setActive(momFaceScare, true);
    startRoutine(flash());
}

engine::Routine ScareFace::flash() {
    co_await engine::wait(kFlash);
    setActive(momFaceScare, false);
    faceNot = true;
}

void ScareFace::setFaceReady() { faceReady = true; }

void ScareFace::describe(engine::ClassInfo<ScareFace>& c) {
    FIELD(c, momFaceScare);
    FIELD(c, faceReady);
    FIELD(c, faceNot);
    FIELD(c, ljudHolder).optional();
    METHOD(c, setFaceReady);
}

}  // namespace game

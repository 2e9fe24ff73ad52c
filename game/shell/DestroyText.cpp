/*
 * Starts a routine that waits and then destroys the object it belongs to, so nothing may follow
 * that last step.
 */
#include "game/shell/DestroyText.h"

#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace game {

engine::Routine DestroyText::destroyLater() {
    co_await engine::wait(3.0f);
    world().destroy(&gameObject());
}

void DestroyText::start() { startRoutine(destroyLater()); }

void DestroyText::describe(engine::ClassInfo<DestroyText>&) {}

}  // namespace game

/*
 * Shows a hint when the player walks into the trigger, starts it travelling down, and then removes
 * the trigger's own object.
 */
#include "game/flow/NeedToGetOuttrigger.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/shell/TextInactivate.h"

namespace game {

void NeedToGetOuttrigger::onTriggerEnter(engine::Collider& other) {
    // used_ makes the trigger work once by itself, so a second collider tagged "Player" does
    // nothing even if the object is still there.
    if (used_ || !other.gameObject().compareTag("Player")) return;
    used_ = true;
    if (TextInactivate* hint = needToGetOutText.get()) {
        hint->gameObject().setActive(true);
        hint->travelDown = true;
    }
    world().destroy(&gameObject());
}

void NeedToGetOuttrigger::describe(engine::ClassInfo<NeedToGetOuttrigger>& c) { FIELD(c, needToGetOutText); }

}  // namespace game

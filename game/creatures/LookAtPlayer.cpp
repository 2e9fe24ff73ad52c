/*
 * Aims the head afresh at the player's current position on each update, keeping nothing between
 * frames; with either reference missing the head is left as it is.
 */
#include "game/creatures/LookAtPlayer.h"

#include "engine/scene/registry.h"

namespace game {

void LookAtPlayer::update(float) {
    engine::Transform* head = headTransform.get();
    engine::Transform* p = playerTransform.get();
    if (head && p) head->lookAt(p->position());
}

void LookAtPlayer::describe(engine::ClassInfo<LookAtPlayer>& c) {
    FIELD(c, headTransform);
    FIELD(c, playerTransform);
}

}  // namespace game

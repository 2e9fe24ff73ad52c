// What the attic spider and the teddy's cradle do to Hexla's record.

#include "game/hexla/EnemyAIHexla.h"

namespace game {

void EnemyAIHexla::spiderBitPlayer() {
    playerGetCaught = true;
    playerFallDeath = true;
}

void EnemyAIHexla::spiderKilled() {
    // Lying knocked out, she does not learn of it.
    if (ragdollSpawn) return;
    playerHaveTeddy = true;
    spiderIsDead = true;
}

void EnemyAIHexla::sentHomeByTeddy(const engine::Transform* start) {
    // An arrow holds her where she fell; the cradle does all the rest.
    if (!hitByArrow) putBackAt(start);
}

}  // namespace game

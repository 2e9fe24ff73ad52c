/*
 * Tells whether she is after the player, and ends the imprisonment.
 */
#include "game/hexla/EnemyAIHexla.h"

namespace game {

bool EnemyAIHexla::comesForPlayer() const { return seePlayer || hexlaIsFollow || hexlaHearObject; }

void EnemyAIHexla::playerFreedFromCell() { playerInPrison = false; }

}  // namespace game

/*
 * Registers the record's single player reference, which is marked as optional.
 */
#include "game/player/PlayerPositionRecord.h"

#include "engine/scene/registry.h"

namespace game {

void PlayerPositionRecord::describe(engine::ClassInfo<PlayerPositionRecord>& c) { FIELD(c, player).optional(); }

}  // namespace game

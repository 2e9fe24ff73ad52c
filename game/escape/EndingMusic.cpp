/*
 * Registers play by name and passes each call on to the object's own source.
 */
#include "game/escape/EndingMusic.h"

#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void EndingMusic::play() { Source(&gameObject()).play(); }

void EndingMusic::describe(engine::ClassInfo<EndingMusic>& c) { METHOD(c, play); }

}  // namespace game

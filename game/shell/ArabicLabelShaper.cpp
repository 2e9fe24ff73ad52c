/*
 * Looks up the text component beside it and has it shape itself; an object without one is left
 * alone.
 */
#include "game/shell/ArabicLabelShaper.h"

#include "engine/ui/elements.h"
#include "game/common/parts.h"

namespace game {

void ArabicLabelShaper::start() {
    if (auto* t = gameObject().getComponent<engine::Text>()) t->shapeText();
}

void ArabicLabelShaper::describe(engine::ClassInfo<ArabicLabelShaper>&) {}

}  // namespace game

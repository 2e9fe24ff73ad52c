#include "game/hexla/HexlaGoneText.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

void HexlaGoneText::describe(engine::ClassInfo<HexlaGoneText>& c) {
    // Nothing reads its references until its own behaviour comes: none is required yet.
    FIELD(c, textOnOff);
    FIELD(c, timer);
    FIELD(c, text).optional();
}

}  // namespace game

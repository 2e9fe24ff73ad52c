/*
 * Registers the component's three fields by name in its class info; no other behaviour is defined
 * here.
 */
#include "game/enemies/HexlaGoneText.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

void HexlaGoneText::describe(engine::ClassInfo<HexlaGoneText>& c) {
    c.field("textOnOff", &HexlaGoneText::textOnOff)
        .field("timer", &HexlaGoneText::timer)
        .field("text", &HexlaGoneText::text);
}

}  // namespace game

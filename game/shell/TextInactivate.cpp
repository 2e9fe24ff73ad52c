#include "game/shell/TextInactivate.h"

#include "engine/scene/registry.h"

namespace game {

void TextInactivate::describe(engine::ClassInfo<TextInactivate>& c) {
    c.field("travelDown", &TextInactivate::travelDown).field("timer", &TextInactivate::timer);
}

}  // namespace game

#include "game/shell/TextInactivate.h"

#include "engine/scene/registry.h"

namespace game {

void TextInactivate::describe(engine::ClassInfo<TextInactivate>& c) {
    // Nothing reads its references until its own behaviour comes: none is required yet.
    FIELD(c, travelDown);
    FIELD(c, timer);
}

}  // namespace game

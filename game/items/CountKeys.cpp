#include "game/items/CountKeys.h"

#include <string>

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

void CountKeys::update(float) {
    engine::GameObject* holder = keyCounterParent.get();
    engine::Text* text = holder ? holder->getComponentInChildren<engine::Text>(true) : nullptr;
    std::string shown = std::to_string(keys);
    if (text && text->text() != shown) text->setText(shown);
}

void CountKeys::describe(engine::ClassInfo<CountKeys>& c) {
    FIELD(c, keys);
    FIELD(c, keyCounterParent);
    METHOD(c, countUpkeys);
    METHOD(c, countDownkeys);
}

}  // namespace game

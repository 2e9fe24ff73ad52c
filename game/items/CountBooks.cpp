#include "game/items/CountBooks.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/shell/SlidingHint.h"

namespace game {

void CountBooks::update(float) {
    if (engine::Text* text = bookText.get()) {
        std::string shown = std::to_string(books) + " / 8";
        if (text->text() != shown) text->setText(shown);
    }
    if (books == kAllBooks && !findAllBooks) {
        findAllBooks = true;
        if (engine::GameObject* sign = allaBooksSkylt.get()) {
            sign->setActive(true);
            if (auto* slide = sign->getComponent<SlidingHint>()) slide->travelDown = true;
        }
    }
}

void CountBooks::describe(engine::ClassInfo<CountBooks>& c) {
    FIELD(c, books);
    FIELD(c, bookText);
    FIELD(c, findAllBooks);
    FIELD(c, allaBooksSkylt);
    METHOD(c, countUpBooks);
}

}  // namespace game

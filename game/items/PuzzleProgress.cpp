/*
 * Polls flags and counters on each update and turns them into what the player sees: icon
 * positions, a door's tag, counter texts and a sign. The count methods only change a number; the
 * next update shows it. Steps meant to happen once are guarded by plankaDoorTag and findAllBooks,
 * so that polling does not repeat them.
 */
#include "game/items/PuzzleProgress.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/elements.h"
#include "game/shell/SlidingHint.h"

namespace game {

namespace {
// The icons sit in screen fractions: on the canvas, an icon's x is its anchor; elsewhere, its
// position.
void setX(const engine::Ref<engine::GameObject>& o, float x) {
    engine::GameObject* g = o.get();
    if (!g) return;
    if (auto* rect = g->getComponent<engine::RectTransform>()) {
        // Both anchors get the same x, so the icon is pinned to one point across the canvas rather
        // than stretched between two.
        rect->anchorMin.x = x;
        rect->anchorMax.x = x;
        return;
    }
    engine::Vec3 p = g->transform().position();
    p.x = x;
    g->transform().setPosition(p);
}
}  // namespace

void PlatePuzzleProgress::update(float) {
    bool both = handleOK && ironKlumpOK;
    // With both found, the icons sit 0.06 either side of the centre, at 0.44 and 0.56; until then
    // both are held at 0.5.
    setX(ironKlumpBild, both ? 0.44f : 0.5f);
    setX(handleBild, both ? 0.56f : 0.5f);
    if (brakedPlanka1 && brakedPlanka2) doorTag();
}

void PlatePuzzleProgress::doorTag() {
    // update calls this on each pass once both planks are broken; the early return keeps it from
    // overwriting a tag the door has been given since.
    if (plankaDoorTag) return;
    plankaDoorTag = true;
    if (auto* door = plankaDoorHolder.get()) door->setTag("doorClosed");
    if (auto* icon = crowbarBild.get()) icon->setActive(false);
}

void PlatePuzzleProgress::describe(engine::ClassInfo<PlatePuzzleProgress>& c) {
    FIELD(c, handleOK);
    FIELD(c, ironKlumpOK);
    FIELD(c, playerStandOnPlatta);
    FIELD(c, handleBild);
    FIELD(c, ironKlumpBild);
    FIELD(c, brakedPlanka1);
    FIELD(c, brakedPlanka2);
    FIELD(c, plankaDoorTag);
    // Nothing in the game breaks the plank door's planks, so a house may leave it out.
    FIELD(c, plankaDoorHolder).optional();
    FIELD(c, crowbarBild);
    METHOD(c, doorTag);
}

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

void CountBooks::update(float) {
    if (engine::Text* text = bookText.get()) {
        // The 8 is written out here apart from kAllBooks, so the two have to change together.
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

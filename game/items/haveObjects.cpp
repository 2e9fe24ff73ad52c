/*
 * Keeps the puzzle icons, the plank door, the key and book counters and the all-books sign in step
 * with plain fields by checking them on each update. haveObjects holds the flags for the icons and
 * planks; CountKeys and CountBooks each keep a number, changed by their count methods and shown on
 * the next update. Texts are set only when they differ, and plankaDoorTag and findAllBooks make
 * their steps happen once.
 */
#include "game/items/haveObjects.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/elements.h"
#include "game/shell/TextInactivate.h"

namespace game {

namespace {
// The icons sit in screen fractions: on the canvas, an icon's x is its anchor; elsewhere, its
// position.
void setX(const engine::Ref<engine::GameObject>& o, float x) {
    engine::GameObject* g = o.get();
    if (!g) return;
    if (auto* rect = g->getComponent<engine::RectTransform>()) {
        rect->anchorMin.x = x;
        rect->anchorMax.x = x;
        // A canvas icon is done here; its transform position is left alone.
        return;
    }
    engine::Vec3 p = g->transform().position();
    p.x = x;
    g->transform().setPosition(p);
}
}  // namespace

void haveObjects::update(float) {
    bool both = handleOK && ironKlumpOK;
    // Written on each update, so a position given to these icons elsewhere does not last: 0.5 for
    // both, or 0.44 and 0.56 once both flags are set.
    setX(ironKlumpBild, both ? 0.44f : 0.5f);
    setX(handleBild, both ? 0.56f : 0.5f);
    if (brakedPlanka1 && brakedPlanka2) doorTag();
}

void haveObjects::doorTag() {
    if (plankaDoorTag) return;
    // Set before the handles are tried, so an empty plankaDoorHolder or crowbarBild is not tried
    // again later.
    plankaDoorTag = true;
    if (auto* door = plankaDoorHolder.get()) door->setTag("doorClosed");
    if (auto* icon = crowbarBild.get()) icon->setActive(false);
}

void haveObjects::describe(engine::ClassInfo<haveObjects>& c) {
    using H = haveObjects;
    c.field("handleOK", &H::handleOK)
        .field("ironKlumpOK", &H::ironKlumpOK)
        .field("playerStandOnPlatta", &H::playerStandOnPlatta)
        .field("handleBild", &H::handleBild)
        .field("ironKlumpBild", &H::ironKlumpBild)
        .field("brakedPlanka1", &H::brakedPlanka1)
        .field("brakedPlanka2", &H::brakedPlanka2)
        .field("plankaDoorTag", &H::plankaDoorTag)
        .field("plankaDoorHolder", &H::plankaDoorHolder)
        .field("crowbarBild", &H::crowbarBild)
        .method("doorTag", &H::doorTag);
}

void CountKeys::update(float) {
    engine::GameObject* holder = keyCounterParent.get();
    // Without a holder the count still runs but is not shown.
    engine::Text* text = holder ? holder->getComponentInChildren<engine::Text>(true) : nullptr;
    std::string shown = std::to_string(keys);
    if (text && text->text() != shown) text->setText(shown);
}

void CountKeys::describe(engine::ClassInfo<CountKeys>& c) {
    c.field("keys", &CountKeys::keys)
        .field("keyCounterParent", &CountKeys::keyCounterParent)
        .method("countUpkeys", &CountKeys::countUpkeys)
        .method("countDownkeys", &CountKeys::countDownkeys);
}

void CountBooks::update(float) {
    if (engine::Text* text = bookText.get()) {
        std::string shown = std::to_string(books) + " / 8";
        if (text->text() != shown) text->setText(shown);
    }
    // The count has to be exactly 8 when an update runs. The flag then keeps the sign from being
    // switched on again while books stays at 8.
    if (books == kAllBooks && !findAllBooks) {
        findAllBooks = true;
        if (engine::GameObject* sign = allaBooksSkylt.get()) {
            sign->setActive(true);
            if (auto* slide = sign->getComponent<TextInactivate>()) slide->travelDown = true;
        }
    }
}

void CountBooks::describe(engine::ClassInfo<CountBooks>& c) {
    c.field("books", &CountBooks::books)
        .field("bookText", &CountBooks::bookText)
        .field("findAllBooks", &CountBooks::findAllBooks)
        .field("allaBooksSkylt", &CountBooks::allaBooksSkylt)
        .method("countUpBooks", &CountBooks::countUpBooks);
}

}  // namespace game

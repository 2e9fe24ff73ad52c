/*
 * Keeps the menu's head image switching between two sprites for as long as it runs. start launches
 * one opening routine; after that each finished routine raises headMove, and update answers by
 * launching the next one.
 */
#include "game/shell/MenuHeadTurn.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

void MenuHeadTurn::show(const SpriteRef& s) {
    if (auto* i = head.get()) i->sprite = s;
}

engine::Routine MenuHeadTurn::firstFlips() {
    show(headR);
    co_await engine::wait(10.0f);
    show(headL);
    co_await engine::wait(10.0f);
    show(headR);
    headMove = true;
}

engine::Routine MenuHeadTurn::moveHead() {
    co_await engine::wait(10.0f);
    show(headL);
    co_await engine::wait(10.0f);
    show(headR);
    headMove = true;
}

void MenuHeadTurn::start() { startRoutine(firstFlips()); }

void MenuHeadTurn::update(float) {
    if (!headMove) return;
    // Cleared before the launch, so that later frames do not start a second routine during the 20
    // s this one takes.
    headMove = false;
    startRoutine(moveHead());
}

void MenuHeadTurn::describe(engine::ClassInfo<MenuHeadTurn>& c) {
    FIELD(c, headR);
    FIELD(c, headL);
    FIELD(c, head);
    FIELD(c, headMove);
}

}  // namespace game

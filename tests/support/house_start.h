#pragma once
// The house starts as a game does: the player lies in bed and is switched on by the first
// get-up of the day controller, about 20 s in, and Hexla's brain with it. Tests of the house
// itself (walks, the player's controls, where things stand) get the player up at once instead:
// the day controller is switched off before its set-up runs, so the first morning never comes
// and Hexla stays switched off, and the view and the player are handed over as the get-up
// hands them. Call it after the scene is loaded and before the first frame.

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/elements.h"

namespace testing_support {

inline void getUpAtOnce(engine::World& w) {
    if (engine::GameObject* gc = w.find("GameController"))
        if (engine::Component* days = gc->getComponent("startNewDay")) days->setEnabled(false);
    if (engine::GameObject* bed = w.find("BedView")) bed->setActive(false);
    if (engine::GameObject* black = w.findPath("HUD/BlackScreen"))
        if (auto* image = black->getComponent<engine::Image>()) image->setAlpha(0);
    if (engine::GameObject* player = w.findPath("Player")) player->setActive(true);
}

}  // namespace testing_support

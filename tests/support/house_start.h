#pragma once
// The house starts as a game does: the player lies in bed and is switched on by the first
// get-up of the day controller, about 20 s in, and Hexla's brain with it. Tests of the house
// itself (walks, the player's controls, Hexla's rounds, where things stand) get the player up at
// once instead, as `fivedays sim --awake` does: see app::getUpAtOnce.

#include "app/enable.h"

namespace testing_support {

inline void getUpAtOnce(engine::World& w) { app::getUpAtOnce(w); }

}  // namespace testing_support

/*
 * Registers the hexlaRestart fields with the engine under string names, which is how helpers such
 * as io::getBool and io::setFloat reach them.
 */
#include "game/enemies/hexlaRestart.h"

#include "engine/scene/registry.h"

namespace game {

// A string here must match the name callers pass: after a rename, getBool returns its fallback.
void hexlaRestart::describe(engine::ClassInfo<hexlaRestart>& c) {
    c.field("Hexla", &hexlaRestart::Hexla)
        .field("HexlaBody", &hexlaRestart::HexlaBody)
        .field("HexlaEyeLock", &hexlaRestart::HexlaEyeLock)
        .field("HexlaStartPos1", &hexlaRestart::HexlaStartPos1)
        .field("HexlaStartPos2", &hexlaRestart::HexlaStartPos2)
        .field("HexlaStartPos3", &hexlaRestart::HexlaStartPos3)
        .field("HexlaStartPos4", &hexlaRestart::HexlaStartPos4)
        .field("timerCount", &hexlaRestart::timerCount)
        .field("startTimer", &hexlaRestart::startTimer)
        .field("startTimer2", &hexlaRestart::startTimer2)
        .field("RandomNR", &hexlaRestart::RandomNR)
        .field("playerFallDead", &hexlaRestart::playerFallDead);
}

}  // namespace game

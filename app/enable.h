#pragma once
// `fivedays sim --enable PATH.Component`: switches on a component that the scene holds off, once
// the scene is loaded, the way the day cycle switches on Hexla's brain on the first morning. A run
// can then show a switched-off part of the game without the rest of the day around it.

namespace engine {
class World;
}

namespace app {

// Adds `--enable` (repeatable) and `--awake` to `fivedays sim`.
void registerEnableExtension();

// The house starts with the player in bed; the first morning gets them up about 20 s in and
// switches Hexla on. `--awake` (and the tests of the house itself) get the player up at once
// instead: the day controller is switched off before its set-up runs, so the first morning never
// comes, and the view and the player are handed over as the get-up hands them. Call it after the
// scene is loaded and before the first frame.
void getUpAtOnce(engine::World& w);

}  // namespace app

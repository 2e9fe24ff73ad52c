#pragma once
// `fivedays sim --enable PATH.Component`: switches on a component that the scene holds off, once
// the scene is loaded, the way the day cycle switches on Hexla's brain on the first morning. A run
// can then show a switched-off part of the game without the rest of the day around it.

namespace app {

// Adds `--enable` (repeatable) to `fivedays sim`.
void registerEnableExtension();

}  // namespace app

#pragma once
// `fivedays sim --enable PATH[.Component]` and `--disable PATH[.Component]`: once the scene is
// loaded, switch an object or one of its components on or off, the way the day cycle switches the
// player and Hexla's brain on at the first get-up. A run can then show one part of the game
// without the rest of the day around it (for example Hexla's hunt with the day flow held off).

namespace app {

// Adds the two options (each repeatable, applied in the order given) to `fivedays sim`.
void registerEnableExtension();

}  // namespace app

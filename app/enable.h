#pragma once
// `--enable PATH[.Component]`, `--disable PATH[.Component]` and `--awake`, for `fivedays sim` and
// the window alike: once the scene is loaded, switch an object or one of its components on or
// off, the way the day cycle switches the player and Hexla's brain on at the first get-up. A run
// can then show one part of the game without the rest of the day around it (for example Hexla's
// hunt with the day flow held off).

#include <string>

namespace engine {
class World;
}

namespace app {

// An object path names the object; otherwise the part after the last '.' names a component of
// the object before it. False with a message naming the option when neither is there.
bool switchOnOff(engine::World& w, const std::string& what, bool on, std::string& error);

// The house starts with the player in bed; the first morning gets them up about 20 s in and
// switches Hexla on. `--awake` (and the tests of the house itself) get the player up at once
// instead: the day controller is switched off before its set-up runs, so the first morning never
// comes, and the view and the player are handed over as the get-up hands them. The day counts as
// the first, so that a capture ends it and the next morning follows as in a game (Hexla's brain,
// left off here, comes on with that morning). Call it after the scene is loaded and before the
// first frame.
void getUpAtOnce(engine::World& w);

}  // namespace app

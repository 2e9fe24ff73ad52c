#pragma once
// What the game's scenes must hold for the built behaviour to happen in play, for the wiring
// check (`fivedays check`): the component classes each scene needs on some object. Kept in this
// one file; a part that comes adds its classes here. The clips a class plays by name are
// declared in its own registration (`plays` on the field that names the object).

#include <string_view>
#include <vector>

namespace game::needs {

// The component classes (registered names) the scene must hold; empty for a scene with no list.
const std::vector<const char*>& classesIn(std::string_view scene);

}  // namespace game::needs

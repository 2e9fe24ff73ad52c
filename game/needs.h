#pragma once
// What the game's scenes must hold for the built behaviour to happen in play, for the wiring
// check (`fivedays check`): the component classes each scene needs on some object, and the
// legacy clips that components play by name on the object one of their fields names. Kept in
// this one file; a part that comes adds its classes and clips here.

#include <string_view>
#include <vector>

namespace game::needs {

// A component of class `cls` plays these clips on the object its field `field` names.
struct ClipUse {
    const char* cls;
    const char* field;
    std::vector<const char*> clips;
};

// The component classes (registered names) the scene must hold; empty for a scene with no list.
const std::vector<const char*>& classesIn(std::string_view scene);
// Every clip played by name on a field's object.
const std::vector<ClipUse>& clipUses();

}  // namespace game::needs

#pragma once
// Closes every door, drawer and cabinet of the house by playing its close clip; each openable's
// own component reacts to the clip as it does when the player closes it.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class OpenablesReset : public engine::Component {
public:
    using Obj = engine::Ref<engine::GameObject>;
    Obj door1, door2, door3, door4, door5, door6, door7, door8, door9, door10;
    Obj loda1, loda2, loda3, loda4, loda5, loda6, loda7, loda8, loda9, loda10, loda11, loda12;
    Obj kylDoor;
    Obj kitchenDoor1, kitchenDoor2, kitchenDoor3, kitchenDoor4, kitchenDoor5, kitchenDoor6;
    Obj vitrinDoor1, vitrinDoor2, vitrinDoor3, vitrinDoor4;

    struct Entry {
        const char* field;
        Obj OpenablesReset::*object;
        const char* clip;
    };
    // Every openable with its close clip, in the order they are closed.
    static const Entry kEntries[33];

    void resetDays();

    static void describe(engine::ClassInfo<OpenablesReset>& c);
};

}  // namespace game

#pragma once
// Which floor the player is on, written by the floor zones; nothing reads it yet.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class PlayerFloorRecord : public engine::Component {
public:
    bool playerFloor1 = false, playerFloor2 = false, playerFloor3 = false;
    bool haveFirstLapp = false, havesecondLapp = false, havethirdLapp = false;
    static void describe(engine::ClassInfo<PlayerFloorRecord>& c);
};

}  // namespace game

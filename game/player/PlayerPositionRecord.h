#pragma once
// A record of the player's object; nothing reads it.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class PlayerPositionRecord : public engine::Component {
public:
    engine::Ref<engine::GameObject> player;
    static void describe(engine::ClassInfo<PlayerPositionRecord>& c);
};

}  // namespace game

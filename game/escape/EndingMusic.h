#pragma once
// Plays its object's audio source; bound to an animation event.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class EndingMusic : public engine::Component {
public:
    void play();
    static void describe(engine::ClassInfo<EndingMusic>& c);
};

}  // namespace game

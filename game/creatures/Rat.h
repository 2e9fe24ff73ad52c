#pragma once
// A rat of the house ("ratController"). Declared here with the wait that a shot ends, for the
// weapons' typed call; the rats themselves come later.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class Rat : public engine::Component {
public:
    float Waittimer = 0;

    static void describe(engine::ClassInfo<Rat>& c);
};

}  // namespace game

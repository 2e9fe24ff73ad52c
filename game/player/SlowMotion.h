#pragma once
// Slows the whole game to 0.4 until something sets the time scale back.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class SlowMotion : public engine::Component {
public:
    void start() override;
    static void describe(engine::ClassInfo<SlowMotion>& c);
};

}  // namespace game

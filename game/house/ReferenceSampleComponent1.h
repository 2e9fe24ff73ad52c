#pragma once
// A scene aid whose key names an object ("go") that nothing reads: accepted and kept nowhere.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class ReferenceSampleComponent1 : public engine::Component {
public:
    static void describe(engine::ClassInfo<ReferenceSampleComponent1>& c);
};

}  // namespace game

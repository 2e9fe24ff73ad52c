#pragma once
// A scene aid whose key names a transform ("t") that nothing reads: accepted and kept nowhere.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class ReferenceSampleTransform : public engine::Component {
public:
    static void describe(engine::ClassInfo<ReferenceSampleTransform>& c);
};

}  // namespace game

#pragma once
// A scene aid whose keys name an object and a ReferenceSampleComponent1 ("go", "ref1") that
// nothing reads: accepted and kept nowhere.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class ReferenceSampleComponent2 : public engine::Component {
public:
    static void describe(engine::ClassInfo<ReferenceSampleComponent2>& c);
};

}  // namespace game

#pragma once
// A scene aid that only holds references: an object, and a ReferenceSampleComponent1.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class ReferenceSampleComponent1;

class ReferenceSampleComponent2 : public engine::Component {
public:
    engine::Ref<engine::GameObject> go;
    engine::Ref<ReferenceSampleComponent1> ref1;
    static void describe(engine::ClassInfo<ReferenceSampleComponent2>& c);
};

}  // namespace game

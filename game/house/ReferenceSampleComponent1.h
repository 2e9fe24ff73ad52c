#pragma once
// A scene aid that only holds a reference to an object.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class ReferenceSampleComponent1 : public engine::Component {
public:
    engine::Ref<engine::GameObject> go;
    static void describe(engine::ClassInfo<ReferenceSampleComponent1>& c);
};

}  // namespace game

#pragma once
// A scene aid that only holds a reference to a transform.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class ReferenceSampleTransform : public engine::Component {
public:
    engine::Ref<engine::Transform> t;
    static void describe(engine::ClassInfo<ReferenceSampleTransform>& c);
};

}  // namespace game

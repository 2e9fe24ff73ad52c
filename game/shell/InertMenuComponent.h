#pragma once
// Menu components that hold nothing and do nothing (old touch buttons and empty ones).

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class InertMenuComponent : public engine::Component {
public:
    static void describe(engine::ClassInfo<InertMenuComponent>& family);
};

}  // namespace game

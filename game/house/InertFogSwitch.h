#pragma once
// Components that only hold references.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class InertFogSwitch : public engine::Component {
public:
    static void describe(engine::ClassInfo<InertFogSwitch>& c);
};

}  // namespace game

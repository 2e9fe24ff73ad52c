#pragma once
// A record of a health bar's size and its image; nothing reads it.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class HealthBarStretch : public engine::Component {
public:
    engine::Ref<engine::GameObject> gui;  // an image
    static void describe(engine::ClassInfo<HealthBarStretch>& c);
};

}  // namespace game

#pragma once
// Draws the object and its children just after the opaque geometry (render queue 2002).

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class DrawAfterOpaque : public engine::Component {
public:
    static constexpr int kRenderQueue = 2002;
    void start() override;
    static void describe(engine::ClassInfo<DrawAfterOpaque>& c);
};

}  // namespace game

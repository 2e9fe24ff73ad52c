#pragma once
// A scene aid: it only reports how many children its object has.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class OrbGizmo : public engine::Component {
public:
    void start() override;

    static void describe(engine::ClassInfo<OrbGizmo>& c);
};

}  // namespace game

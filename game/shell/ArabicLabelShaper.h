#pragma once
// Shapes the label on its own object once, as it starts.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class ArabicLabelShaper : public engine::Component {
public:
    void start() override;
    static void describe(engine::ClassInfo<ArabicLabelShaper>& c);
};

}  // namespace game

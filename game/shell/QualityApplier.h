#pragma once
// In the house: the stored quality applied as the scene starts.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class QualityApplier : public engine::Component {
public:
    void start() override;
    static void describe(engine::ClassInfo<QualityApplier>& c);
};

}  // namespace game

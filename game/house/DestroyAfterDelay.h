#pragma once
// Destroys its object 1.3 s after it starts.

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class DestroyAfterDelay : public engine::Component {
public:
    static constexpr float kSeconds = 1.3f;

    void start() override;
    engine::Routine destroyLater();

    static void describe(engine::ClassInfo<DestroyAfterDelay>& c);
};

}  // namespace game

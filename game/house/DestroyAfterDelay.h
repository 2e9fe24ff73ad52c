#pragma once
// Destroys its object a while after it starts: "destroyInSeconds" after 1.3 s (a puff of
// smoke), "destroyTempNav" after 5 s (a noise's marker or hearing zone that is made for a
// moment).

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class DestroyAfterDelay : public engine::Component {
public:
    float seconds() const { return seconds_; }

    void start() override;
    engine::Routine destroyLater();

    static void describe(engine::ClassInfo<DestroyAfterDelay>& family);

private:
    float seconds_ = 1.3f;
};

}  // namespace game

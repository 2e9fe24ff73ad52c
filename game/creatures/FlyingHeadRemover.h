#pragma once
// Takes the flying head away 1 s after it starts ("selfDestructMomFly").

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class FlyingHeadRemover : public engine::Component {
public:
    engine::Ref<engine::GameObject> head;  // what it destroys

    static constexpr float kDelay = 1;

    void start() override;
    engine::Routine removeHead();

    static void describe(engine::ClassInfo<FlyingHeadRemover>& c);
};

}  // namespace game

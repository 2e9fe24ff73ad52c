#pragma once
// A development aid: a short ray from an object that reports in the debug log when something
// other than a shut door stands in front of it. Nothing reads its result.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Transform;
}  // namespace engine

namespace game {

class BlockedDoorProbe : public engine::Component {
public:
    engine::Ref<engine::Transform> myTransform;  // origin and forward axis of the ray

    static constexpr float kRayLength = 3;
    static constexpr const char* kSomething = "There is something in front of the object!";

    void fixedUpdate(float dt) override;

    static void describe(engine::ClassInfo<BlockedDoorProbe>& c);

private:
    engine::Ref<engine::GameObject> reported_;  // the object the last line was for
};

}  // namespace game

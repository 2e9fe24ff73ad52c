#pragma once
// The two zones at the living room's window: "CanJumpOut" inside and "CanJumpIn" in the yard.
// While the player stands in one, the use ray offers the window for that way.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class UseRay;

class WindowZone : public engine::Component {
public:
    engine::Ref<UseRay> player;  // the object that carries the use ray

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::ClassInfo<WindowZone>& family);

private:
    void mark(engine::Collider& other, bool standing);
    bool inside_ = true;  // "CanJumpOut"
};

}  // namespace game

#pragma once
// What the two screw plates share: a screw turned out by the interaction ray is gone 0.8 s
// later, and a plate whose screws are all out falls 1 s after the last. The routine that takes a
// screw away runs on whoever starts it (the interaction ray), so it holds the screw and not the
// plate.
//
// The routines are members of a component, as every routine of the game is: clang 14 cannot
// emit a coroutine that is a free function when it builds with the fuzzer and both sanitizers.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace game::screws {

inline constexpr float kScrewGoneAfter = 0.8f;
inline constexpr float kPlateFallsAfter = 1.0f;

class ScrewPlateBase : public engine::Component {
protected:
    // Waits, then destroys `screw` if it is still there.
    engine::Routine removeLater(engine::Ref<engine::GameObject> screw);
    // Waits, then lets this plate's rigid body fall.
    engine::Routine fallLater();
};

}  // namespace game::screws

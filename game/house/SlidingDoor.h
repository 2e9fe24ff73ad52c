#pragma once
// The steel door that a pressure plate slides open ("doorSlide"): it slides along the world's x
// axis at 3 m/s, towards its open end (x = 16.31) while the plate is pressed and back to its shut
// end (x = 20.60735) when it is not, and stops at either end; its sound runs from each press or
// release until it comes to an end.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class SlidingDoor : public engine::Component {
public:
    bool plattaTryck = false;  // the plate is pressed
    bool maxH = false;         // fully open
    bool maxV = false;         // fully shut
    bool stopsound = false;    // the sound has been stopped at an end
    bool startsound = false;   // set when the sound starts

    static constexpr float kOpenX = 16.31f;
    static constexpr float kShutX = 20.60735f;
    static constexpr float kSpeed = 3;

    void start() override;
    void update(float dt) override;
    void StartSound();
    void StopSound();

    static void describe(engine::ClassInfo<SlidingDoor>& c);
};

}  // namespace game

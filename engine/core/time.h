#pragma once
#include <cstdint>

namespace engine {

// Frame and game time. `time` is scaled game time; it stands still at a time scale of 0.
struct Time {
    double time = 0;  // scaled seconds since the world began
    double unscaledTime = 0;
    double fixedTime = 0;  // scaled time of the last fixed step
    float deltaTime = 0;   // scaled frame time (the fixed step inside the physics-step phase)
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;  // longer frames are cut to this
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine

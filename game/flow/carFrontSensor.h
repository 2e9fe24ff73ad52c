#pragma once
// The car's front sensor. Declared here with the flag the use ray writes when the garage port
// opens; the car escape comes later.

#include "engine/core/component.h"

namespace game {

class carFrontSensor : public engine::Component {
public:
    bool garagedoorOpen = false;
};

}  // namespace game

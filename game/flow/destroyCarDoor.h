#pragma once
// The broken car door. Declared here with the flag the use ray writes when the door falls off; its
// removal comes with the car escape.

#include "engine/core/component.h"

namespace game {

class destroyCarDoor : public engine::Component {
public:
    bool destroyBrokenCardorr = false;
};

}  // namespace game

#pragma once
// The climb through the window. Declared here with the calls the use ray makes; the climb itself
// comes with the window passage, and until then the calls do nothing.

#include "engine/core/component.h"

namespace game {

class PlayerWindowController : public engine::Component {
public:
    void jumpIn() {}
    void jumpOut() {}
};

}  // namespace game

#pragma once
// The single held item, one "have" flag per item type. Declared here with the flags that built
// components read; the inventory itself comes with the interaction ray.

#include "engine/core/component.h"

namespace game {

class InventoryController : public engine::Component {
public:
    bool havecarKey = false;
};

}  // namespace game

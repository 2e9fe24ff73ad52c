#pragma once
// The caged crow. Declared here with the flags the use ray writes; the crow itself comes later.

#include "engine/core/component.h"

namespace game {

class CrowControl : public engine::Component {
public:
    bool playerSteal = false;
    bool burdoorIsOpen = false;
};

}  // namespace game

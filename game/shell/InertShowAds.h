#pragma once
// A component without fields or behaviour; scenes may carry it.

#include "engine/core/component.h"

namespace game {

class InertShowAds : public engine::Component {};

}  // namespace game

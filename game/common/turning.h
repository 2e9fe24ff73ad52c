#pragma once
// Turning a direction or a rotation towards another a step at a time, as the figures that watch
// the player and the views dragged round to Hexla do.

#include "engine/core/math.h"

namespace game {

// `from` turned towards `to` by at most `maxRadians`, as a unit vector; `to` itself (made unit)
// once the angle left is smaller. A zero vector on either side leaves `from` as it is.
engine::Vec3 rotateTowards(engine::Vec3 from, engine::Vec3 to, float maxRadians);

// The spherical interpolation from `a` to `b` by `t`, clamped to 0..1.
engine::Quat slerpClamped(engine::Quat a, engine::Quat b, float t);

// The rotation that looks along `dir` in the horizontal plane (its height ignored); `fallback`
// when `dir` has no horizontal part.
engine::Quat flatLookRotation(engine::Vec3 dir, engine::Quat fallback);

}  // namespace game

#pragma once
// Keeps an object where it sits relative to another object that moves, as if it were that
// object's child, while it stays where it is in the hierarchy (and keeps its path). Set-dressing
// that belongs to a vehicle but is defined with other things (a lid, the parts under a bonnet)
// rides along this way. The place is taken when the component starts; an object detached from
// the follower, or the follower gone, stops riding.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class ClassInfo;

class Follow : public Component {
public:
    Ref<GameObject> target;

    void start() override;
    void lateUpdate(float dt) override;

    static void describe(ClassInfo<Follow>& c);

private:
    Vec3 offset_{0};
    Quat turn_{1, 0, 0, 0};
};

}  // namespace engine

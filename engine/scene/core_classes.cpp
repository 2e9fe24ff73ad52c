#include "engine/core/transform.h"
#include "engine/scene/registry.h"

namespace engine {

// The registry lives above the core, so the core's own class is described here.
void Transform::describe(ClassInfo<Transform>& c) {
    c.property<Vec3>("localPosition", &Transform::localPosition, &Transform::setLocalPosition);
    c.property<Vec3>("localEulerAngles", &Transform::localEulerAngles, &Transform::setLocalEulerAngles);
    c.property<Vec3>("localScale", &Transform::localScale, &Transform::setLocalScale);
    c.property<Vec3>("position", &Transform::position, &Transform::setPosition);
}

void registerCoreClasses(Registry& r) { r.add<Transform>(); }

}  // namespace engine

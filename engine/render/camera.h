#pragma once
// Cameras and lights: render state that the desktop front end draws from and that game code
// reads headless (a projection for an enemy's eye, a ray through a screen point).

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/scene/field_type.h"

namespace engine {

template <class T>
class ClassInfo;

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 point(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    static void describe(ClassInfo<Camera>& c);
    float fieldOfView = 60;  // vertical, degrees
    float aspect = 0;        // width / height; 0 follows the screen
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;  // the enabled camera with the highest depth draws

    // The aspect in use: the set one, or the screen's.
    float effectiveAspect() const;

    // x and y in 0..1 across the view (0, 0 at the bottom left), z the distance in metres along
    // the camera's forward axis (negative behind it). Works whether or not the camera draws.
    Vec3 worldToViewportPoint(Vec3 world) const;
    // Pixels with the origin at the bottom left; z as above.
    Vec3 worldToScreenPoint(Vec3 world) const;
    // A ray from the near plane through a viewport point (x, y in 0..1; z is ignored).
    Ray viewportPointToRay(Vec3 viewport) const;
    Ray screenPointToRay(Vec2 pixels) const;

    // The enabled camera on an active object with the highest depth (the first in scene order
    // among equals); nullptr when there is none.
    static Camera* main(World& w);
};

enum class LightType { Directional, Point, Spot };
template <>
struct EnumNames<LightType> {
    static constexpr const char* names[] = {"directional", "point", "spot"};
    static constexpr const char* expected = "expected a light type: \"directional\", \"point\" or \"spot\"";
};

class Light : public Component {
public:
    static void describe(ClassInfo<Light>& c);
    LightType type = LightType::Point;
    float intensity = 1;
    Color color{};
    float range = 10;
    float spotAngle = 30;
};

// Scene files name a light type: "directional", "point" or "spot".

}  // namespace engine

#pragma once
// The view from under a bed that turns to Hexla when she finds the player there: one class for
// the three beds. Only its record is here yet: Hexla's catch sets `lookAtHexla` and the under-bed
// end clears it and switches the view's look controller back on.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {
template <class T>
class ClassInfo;
class TouchLook;
}  // namespace engine

namespace game {

class UnderBedView : public engine::Component {
public:
    bool lookAtHexla = false;
    engine::Ref<engine::Transform> hexla;
    float speed = 0;
    engine::Ref<engine::TouchLook> playerStopscript;
    engine::Ref<engine::GameObject> playerStop;

    static void describe(engine::ClassInfo<UnderBedView>& c);
};

}  // namespace game

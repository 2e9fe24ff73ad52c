#pragma once
// The view from under a bed, which turns to Hexla when she finds the player there; the three
// beds share it. While `lookAtHexla` holds (her catch under the bed sets it, the under-bed end of
// the day clears it), the view is dragged round to face her a little each frame and the bed
// camera's look controller stays off, so that the player cannot look away.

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
    float speed = 0;                                  // radians per second
    engine::Ref<engine::TouchLook> playerStopscript;  // the bed camera's look controller, found at start
    engine::Ref<engine::GameObject> playerStop;       // the bed camera ("BedCam1" ...), found at start

    int bed = 1;  // which bed's view: its camera is "BedCam<bed>"

    void start() override;
    void update(float dt) override;
    // One step of the turn towards her.
    void faceHexlaBed();

    static void describe(engine::ClassInfo<UnderBedView>& c);

private:
    void turn(float dt);
};

}  // namespace game

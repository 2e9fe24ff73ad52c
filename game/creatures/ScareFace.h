#pragma once
// The scare face that flashes for a tenth of a second, once, when asked to ("MomHead").

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class ScareFace : public engine::Component {
public:
    engine::Ref<engine::GameObject> momFaceScare;  // the face
    bool faceReady = false;                        // a request to flash
    bool faceNot = false;                          // it has flashed
    engine::Ref<engine::GameObject> ljudHolder;    // not read

    static constexpr float kFlash = 0.1f;

    void update(float dt) override;
    engine::Routine flash();
    // The request, made by a marked frame of the clip that shows the face's bearer.
    void setFaceReady();

    static void describe(engine::ClassInfo<ScareFace>& c);
};

}  // namespace game

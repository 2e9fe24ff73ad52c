#pragma once
// The well crank's logic. Declared here with the fields its own Part lists, so that the
// interaction ray can put the crank on the well through a typed reference; the cranking comes
// with the well.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class playerVevar : public engine::Component {
public:
    int layerMask = 256;
    bool playerHoldButton = false;
    engine::Ref<engine::GameObject> brunnsVevButton;
    engine::Ref<engine::GameObject> doorRay;
    bool playerTaken = false;
    bool playSound = false;
    engine::Ref<engine::GameObject> rope;
    engine::Ref<engine::GameObject> winch;
    bool noMoreVev = false;
    bool vevInPlace = false;  // written by the interaction ray
    engine::Ref<engine::GameObject> brunnsLjud;

    static void describe(engine::ClassInfo<playerVevar>& c);
};

}  // namespace game

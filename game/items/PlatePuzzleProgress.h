#pragma once
// What the interaction ray leaves of the plate-and-plank puzzle: the handle's and the iron lump's
// icons stand side by side once both are found; with both planks of the plank door broken, the
// door becomes one the rays can open.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class PlatePuzzleProgress : public engine::Component {
public:
    bool handleOK = false;
    bool ironKlumpOK = false;
    bool playerStandOnPlatta = false;  // written by the pressure plate
    engine::Ref<engine::GameObject> handleBild;
    engine::Ref<engine::GameObject> ironKlumpBild;
    bool brakedPlanka1 = false;
    bool brakedPlanka2 = false;
    bool plankaDoorTag = false;
    engine::Ref<engine::GameObject> plankaDoorHolder;
    engine::Ref<engine::GameObject> crowbarBild;

    void update(float dt) override;
    void doorTag();

    static void describe(engine::ClassInfo<PlatePuzzleProgress>& c);
};

}  // namespace game

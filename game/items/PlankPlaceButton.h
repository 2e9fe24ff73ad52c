#pragma once
// The place button of the plank bridge: lays the plank in hand across the hole.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class InventoryController;

class PlankPlaceButton : public engine::Component {
public:
    engine::Ref<InventoryController> gameController;
    engine::Ref<engine::Button> btn1;

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<PlankPlaceButton>& c);
};

}  // namespace game

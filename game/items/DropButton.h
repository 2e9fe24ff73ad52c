#pragma once
// The drop button: drops the item in hand at the drop point and hides the prompt.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class InventoryController;

class DropButton : public engine::Component {
public:
    engine::Ref<InventoryController> gameController;
    engine::Ref<engine::Button> btn1;

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<DropButton>& c);
};

}  // namespace game

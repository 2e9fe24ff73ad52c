#pragma once
// A button that opens the maker's web page at once, registered as "clickMoreInfo" and
// "clickMoreInfo2", which behave alike.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class MakerPageButton : public engine::Component {
public:
    engine::Ref<engine::Button> btn1;

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<MakerPageButton>& family);
};

}  // namespace game

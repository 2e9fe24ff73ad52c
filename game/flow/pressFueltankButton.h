#pragma once
// The fill button: held, the fuel pours (the filling's own pass pours it).

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class fillingFuel;

class pressFueltankButton : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<fillingFuel> brunnsVevScriptHolder;

    void onPointerDown() override;
    void onPointerUp() override;

    static void describe(engine::ClassInfo<pressFueltankButton>& c);
};

}  // namespace game

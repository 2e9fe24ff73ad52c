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

class FuelFilling;

class FuelButton : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<FuelFilling> brunnsVevScriptHolder;

    void onPointerDown() override;
    void onPointerUp() override;

    static void describe(engine::ClassInfo<FuelButton>& c);
};

}  // namespace game

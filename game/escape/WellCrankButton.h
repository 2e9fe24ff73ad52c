#pragma once
// The crank button: held down, the crank turns (the crank's own pass does the turning); let go,
// it stops, and so does the creak.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class WellCrank;
class WellCrankCreak;

class WellCrankButton : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<WellCrank> brunnsVevScriptHolder;
    engine::Ref<WellCrankCreak> brunnsLjud;
    bool isDown = false;

    void onPointerDown() override;
    void onPointerUp() override;

    static void describe(engine::ClassInfo<WellCrankButton>& c);
};

}  // namespace game

#pragma once
// A menu text that fades out as the menu starts (see MenuFade for how a fade runs).

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/shell/MenuFade.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class TextFadeOut : public MenuFade {
public:
    engine::Ref<engine::Image> text;
    float fadeTextSpeed = 1;

    void start() override;

    static void describe(engine::ClassInfo<TextFadeOut>& c);

private:
    engine::Routine fadeOut();
};

}  // namespace game

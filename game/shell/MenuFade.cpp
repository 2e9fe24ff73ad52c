/*
 * Runs a fade as a routine that resumes once a frame and looks the image up again each time, so a
 * vanished image is skipped while the clock runs on.
 */
#include "game/shell/MenuFade.h"

#include "engine/core/world.h"
#include "engine/ui/elements.h"

namespace game {

engine::Routine MenuFade::fadeImage(engine::Ref<engine::Image> img, float from, float to, float speed, float limit) {
    float t = 0;
    if (auto* i = img.get()) i->setAlpha(from + (to - from) * t);
    for (;;) {
        co_await engine::nextFrame();
        t += world().time().deltaTime * speed;
        if (t >= limit) co_return;
        if (auto* i = img.get()) i->setAlpha(from + (to - from) * t);
    }
}

}  // namespace game

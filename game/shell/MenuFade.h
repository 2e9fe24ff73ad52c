#pragma once
// The menu's moving pictures: the play button that fades in and then shows the other buttons, a
// text that fades out, the head that looks left and right every 10 s.
//
// A fade sets the opacity at its start and then once a frame while its clock, which runs at
// `fadeTextSpeed` per second, is below its limit; it ends at the first frame at or past the
// limit without setting it again. The play button's limit is half way, so its fade from 0 to 1
// leaves it just under half opaque.
//
// MenuFade, the base of the fading pictures: the opacity of `img` from `from` towards `to`,
// ending when the fade's clock reaches `limit`.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class MenuFade : public engine::Component {
protected:
    engine::Routine fadeImage(engine::Ref<engine::Image> img, float from, float to, float speed, float limit);
};

}  // namespace game

/*
 * While the flag is up, `update` shows the image each frame and adds up the frame times; past the
 * limit it lowers the flag and hides image and label together.
 */
#include "game/hexla/HexlaGoneText.h"

#include "engine/core/game_object.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"

namespace game {

namespace {
// The notice's image and the label it holds show and hide together.
void showImage(const engine::Ref<engine::Image>& img, bool on) {
    setImageEnabled(img, on);
    if (engine::Image* i = img.get())
        for (engine::GameObject* child : i->gameObject().children())
            for (auto* t : child->getComponents<engine::Text>()) t->setEnabled(on);
}
}  // namespace

void HexlaGoneText::update(float dt) {
    if (!textOnOff) return;
    showImage(text, true);
    timer += dt;
    if (timer > kShownSeconds) {
        textOnOff = false;
        // Zeroed for the next notice, which would otherwise start with the old time and vanish at
        // once.
        timer = 0;
        showImage(text, false);
    }
}

void HexlaGoneText::describe(engine::ClassInfo<HexlaGoneText>& c) {
    FIELD(c, textOnOff);
    FIELD(c, timer);
    FIELD(c, text);
}

}  // namespace game

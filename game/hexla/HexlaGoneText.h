#pragma once
// A notice on the screen for 5 s: that Hexla is gone for a while after a knock-out (one per
// difficulty, plain and after a shot), or that the day cycle grants a sixth day. Setting
// `textOnOff` shows it; setting it again while it shows does not lengthen it.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/hexla_verbs.h"

namespace engine {
template <class T>
class ClassInfo;
class Image;
}  // namespace engine

namespace game {

class HexlaGoneText : public GoneNotice {
public:
    bool textOnOff = false;
    float timer = 0;
    engine::Ref<engine::Image> text;

    static constexpr float kShownSeconds = 5;

    void update(float dt) override;
    void showNotice() override { textOnOff = true; }

    static void describe(engine::ClassInfo<HexlaGoneText>& c);
};

}  // namespace game

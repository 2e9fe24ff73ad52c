#pragma once
// A notice that Hexla is gone for a while. Only its record is here yet: the day cycle sets
// `textOnOff` when all picture pieces are in place; the notice itself comes with her return.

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

    void showNotice() override { textOnOff = true; }

    static void describe(engine::ClassInfo<HexlaGoneText>& c);
};

}  // namespace game

#pragma once
// The alarm lamp over the prison cell: set going, it blinks with a period of 1 s, grey then red,
// and beeps on each red, until `soundOff` is set; it ends grey. The camera over the cell sets it
// going and silences it, and so do the cell door and Hexla's cell-door zone.

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class AlarmLamp : public engine::Component {
public:
    bool startBlink = false;
    bool soundOff = false;
    SpriteRef red;
    SpriteRef grey;
    SoundClip pipljud;

    void start() override;
    void update(float dt) override;
    engine::Routine blinking();

    static void describe(engine::ClassInfo<AlarmLamp>& c);

private:
    void show(const SpriteRef& texture);
    Source source_;
};

}  // namespace game

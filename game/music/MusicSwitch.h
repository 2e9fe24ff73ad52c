#pragma once
// The music switch of the house. It shares the stored setting "musikOnOff" (0 on, 1 off) with the
// settings screen; whichever wrote last decides at the next start.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class MusicSwitch : public engine::Component {
public:
    bool musicOnOff = true;

    void start() override;
    void turnOff();
    void turnOn();

    static void describe(engine::ClassInfo<MusicSwitch>& c);

private:
    Source source;
};

}  // namespace game

#pragma once
// A hint text that slides down and hides itself. Only its record is here yet: the get-out zone
// shows its text and sets `travelDown`; the slide comes with the hints.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class TextInactivate : public engine::Component {
public:
    bool travelDown = false;
    float timer = 3;

    static void describe(engine::ClassInfo<TextInactivate>& c);
};

}  // namespace game

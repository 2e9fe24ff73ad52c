#pragma once
// A record that sits with the front door's locks and that nothing reads or writes: the
// playhouse's two cogwheels.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class PlayhouseCogs : public engine::Component {
public:
    bool kugg1OK = false;
    bool kugg2OK = false;
    static void describe(engine::ClassInfo<PlayhouseCogs>& c);
};

}  // namespace game

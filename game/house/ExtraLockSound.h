#pragma once
// A record that sits with the front door's locks and that nothing reads or writes: the sound of
// an extra lock being put on the door. Its key is accepted and kept nowhere.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class ExtraLockSound : public engine::Component {
public:
    static void describe(engine::ClassInfo<ExtraLockSound>& c);
};

}  // namespace game

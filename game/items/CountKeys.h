#pragma once
// A counter of the keys found, shown as the text of `keyCounterParent`.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class CountKeys : public engine::Component {
public:
    int keys = 0;
    engine::Ref<engine::GameObject> keyCounterParent;  // carries the text

    void update(float dt) override;
    void countUpkeys() { ++keys; }
    void countDownkeys() { --keys; }

    static void describe(engine::ClassInfo<CountKeys>& c);
};

}  // namespace game

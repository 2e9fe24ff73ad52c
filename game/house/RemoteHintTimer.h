#pragma once
// The hint that the remote must be used closer to its lock: shown by the remote's button, it
// goes 3 s after the last time it was asked for ("remoteTextScript").

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class RemoteHintTimer : public engine::Component {
public:
    engine::Ref<engine::GameObject> needToGetCloserText;
    bool textTimerOnOff = false;
    float textTimer = 0;  // seconds

    static constexpr float kShown = 3;

    // Shows the hint, or keeps it 3 s more.
    void showHint();
    void update(float dt) override;

    static void describe(engine::ClassInfo<RemoteHintTimer>& c);
};

}  // namespace game

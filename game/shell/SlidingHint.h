#pragma once
// Hint texts of the house that slide down for three seconds of game time and hide themselves.
//
// "TextInactivate": a user (the get-out zone, the book counter) shows the text and sets
// `travelDown`; the first start also sets it. Each frame the text drops by a fixed 0.001 and the
// timer runs down in game time; once it is below 0 the text is back at its rest height, hidden,
// and ready to be shown again. "TextInactive2" rests higher and slides only after its first start.
// While the game is paused the text keeps creeping but its timer stands, so it hides only after
// the game resumes.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class SlidingHint : public engine::Component {
public:
    static constexpr float kStep = 0.001f, kShowSeconds = 3;
    bool travelDown = false;
    float timer = kShowSeconds;
    float restHeight = 14.15f;  // per configuration

    void start() override;
    void update(float dt) override;

    static void describe(engine::ClassInfo<SlidingHint>& family);

private:
    void rest();
};

// Removes its own object three seconds after it first shows.
class DestroyText : public engine::Component {
public:
    void start() override;
    static void describe(engine::ClassInfo<DestroyText>& c);

private:
    engine::Routine destroyLater();
};

}  // namespace game

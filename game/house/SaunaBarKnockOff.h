#pragma once
// The sauna door's bar knocked off its hooks by Hexla walking into it (her "bomdestroyer"): it
// falls, no ray acts on it any more, the sauna is open for her again, and 10 s later it is
// gone for the rest of the house scene. The knock sounds once.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class ChaseRecord;

class SaunaBarKnockOff : public engine::Component {
public:
    SoundClip taBortPlanka;
    bool soundPlaying = false;
    engine::Ref<ChaseRecord> hexla;

    static constexpr float kGoneAfter = 10;

    void onTriggerEnter(engine::Collider& other) override;
    engine::Routine destroyPlank();

    static void describe(engine::ClassInfo<SaunaBarKnockOff>& c);
};

}  // namespace game

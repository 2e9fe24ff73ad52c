#pragma once
// A hearing zone: the player walking in is heard. Hexla's hearing is raised, a search she is
// on is called off, and a new noise marker stands at the zone (the newest one before it keeps
// its place under the old name), with the zone's sound.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class EnemyAIHexla;

class HearingZone : public engine::Component {
public:
    engine::Ref<EnemyAIHexla> Hexla;
    engine::Ref<engine::Transform> spawnObject;  // the noise-marker template
    SoundClip PlayerLjud;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<HearingZone>& c);

private:
    Source source_;
};

}  // namespace game

#pragma once
// The ventilation duct the player crawls into: inside, the player is out of Hexla's sight (her
// eye is off) and cannot stand up; crawling out gives both back.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class ChaseRecord;

class DuctCrawlSpace : public engine::Component {
public:
    engine::Ref<ChaseRecord> hexla;
    engine::Ref<engine::GameObject> hexlaEyes;
    engine::Ref<engine::GameObject> crouchButton;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::ClassInfo<DuctCrawlSpace>& c);

private:
    void inside(bool in);
};

}  // namespace game

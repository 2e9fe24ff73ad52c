#pragma once
// The well crank's creak: it loops while the crank turns (`PlayerVevar`) and stops when it does.

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/scene/field_type.h"

namespace engine {
template <class T>
class ClassInfo;
class AudioSource;
}  // namespace engine

namespace game {

class WellCrankCreak : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;  // its object's, found when it starts
    engine::AssetRef<engine::AudioClip> vevLjud;
    bool PlayerVevar = false;
    bool soundPlaying = false;

    void start() override;
    void update(float dt) override;
    // For scene bindings: start and stop the creak at once.
    void vevar();
    void vevarInte();

    static void describe(engine::ClassInfo<WellCrankCreak>& c);
};

}  // namespace game

#pragma once
// The first scene's logo: the logo sound at 3.4 s, a brief smear of the logo 2 s later, the
// plain logo again for 5 s, then the menu ("Menu" starts 10.45 s after the splash).

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/render_assets.h"
#include "engine/scene/registry.h"

namespace engine {
class Image;
}

namespace game {

class SplashLogo : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> sound2;         // the logo sound
    engine::AssetRef<engine::Texture> veltrumVanlig;    // the logo
    engine::AssetRef<engine::Texture> veltrumUtsmetad;  // the logo, smeared
    engine::Ref<engine::Image> veltrum;                 // the image that shows it

    void start() override;
    engine::Routine readyToStart();

    static void describe(engine::ClassInfo<SplashLogo>& c);
};

}  // namespace game

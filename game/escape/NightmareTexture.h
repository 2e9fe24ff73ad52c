#pragma once
// The nightmare mode's texture on one material slot of the object's renderer: the first slot
// here, the second in NightmareTextureSecondSlot.

#include "engine/core/component.h"
#include "engine/render/render_assets.h"
#include "engine/scene/field_type.h"

namespace game {

class NightmareTexture : public engine::Component {
public:
    engine::AssetRef<engine::Texture> normalTexture;
    engine::AssetRef<engine::Texture> nightmareTexture;
    void start() override;
    static void describe(engine::ClassInfo<NightmareTexture>& c);

protected:
    virtual int slot() const { return 0; }
};

}  // namespace game

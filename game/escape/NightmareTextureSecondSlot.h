#pragma once
// The nightmare mode's texture on the second material slot of the object's renderer (see
// NightmareTexture).

#include "game/escape/NightmareTexture.h"

namespace game {

class NightmareTextureSecondSlot : public NightmareTexture {
public:
    static void describe(engine::ClassInfo<NightmareTextureSecondSlot>& c);

protected:
    int slot() const override { return 1; }
};

}  // namespace game

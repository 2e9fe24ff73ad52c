#pragma once
// The mesh merge of CombineMesh without the collider: the merged furniture is drawn only.

#include "game/house/CombineMesh.h"

namespace game {

class CombineMesh2 : public CombineMesh {
public:
    CombineMesh2() { addCollider = false; }
    static void describe(engine::ClassInfo<CombineMesh2>& c);
};

}  // namespace game

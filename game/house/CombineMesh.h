#pragma once
// Merges the meshes of the object's mesh filters and its children's into the object's own
// filter, switches the parts off and, for "CombineMesh", gives the object a mesh collider of the
// result ("CombineMesh2" draws it only). The object ends at local position (0, 0, 0); the parts
// are placed so that they stay where they stood in the world.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class CombineMesh : public engine::Component {
public:
    bool addCollider = true;

    void start() override;

    static void describe(engine::ClassInfo<CombineMesh>& c);
};

}  // namespace game

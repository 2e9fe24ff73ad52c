#pragma once
// A loose part of the car coming off: it leaves the car, its body starts to fall, and after a
// while it is gone. Shared by the boot lid, the bonnet and the bumper.

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Detaches the part from its parent, makes its rigid body dynamic, takes its tag off when
// `untag` (so that the use ray no longer offers to open it) and destroys it `seconds` later.
void dropLoosePart(engine::GameObject* part, float seconds, bool untag);

}  // namespace game

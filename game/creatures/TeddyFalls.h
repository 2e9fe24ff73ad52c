#pragma once
// The teddy's own zone ("teddyFalls", on a trigger that moves with each teddy): the player
// walks through the teddy without pushing it, and a teddy that fell out of the world comes back
// to the fixed reset point.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class TeddyFalls : public engine::Component {
public:
    engine::Ref<engine::Transform> objectResetPos;  // "ObjectResetPoint", found when it starts
    engine::Ref<engine::GameObject> ParentObject;   // the teddy's body, with its collider
    engine::Ref<engine::Transform> player;          // "Player", found when it starts

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<TeddyFalls>& c);

private:
    void passThrough(engine::GameObject* body);
};

}  // namespace game

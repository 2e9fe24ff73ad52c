#pragma once
// A loose thing lying in a drawer: the first time the drawer moves it comes along, a child of
// the drawer from then on.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class DrawerRider : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<DrawerRider>& c);
};

}  // namespace game

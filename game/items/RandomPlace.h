#pragma once
// Puts an item at one of a few prepared places when the house starts, so that its place changes
// from game to game: each place is an inactive object holding the item there, and the component
// switches one of them on, drawn from the world's seeded chance. The can has four places, the
// key and the crowbar three; each is a configuration of RandomPlace under its own name and field
// names (RandomDunkPlace: dunkPlace1..4, RandomKeyPlace: keyPlace1..3, RandomKofotPlace:
// kofotPlace1..3).

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class RandomPlace : public engine::Component {
public:
    engine::Ref<engine::GameObject> place1, place2, place3, place4;
    int number = 0;  // the place drawn, from 1
    int places = 3;  // how many the configuration has

    void start() override;

    static void describe(engine::ClassInfo<RandomPlace>& family);
};

}  // namespace game

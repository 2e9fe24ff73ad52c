#pragma once
// One of a sliding tile's four probes, a trigger on one of its sides ("TriggerU", "TriggerH",
// "TriggerN", "TriggerV"): while another tile (anything tagged "platta") lies in it, that side of
// its tile is shut. It counts what lies in it: a probe that a move carries out of one tile and
// into the next in one physics step may hear the enter before the leave.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class SlidingTile;

class TileSideProbe : public engine::Component {
public:
    enum class Side { Up, H, Down, V };

    engine::Ref<SlidingTile> tile;  // "plattaU", "plattaH", "plattaN" or "plattaV"
    Side side = Side::Up;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::ClassInfo<TileSideProbe>& c);

private:
    void setFree(bool free);
    int inside_ = 0;  // tiles lying in the probe
};

}  // namespace game

#pragma once
// The network-choice download: once per run, one plain GET to `WichNetwork`, whose whole reply
// is a decimal number stored as "ads" (1 network Korvi, anything else Pelmo). A failed
// download, an empty reply or one that is not a number leaves the stored choice as it was.
// Kept across scene loads in a single instance; a later copy destroys itself unfetched.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
class World;
}  // namespace engine

namespace game {

// The whole text as a decimal 32-bit integer: white space around it and one leading sign are
// allowed, nothing else; a number out of range is refused, never wrapped.
std::optional<int> parseWholeInt(std::string_view text);

class AdNetworkChoice : public engine::Component {
public:
    std::string WichNetwork;  // the address of the network-choice reply
    int AdsIndex = 0;         // the last number received

    static engine::Ref<AdNetworkChoice>& sharedInstance(engine::World& w);

    void awake() override;
    void start() override;
    engine::Routine GetAdsNetwork();

    static void describe(engine::ClassInfo<AdNetworkChoice>& c);
};

}  // namespace game

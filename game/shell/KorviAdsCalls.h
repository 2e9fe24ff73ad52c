#pragma once
// The thin wrapper of ad network Korvi on "KorviAdsCalls", kept across scene loads in a single
// instance: it loads and shows one placement, and its listeners only write the log.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class World;
}  // namespace engine

namespace game {

class KorviAdsCalls : public engine::Component {
public:
    std::string _adUnitId = "Interstitial_Android";  // the placement

    static engine::Ref<KorviAdsCalls>& instance(engine::World& w);

    void awake() override;
    void RequestInterstitialKorvi();
    void ShowInterstitialKorvi();

    static void describe(engine::ClassInfo<KorviAdsCalls>& c);
};

}  // namespace game

#pragma once
// The player's footstep sounds and the camera's head-bob. The bob is a looping clip on
// `headBob`; the clips call `step` where a foot lands, so the sounds follow the bob.
//
// The ground's tag tells gravel, water and floor apart. A carpeted floor is a floor ("golv", so
// that what falls on it is heard as ever) whose material is `carpetMaterial`: its steps are
// `footstepCarpet`, unless the nightmare's sticky steps are on.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class Footsteps : public engine::Component {
public:
    std::vector<SoundClip> footstepConcrete;
    std::vector<SoundClip> footstepConcreteSticky;
    std::vector<SoundClip> footstepGrus;
    std::vector<SoundClip> footstepWater;
    std::vector<SoundClip> footstepCarpet;
    std::string carpetMaterial;
    bool isWalking = true;
    bool walkGrus = false;
    bool walkWater = false;
    bool walkCarpet = false;
    engine::Ref<engine::GameObject> headBob;
    bool day2 = false;
    bool day3 = false;

    void walk();
    void stopwalk();
    void step();

    // The head-bob clip of the day; the controller uses the same rule.
    static std::string_view headBobClip(bool day2, bool day3);
    // Whether a floor the player stands on is carpeted.
    bool isCarpet(const engine::GameObject& floor) const;
    // The clip list the next step draws from (surface first, then the nightmare setting, read now).
    const std::vector<SoundClip>& stepClips() const;

    void start() override;

    static void describe(engine::ClassInfo<Footsteps>& c);

private:
    Clips bob;
    Source source;
};

}  // namespace game

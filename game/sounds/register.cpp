/*
 * Ties each sound class to the type name by which scene data asks for it. The given strings are
 * part of the scene format, so renaming a C++ class leaves scenes intact, while changing a string
 * breaks every scene that uses it.
 */
#include "game/sounds/register.h"

#include "engine/scene/registry.h"
#include "game/sounds/AnimationSounds.h"
#include "game/sounds/ClipHolder.h"
#include "game/sounds/DropWhenNear.h"
#include "game/sounds/FallWindSound.h"
#include "game/sounds/GeneratorSound.h"
#include "game/sounds/SoundEffects.h"
#include "game/sounds/SplashZone.h"
#include "game/sounds/SplashZoneRearm.h"
#include "game/sounds/TouchSound.h"

namespace game::sounds {

void registerClasses(engine::Registry& r) {
    r.add<SoundEffects>("soundEffects");
    r.add<AnimationSounds>("soundEffects2");
    // With no name given, the class goes by its own name without the namespace, so renaming this
    // class changes what scenes must write.
    r.add<ClipHolder>();
    r.add<FallWindSound>("playerFallingSound");
    r.add<GeneratorSound>("generatorSound");
    r.add<SplashZone>("plaskLjudTrigger");
    r.add<SplashZoneRearm>("activatePlaskTrigger");
    r.add<TouchSound>();
    r.add<DropWhenNear>("disableKinematic");
}

}  // namespace game::sounds

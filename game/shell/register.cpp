#include "game/shell/register.h"

#include "engine/scene/registry.h"
#include "game/shell/TextInactivate.h"

namespace game::shell {

void registerClasses(engine::Registry& r) { r.add<TextInactivate>(); }

}  // namespace game::shell

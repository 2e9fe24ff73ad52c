#pragma once
// Registrations for engine component classes whose C++ types exist but whose module has not
// registered them yet (the collider shapes before the physics module does). Each is added only
// when the registry lacks the name, so the module's own registration always wins.

namespace engine {
class Registry;
}

namespace app {

void registerMissingEngineClasses(engine::Registry& r);

}  // namespace app

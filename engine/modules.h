#pragma once
// One call sets a world up with every engine module (physics, navigation, animation, audio, UI,
// render state, services) and one call registers every engine component class.

namespace engine {

class World;
class Project;
class Registry;

// Adds each module's subsystem to the world, configured from the project (may be null in tests).
void installModules(World& w, Project* project);
// Registers each module's component classes.
void registerEngineClasses(Registry& r);

}  // namespace engine

#pragma once
// The render module's state on a world: fog and ambient light, the quality levels, and the
// particle systems it steps in the fixed step. The desktop front end draws from this; headless
// it is plain state that tests and game code read.
//
// project.json:
//   "render": {"fog": false, "fogColor": [r, g, b, a], "fogStartDistance": 0, "fogEndDistance": 300,
//              "ambientLight": [r, g, b, a]}           (the settings every scene starts from)
//   "quality": [{"name": "Low", "resolutionScale": 0.5, "shadows": false, "drawDistance": 40,
//                "antiAliasing": 0, "pixelLights": 2}, ...]   (lowest first)
//   "defaultQuality": 1                                 (the level a run starts at)

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace engine {

class ParticleSystem;
class PhysicsWorld;
class Project;
class Registry;

struct RenderSettings {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStartDistance = 0;  // linear fog: none before the start, full at the end
    float fogEndDistance = 300;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
};

struct QualityLevel {
    std::string name;
    float resolutionScale = 1;
    bool shadows = true;
    float drawDistance = 1000;
    int antiAliasing = 0;
    int pixelLights = 4;  // the most point lights the front end lights one object with
};

class RenderSystem : public Subsystem {
public:
    explicit RenderSystem(World& w) : world_(&w) {}

    // Reads "render", "quality" and "defaultQuality"; what is wrong is named in `errors` and
    // left at its default.
    void configure(const nlohmann::json& projectConfig, std::vector<std::string>& errors);

    RenderSettings& settings() { return settings_; }
    const RenderSettings& settings() const { return settings_; }
    // What each scene starts from.
    const RenderSettings& defaultSettings() const { return defaults_; }

    const std::vector<QualityLevel>& qualityLevels() const { return levels_; }
    int qualityLevel() const { return current_; }
    const QualityLevel& currentQuality() const { return levels_[static_cast<size_t>(current_)]; }
    // False (the level stays) for a level that does not exist. `applyExpensiveChanges` is for
    // the front end (it may rebuild its targets at once); headless both are the same.
    bool setQualityLevel(int level, bool applyExpensiveChanges = true);
    std::vector<std::string> qualityNames() const;

    // The physics queries particles collide through: the world's PhysicsWorld, unless one is
    // set here (tests install their own).
    void setPhysics(PhysicsWorld* p) { physicsOverride_ = p; }
    PhysicsWorld* physics() const;

    void addParticleSystem(ParticleSystem* p);
    void removeParticleSystem(ParticleSystem* p);

    void fixedStep(float dt) override;
    void sceneUnloading() override { settings_ = defaults_; }

private:
    static std::vector<QualityLevel> builtInLevels();
    World* world_;
    RenderSettings settings_, defaults_;
    std::vector<QualityLevel> levels_ = builtInLevels();
    int current_ = 1;
    PhysicsWorld* physicsOverride_ = nullptr;
    std::vector<Ref<ParticleSystem>> particles_;
};

// Adds the render module to a world, configured from the project (may be null), and teaches the
// project's asset store textures, materials and meshes.
RenderSystem& installRender(World& w, Project* project);
// Registers Camera, Light, MeshFilter, MeshRenderer and ParticleSystem.
void registerRenderClasses(Registry& r);

}  // namespace engine

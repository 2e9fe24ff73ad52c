#pragma once
// The navigation module (Recast/Detour): a tiled navigation mesh built from the scene's static
// colliders, queries on it, carving obstacles (DetourTileCache) and the agents that walk on it.
// Installed on a World as a Subsystem; components reach it with world().system<Navigation>().

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/world.h"

namespace engine {

class Collider;
class NavMeshAgent;
class NavMeshObstacle;
class Project;
class Registry;

// The agent the mesh is built for, and the voxel grid it is built on. Read from the project's
// "navigation" block.
struct NavSettings {
    float agentRadius = 0.4f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;   // highest step walked up
    float agentSlope = 45.0f;  // steepest walkable slope, degrees
    float cellSize = 0.1f;     // voxel width; a doorway narrower than 2 * radius + 2 cells closes
    float cellHeight = 0.05f;  // fine enough that a doorway 0.2 m above the agent stays open
    int tileSize = 64;         // cells per tile side
    int maxObstacles = 256;
};

// Reads a "navigation" block. A bad or out-of-range value keeps its default and adds an error
// naming the key; unknown keys are reported too.
std::vector<std::string> readNavSettings(const nlohmann::json& block, NavSettings& out);

constexpr uint32_t kAllNavAreas = 0xffffffffu;

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners;  // start, turning points, end (the nearest reachable point when partial)
};

struct NavHit {
    bool hit = false;
    Vec3 position{0};
    float distance = 0;
};

// One tile of the mesh in use: its reference and all its bytes (polygons, links and all), to
// compare meshes built in different ways.
struct NavTile {
    uint64_t ref = 0;
    std::vector<unsigned char> bytes;
    bool operator==(const NavTile&) const = default;
};

class Navigation : public Subsystem {
public:
    explicit Navigation(World& world, NavSettings settings = {});
    ~Navigation() override;

    const NavSettings& settings() const { return settings_; }
    // New settings take effect at the next build.
    void setSettings(const NavSettings& s) { settings_ = s; }

    // Builds the mesh from the active scene now (also done at every scene load). False, with a
    // log line, when there is no source geometry or Recast fails; the old mesh is gone either way.
    bool rebuild();
    void clear();
    // Where scenes keep their baked meshes (the project's scenes folder); empty: none are read.
    // At a scene load the baked mesh of the scene is used when it was made from the same static
    // geometry and settings; otherwise (stale, damaged) the mesh is built again, with a log line.
    void setBakedMeshFolder(std::filesystem::path scenesDir) { bakedFolder_ = std::move(scenesDir); }
    // The baked mesh's file of a scene ("" without a folder).
    std::filesystem::path bakedMeshFile(const std::string& scene) const;
    // Builds the mesh from the active scene, as rebuild() does, and stores it in `file`. False with
    // a message when there is no mesh or the file cannot be written.
    bool bake(const std::filesystem::path& file, std::string& error);
    // Whether the mesh in use came from a baked file (false when built from the scene).
    bool fromBakedMesh() const { return fromBaked_; }
    bool isBuilt() const;
    // Obstacles that carve when the mesh is built are cut into their tiles as those are first
    // built. With this set they are carved after the tiles, one rebuilt tile after another, as
    // the tile cache does for later changes: the same mesh, for comparison and the benchmark.
    void setSequentialCarving(bool on) { sequentialCarving_ = on; }
    // The tiles of the mesh in use, in the mesh's order.
    std::vector<NavTile> tiles() const;
    // Bumped whenever the mesh changes (a build, a carve applied); agents re-plan on a change.
    uint64_t meshVersion() const { return meshVersion_; }

    // A path between two points. `from` is snapped to the mesh near it; `to` to the mesh near
    // it, and when it cannot be reached the path ends at the nearest reachable point (Partial).
    // Invalid (no corners) when either point is off the mesh or there is no mesh.
    NavPathStatus calculatePath(Vec3 from, Vec3 to, NavPath& path, uint32_t areaMask = kAllNavAreas);
    // The nearest point of the mesh within maxDistance of `point`.
    bool samplePosition(Vec3 point, float maxDistance, NavHit& out, uint32_t areaMask = kAllNavAreas);

    // Whether a collider is part of the source geometry, and how.
    enum class SourceKind { None, Walkable, Blocking };
    static SourceKind sourceKind(const Collider& c);

    // ---- for agents and obstacles
    void addAgent(NavMeshAgent* a);
    void addObstacle(NavMeshObstacle* o);
    // Applies changed carving obstacles to the mesh now (cheap when nothing changed).
    void syncObstacles();
    // Number of obstacles currently carved into the mesh.
    int carvedObstacleCount() const;

    // Frame hooks: agents move in the physics-step phase, after the components' physics-step
    // calls (which write their speed and destination) and before the simulation.
    void fixedStep(float dt) override;
    void sceneUnloading() override;
    void sceneLoaded(const std::string& name) override;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    // rebuild(), reading the baked mesh in `bakedFile` when it matches.
    bool build(const std::filesystem::path& bakedFile);
    World& world_;
    NavSettings settings_;
    std::unique_ptr<Impl> impl_;
    uint64_t meshVersion_ = 0;
    std::vector<Ref<NavMeshAgent>> agents_;
    std::filesystem::path bakedFolder_;
    bool fromBaked_ = false;
    bool sequentialCarving_ = false;
};

// Adds the Navigation subsystem, configured from the project's "navigation" block when given.
void installNavigation(World& w, Project* project);
// Registers NavMeshAgent and NavMeshObstacle.
void registerNavClasses(Registry& r);

}  // namespace engine

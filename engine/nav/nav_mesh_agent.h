#pragma once
// An agent that walks its object along the navigation mesh. It moves in the physics-step phase,
// after every component's physics-step call, so the last speed or destination written in a step
// is the one used. It moves and turns its object only while it walks: a turn written while it
// stands is kept, and a position written by anyone else warps it there.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class ClassInfo;

class Navigation;

class NavMeshAgent : public Component {
public:
    static void describe(ClassInfo<NavMeshAgent>& c);
    // Scene fields; other components write them at any time.
    float speed = 3.5f;           // maximum speed, m/s; 0 stands still
    float acceleration = 8.0f;    // m/s^2, also the braking towards the stop point
    float angularSpeed = 120.0f;  // degrees per second of turn towards the walking direction
    float stoppingDistance = 0;   // stops this far (along the path) from the destination
    float baseOffset = 0;         // height of the object's pivot above the agent's feet
    bool isStopped = false;       // holds the agent where it is; the path is kept

    // Plans a path at once from where the agent stands. An unreachable goal gives the path to
    // the nearest reachable point. The same goal again keeps the current path and progress.
    // False when the agent or the goal is not on a mesh.
    bool setDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    // Exactly zero while stopped, standing, at a speed of 0, disabled or off the mesh.
    Vec3 velocity() const;
    // Along the path, from the agent to the path's end; 0 without a path.
    float remainingDistance() const;
    bool pathPending() const { return false; }
    bool hasPath() const { return hasPath_; }
    // True when the path ends short of the goal (the goal cannot be reached).
    bool pathPartial() const { return partial_; }
    const std::vector<Vec3>& pathCorners() const { return corners_; }
    // Places the agent on the mesh nearest to `position` (moves the object there); the
    // destination, if any, is planned again from there.
    bool warp(Vec3 position);
    // Whether the agent stands on a mesh.
    bool isOnNavMesh() const { return placed_; }

    void onEnable() override;
    void onDisable() override;

    // One movement step; the Navigation subsystem calls it in each fixed step.
    void step(Navigation& nav, float dt);

private:
    Navigation* nav() const;
    bool place(Navigation& nav, Vec3 objectPosition, bool moveObject);
    bool ensurePlaced(Navigation& nav);
    void plan(Navigation& nav);
    void writeTransform(Vec3 feet, bool turn, Vec3 dir, float dt);
    void clearPath();

    Vec3 destination_{0};
    Vec3 plannedGoal_{0};
    bool hasDestination_ = false;
    bool hasPath_ = false;
    bool partial_ = false;
    bool needPlan_ = false;
    std::vector<Vec3> corners_;  // corners_[next_..] are still ahead
    size_t next_ = 0;

    bool placed_ = false;
    uint64_t placedVersion_ = 0;  // mesh version the poly reference belongs to
    uint32_t poly_ = 0;           // current polygon (dtPolyRef)
    Vec3 pos_{0};                 // feet, on the mesh
    Vec3 lastObjectPos_{0};       // where the object stood after our last look or write
    uint64_t lastTransformVersion_ = 0;
    Vec3 velocity_{0};
};

}  // namespace engine

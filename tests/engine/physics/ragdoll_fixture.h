#pragma once
// A ragdoll for the physics tests and benchmarks: a template of seven parts, each its own object
// with a collider, a rigid body and a ball joint to the part above it, and a copy of it with what
// the tests read (its parts, its joints, how far they have come apart).

#include <algorithm>
#include <vector>

#include "physics_fixture.h"

namespace physics_test {

// The layer the parts are on, which does not meet itself (set by House and the benchmark).
inline constexpr int kRagdollLayer = 9;

// A figure 1.7 m tall laid out as a tree: the hips hold the spine and the legs, the spine holds
// the head and the arms. Every part but the hips hangs from its parent by a ball joint. The parts
// are on a layer that does not meet itself: an arm caught under the hips would otherwise be
// pressed against them by its shoulder for ever, and roll.
inline constexpr const char* kRagdoll = R"({"templates": [
  {"name": "Ragdoll", "position": [0, 1, 0], "layer": 9,
   "components": [{"type": "BoxCollider", "size": [0.34, 0.2, 0.2]}, {"type": "Rigidbody", "mass": 8, "angularDrag": 3, "sleepThreshold": 0.3}],
   "children": [
    {"name": "Spine", "layer": 9, "position": [0, 0.36, 0],
     "components": [{"type": "BoxCollider", "size": [0.36, 0.5, 0.22]}, {"type": "Rigidbody", "mass": 12, "angularDrag": 3, "sleepThreshold": 0.3},
                    {"type": "BallJoint", "connectedBody": ".", "anchor": [0, -0.26, 0], "axis": [0, 1, 0],
                     "swingAxis": [1, 0, 0], "swing1Limit": 30, "swing2Limit": 25, "lowTwistLimit": -20, "highTwistLimit": 20}],
     "children": [
      {"name": "Head", "layer": 9, "position": [0, 0.42, 0],
       "components": [{"type": "BoxCollider", "size": [0.22, 0.26, 0.24]}, {"type": "Rigidbody", "mass": 4, "angularDrag": 3, "sleepThreshold": 0.3},
                      {"type": "BallJoint", "connectedBody": "Spine", "anchor": [0, -0.17, 0], "axis": [0, 1, 0],
                       "swing1Limit": 40, "swing2Limit": 40, "lowTwistLimit": -45, "highTwistLimit": 45}]},
      {"name": "ArmL", "layer": 9, "position": [-0.3, 0.0, 0],
       "components": [{"type": "CapsuleCollider", "radius": 0.06, "height": 0.6}, {"type": "Rigidbody", "mass": 3, "angularDrag": 3, "sleepThreshold": 0.3},
                      {"type": "BallJoint", "connectedBody": "Spine", "anchor": [0, 0.25, 0], "axis": [0, -1, 0],
                       "swing1Limit": 80, "swing2Limit": 80, "lowTwistLimit": -60, "highTwistLimit": 60}]},
      {"name": "ArmR", "layer": 9, "position": [0.3, 0.0, 0],
       "components": [{"type": "CapsuleCollider", "radius": 0.06, "height": 0.6}, {"type": "Rigidbody", "mass": 3, "angularDrag": 3, "sleepThreshold": 0.3},
                      {"type": "BallJoint", "connectedBody": "Spine", "anchor": [0, 0.25, 0], "axis": [0, -1, 0],
                       "swing1Limit": 80, "swing2Limit": 80, "lowTwistLimit": -60, "highTwistLimit": 60}]}]},
    {"name": "LegL", "layer": 9, "position": [-0.1, -0.5, 0],
     "components": [{"type": "CapsuleCollider", "radius": 0.08, "height": 0.8}, {"type": "Rigidbody", "mass": 7, "angularDrag": 3, "sleepThreshold": 0.3},
                    {"type": "BallJoint", "connectedBody": ".", "anchor": [0, 0.4, 0], "axis": [0, -1, 0],
                     "swingAxis": [1, 0, 0], "swing1Limit": 70, "swing2Limit": 30, "lowTwistLimit": -30, "highTwistLimit": 30}]},
    {"name": "LegR", "layer": 9, "position": [0.1, -0.5, 0],
     "components": [{"type": "CapsuleCollider", "radius": 0.08, "height": 0.8}, {"type": "Rigidbody", "mass": 7, "angularDrag": 3, "sleepThreshold": 0.3},
                    {"type": "BallJoint", "connectedBody": ".", "anchor": [0, 0.4, 0], "axis": [0, -1, 0],
                     "swingAxis": [1, 0, 0], "swing1Limit": 70, "swing2Limit": 30, "lowTwistLimit": -30, "highTwistLimit": 30}]}]}
]})";

struct Ragdoll {
    GameObject* root = nullptr;
    std::vector<GameObject*> parts;  // the hips first
    std::vector<BallJoint*> joints;
    // For each joint, its anchor in the connected body's space at the rest pose.
    std::vector<Vec3> held;

    Ragdoll(World& w, Vec3 at, float yaw) {
        root = w.instantiate(*w.findTemplate("Ragdoll"), at, quatFromEuler({0, yaw, 0}));
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            parts.push_back(o);
            if (auto* j = o->getComponent<BallJoint>()) {
                joints.push_back(j);
                held.push_back(j->connectedBody.get()->transform().inverseTransformPoint(
                    o->transform().transformPoint(j->anchor)));
            }
            for (GameObject* c : o->children()) stack.push_back(c);
        }
    }
    // How far the worst joint has come apart, metres.
    float worstDrift() const {
        float worst = 0;
        for (size_t i = 0; i < joints.size(); ++i) {
            Vec3 there = joints[i]->connectedBody.get()->transform().transformPoint(held[i]);
            Vec3 here = joints[i]->gameObject().transform().transformPoint(joints[i]->anchor);
            worst = std::max(worst, glm::length(there - here));
        }
        return worst;
    }
    bool allHolding() const {
        for (auto* j : joints)
            if (!j->isHolding()) return false;
        return true;
    }
    bool allResting() const {
        for (auto* p : parts)
            if (!p->getComponent<RigidBody>()->isSleeping()) return false;
        return true;
    }
    float highest() const {
        float y = -1e9f;
        for (auto* p : parts) y = std::max(y, p->transform().position().y);
        return y;
    }
};

}  // namespace physics_test

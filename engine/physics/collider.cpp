/*
 * Turns box, sphere, capsule and mesh colliders into world-space triangles and axis-aligned
 * bounds. Each triangles() appends to the caller's vector without clearing it, so several shapes
 * can share one list. Except for the sphere, bounds() rebuilds the triangles on every call and
 * takes their extremes, so a change to triangles() changes the bounds too.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"

namespace engine {

namespace {

void boundsOf(const std::vector<Vec3>& tris, Vec3& mn, Vec3& mx) {
    mn = Vec3(1e30f);
    mx = Vec3(-1e30f);
    for (auto& p : tris) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    // With no points the limits are still inverted (1e30 and -1e30), so an empty shape gets a zero
    // box at the world origin.
    if (tris.empty()) mn = mx = Vec3(0);
}

// The twelve triangles of a unit box (corners at +-0.5), outward facing.
void unitBox(std::vector<Vec3>& out, const Mat4& m) {
    static const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    Vec3 c[8];
    for (int i = 0; i < 8; ++i) {
        Vec3 p((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        c[i] = Vec3(m * Vec4(p, 1));
    }
    for (auto& f : faces) {
        out.insert(out.end(), {c[f[0]], c[f[1]], c[f[2]]});
        out.insert(out.end(), {c[f[0]], c[f[2]], c[f[3]]});
    }
}

// A coarse closed polyhedron for round shapes: a sphere swept along an axis.
void roundShape(std::vector<Vec3>& out, const Mat4& m, float radius, float halfSegment, int axis) {
    constexpr int kRings = 6, kSegs = 12;
    auto point = [&](int ring, int seg) {
        float theta = kPi * static_cast<float>(ring) / kRings;  // 0 at the top
        float phi = 2 * kPi * static_cast<float>(seg) / kSegs;
        Vec3 p(std::sin(theta) * std::cos(phi) * radius, std::cos(theta) * radius,
               std::sin(theta) * std::sin(phi) * radius);
        // Rings 0 to 3 move up and 4 to 6 down, so the band between rings 3 and 4 spans the
        // straight part. With radius and halfSegment 0.5, ring 3 lies at y 0.5 and ring 4 at
        // -0.75.
        p.y += ring <= kRings / 2 ? halfSegment : -halfSegment;
        if (axis == 0) p = Vec3(p.y, -p.x, p.z);
        if (axis == 2) p = Vec3(p.x, -p.z, p.y);
        return Vec3(m * Vec4(p, 1));
    };
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegs; ++s) {
            Vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            out.insert(out.end(), {a, c, b});
            out.insert(out.end(), {a, d, c});
        }
}

}  // namespace

void BoxCollider::triangles(std::vector<Vec3>& out) const {
    Mat4 m = transform().localToWorld() * glm::translate(Mat4(1), center) * glm::scale(Mat4(1), size);
    unitBox(out, m);
}
void BoxCollider::bounds(Vec3& mn, Vec3& mx) const {
    std::vector<Vec3> t;
    triangles(t);
    boundsOf(t, mn, mx);
}

void SphereCollider::triangles(std::vector<Vec3>& out) const {
    Mat4 m = transform().localToWorld() * glm::translate(Mat4(1), center);
    roundShape(out, m, radius, 0, 1);
}
void SphereCollider::bounds(Vec3& mn, Vec3& mx) const {
    Vec3 s = transform().lossyScale();
    // The largest axis scale, sign dropped, covers a stretched sphere too: radius 0.5 at scale (1,
    // -3, 2) gives 1.5.
    float r = radius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    Vec3 c = transform().transformPoint(center);
    mn = c - Vec3(r);
    mx = c + Vec3(r);
}

void CapsuleCollider::triangles(std::vector<Vec3>& out) const {
    Mat4 m = transform().localToWorld() * glm::translate(Mat4(1), center);
    // A height below the diameter leaves no straight part and gives a sphere: with radius 0.5,
    // height 2 yields 0.5 and height 0.8 yields 0.
    float half = std::max(0.0f, height * 0.5f - radius);
    roundShape(out, m, radius, half, direction);
}
void CapsuleCollider::bounds(Vec3& mn, Vec3& mx) const {
    std::vector<Vec3> t;
    triangles(t);
    boundsOf(t, mn, mx);
}

void MeshCollider::triangles(std::vector<Vec3>& out) const {
    Mat4 m = transform().localToWorld();
    // Adding to i, not subtracting from the unsigned size, keeps an empty list from wrapping
    // round; one or two leftover vertices are dropped.
    for (size_t i = 0; i + 2 < vertices.size(); i += 3)
        for (int k = 0; k < 3; ++k) out.push_back(Vec3(m * Vec4(vertices[i + static_cast<size_t>(k)], 1)));
}
void MeshCollider::bounds(Vec3& mn, Vec3& mx) const {
    std::vector<Vec3> t;
    triangles(t);
    boundsOf(t, mn, mx);
}

}  // namespace engine

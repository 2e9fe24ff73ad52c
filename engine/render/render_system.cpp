/*
 * Turns a project's render and quality settings into state held on a world, and steps that world's
 * particle emitters. installRender adds the RenderSystem and hands it the project config;
 * configure collects problems as messages instead of stopping, and they end up in the world's log.
 * The settings are held twice: a live copy that code may change, and the defaults that are put
 * back when a scene unloads. The describe functions list what the scene registry knows of the
 * render components, and registerRenderClasses adds those classes to it.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/loader.h"
#include "engine/scene/registry.h"

namespace engine {

namespace {

// Takes three or four numbers; with three, alpha keeps its initial 1, so [1, 0, 0] gives {1, 0, 0,
// 1}. The result is built in a local array, so a bad element leaves `c` as it was.
bool jsonColor(const nlohmann::json& j, Color& c) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
    float f[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        f[i] = j[i].get<float>();
    }
    c = {f[0], f[1], f[2], f[3]};
    return true;
}

// Both bounds are inclusive, and `out` is written only on success, so a rejected value leaves the
// default in place. The isfinite test is needed for NaN, which would pass both range comparisons.
bool jsonNumber(const nlohmann::json& j, float& out, float lo, float hi) {
    if (!j.is_number()) return false;
    float v = j.get<float>();
    if (!std::isfinite(v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

// The values follow the field order of QualityLevel: scale, shadows, draw distance, anti-aliasing,
// pixel lights. Medium is thus scale 0.75, shadows on, distance 80, anti-aliasing 2 and 4 lights.
// Reordering that struct's fields means reordering these.
std::vector<QualityLevel> RenderSystem::builtInLevels() {
    return {{"Low", 0.5f, false, 40, 0, 2}, {"Medium", 0.75f, true, 80, 2, 4}, {"High", 1.0f, true, 150, 4, 8}};
}

void RenderSystem::configure(const nlohmann::json& cfg, std::vector<std::string>& errors) {
    if (!cfg.is_object()) return;
    if (cfg.contains("render")) {
        const auto& r = cfg["render"];
        RenderSettings s;
        if (!r.is_object()) {
            errors.push_back("project.json: render: expected an object");
        } else {
            for (auto& [k, v] : r.items()) {
                bool ok = true;
                // The type check comes first because get would throw on another type. The comma
                // expression stores the flag and yields true, so a valid `false` is not reported
                // as an error.
                if (k == "fog")
                    ok = v.is_boolean() && (s.fog = v.get<bool>(), true);
                else if (k == "fogColor")
                    ok = jsonColor(v, s.fogColor);
                else if (k == "fogStartDistance")
                    ok = jsonNumber(v, s.fogStartDistance, 0, 1e7f);
                else if (k == "fogEndDistance")
                    ok = jsonNumber(v, s.fogEndDistance, 0, 1e7f);
                else if (k == "ambientLight")
                    ok = jsonColor(v, s.ambientLight);
                else if (k != "comment")
                    errors.push_back("project.json: render: unknown key \"" + k + "\"");
                // An unknown key leaves `ok` true, so it gets its own message and not this one as
                // well.
                if (!ok) errors.push_back("project.json: render." + k + ": not a valid value; the default is used");
            }
        }
        // Runs even when the section was not an object, in which case both copies get the built-in
        // defaults.
        defaults_ = settings_ = s;
    }
    if (cfg.contains("quality")) {
        const auto& q = cfg["quality"];
        std::vector<QualityLevel> levels;
        // A value that is not a list, or an empty list, skips the loop and is reported after it.
        bool bad = !q.is_array() || q.empty();
        // Levels are gathered in a local list, so one bad level cannot leave levels_ half
        // replaced. The loop stops after the first bad level.
        for (size_t i = 0; !bad && i < q.size(); ++i) {
            const auto& e = q[i];
            std::string where = "project.json: quality[" + std::to_string(i) + "]";
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
                errors.push_back(where + ": expected {\"name\": ..., ...}");
                bad = true;
                break;
            }
            QualityLevel l;
            l.name = e["name"].get<std::string>();
            for (auto& [k, v] : e.items()) {
                bool ok = true;
                if (k == "name" || k == "comment") continue;
                if (k == "resolutionScale")
                    ok = jsonNumber(v, l.resolutionScale, 0.05f, 4);
                else if (k == "shadows")
                    ok = v.is_boolean() && (l.shadows = v.get<bool>(), true);
                else if (k == "drawDistance")
                    ok = jsonNumber(v, l.drawDistance, 0, 1e7f);
                else if (k == "antiAliasing")
                    ok = v.is_number_integer() && (l.antiAliasing = std::clamp(v.get<int>(), 0, 16), true);
                else if (k == "pixelLights")
                    ok = v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() <= 16 &&
                         (l.pixelLights = v.get<int>(), true);
                else
                    errors.push_back(where + ": unknown key \"" + k + "\"");
                // An invalid value rejects the whole list, while an unknown key is only reported.
                // The remaining keys of this level are still read, so their errors show up in the
                // same run.
                if (!ok) {
                    errors.push_back(where + "." + k + ": not a valid value");
                    bad = true;
                }
            }
            levels.push_back(l);
        }
        if (bad) {
            if (!q.is_array() || q.empty()) errors.push_back("project.json: quality: expected a list of levels");
            errors.push_back("project.json: quality: the built-in Low, Medium and High levels are used");
        } else {
            levels_ = std::move(levels);
        }
    }
    // Set after the level list is final, since its length decides the start level: three levels
    // start at 1, a single level at 0. The list is never empty here, so the index stays valid.
    current_ = std::min<int>(1, static_cast<int>(levels_.size()) - 1);
    if (cfg.contains("defaultQuality")) {
        const auto& d = cfg["defaultQuality"];
        // Checked against the list now in use: with three levels, 0 to 2 are accepted, and
        // anything else keeps the start level chosen above.
        if (d.is_number_integer() && d.get<int>() >= 0 && d.get<int>() < static_cast<int>(levels_.size()))
            current_ = d.get<int>();
        else
            errors.push_back("project.json: defaultQuality: expected a level from 0 to " +
                             std::to_string(levels_.size() - 1));
    }
}

bool RenderSystem::setQualityLevel(int level, bool applyExpensiveChanges) {
    (void)applyExpensiveChanges;
    // currentQuality indexes levels_ without a check of its own, so current_ must never leave the
    // list's range.
    if (level < 0 || level >= static_cast<int>(levels_.size())) return false;
    current_ = level;
    return true;
}

std::vector<std::string> RenderSystem::qualityNames() const {
    std::vector<std::string> out;
    for (auto& l : levels_) out.push_back(l.name);
    return out;
}

// May return null when no override is set, so callers have to check, as fixedStep does.
PhysicsWorld* RenderSystem::physics() const {
    return physicsOverride_ ? physicsOverride_ : world_->system<PhysicsWorld>();
}

// Adding the same emitter twice has no effect; a second entry would simulate it twice per step.
void RenderSystem::addParticleSystem(ParticleSystem* p) {
    for (auto& r : particles_)
        if (r.get() == p) return;
    particles_.emplace_back(p);
}

// Also sweeps out references whose emitter no longer exists.
void RenderSystem::removeParticleSystem(ParticleSystem* p) {
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [p](const Ref<ParticleSystem>& r) { return !r.get() || r.get() == p; }),
                     particles_.end());
}

void RenderSystem::fixedStep(float dt) {
    if (particles_.empty()) return;
    PhysicsWorld* phys = physics();
    Vec3 g = phys ? phys->gravity() : Vec3(0, -9.81f, 0);
    // A handler may switch emitters on or off while this runs; step a copy.
    auto list = particles_;
    // The state is tested just before each call, so an emitter switched off by an earlier one's
    // handler is skipped in this same step. One added meanwhile is not in the copy and starts with
    // the next step.
    for (auto& r : list)
        if (ParticleSystem* p = r.get(); p && p->isActiveAndEnabled()) p->simulate(dt, phys, g);
}

// Without a project the system keeps its built-in levels and default settings, and no render asset
// kinds are added. Config errors are logged and do not prevent the install.
RenderSystem& installRender(World& w, Project* project) {
    auto& rs = w.addSystem<RenderSystem>(w);
    if (project) {
        std::vector<std::string> errors;
        rs.configure(project->config(), errors);
        for (auto& e : errors) w.log().write(e);
        addRenderAssetKinds(project->assets());
    }
    return rs;
}

void Camera::describe(ClassInfo<Camera>& c) {
    FIELD(c, fieldOfView);
    FIELD(c, aspect);
    FIELD(c, nearClip);
    FIELD(c, farClip);
    FIELD(c, depth);
}

void Light::describe(ClassInfo<Light>& c) {
    c.field("lightType", &Light::type);  // "type" names the class in a scene file
    FIELD(c, intensity);
    FIELD(c, color);
    FIELD(c, range);
    FIELD(c, spotAngle);
}

void MeshFilter::describe(ClassInfo<MeshFilter>& c) { FIELD(c, mesh); }

void MeshRenderer::describe(ClassInfo<MeshRenderer>& c) {
    FIELD(c, shape);
    FIELD(c, materials);
}

// The one field marked optional is the material. The METHOD lines describe calls, in addition to
// the data fields above them.
void ParticleSystem::describe(ClassInfo<ParticleSystem>& c) {
    FIELD(c, playOnAwake);
    FIELD(c, looping);
    FIELD(c, duration);
    FIELD(c, emission);
    FIELD(c, rate);
    FIELD(c, speed);
    FIELD(c, lifetime);
    FIELD(c, spread);
    FIELD(c, maxParticles);
    FIELD(c, gravityModifier);
    FIELD(c, collision);
    FIELD(c, collidesWith);
    FIELD(c, burst);
    FIELD(c, material).optional();
    FIELD(c, startSize);
    FIELD(c, endSize);
    FIELD(c, startColor);
    FIELD(c, endColor);
    METHOD(c, play);
    METHOD(c, stop);
    METHOD(c, emit);
}

void registerRenderClasses(Registry& r) {
    r.add<Camera>();
    r.add<Light>();
    r.add<MeshFilter>();
    r.add<MeshRenderer>();
    r.add<ParticleSystem>();
}

}  // namespace engine

// Particle systems on the desktop: every live particle a square sprite facing the camera, turned
// by its own angle, with the size and colour of its age (ParticleSystem::sizeOf and colorOf) and
// its system's material's texture. "Particles/Additive" adds its light to what lies behind (a
// muzzle flash); every other shader blends by alpha (steam, blood, a cloud of pepper). Sprites
// test the depth of the surfaces but write none, and each system is one batch sorted with the
// transparent surfaces, so that steam behind a fading body shows through it.

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/gl_renderer.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"

namespace app {

using namespace engine;

namespace {

// Corners arrive already in world space, so only the view and projection are applied. The three
// locations must match the attributes set in initParticles().
const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uVp;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorld = aPos;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uVp * vec4(aPos, 1.0);
}
)";

// Without a texture a sprite is a soft round dot. Additive sprites fade into fog by giving less
// light; blended ones take the fog's colour, as surfaces do.
const char* kSpriteFragment = R"(#version 330 core
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uUseTex;
uniform int uAdditive;
uniform vec4 uFog;  // enabled, start, end, unused
uniform vec3 uFogColor;
uniform vec3 uCamera;
out vec4 frag;
void main() {
    vec4 c = clamp(vColor, 0.0, 1.0);
    if (uUseTex == 1)
        c *= texture(uTex, vUv);
    else
        c.a *= clamp(1.0 - length(vUv * 2.0 - 1.0), 0.0, 1.0);
    if (uFog.x > 0.5) {
        float f = clamp((uFog.z - length(vWorld - uCamera)) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0);
        if (uAdditive == 1)
            c.a *= f;
        else
            c.rgb = mix(uFogColor, c.rgb, f);
    }
    frag = uAdditive == 1 ? vec4(c.rgb * c.a, 1.0) : c;
}
)";

// 3 + 2 + 4 floats. The stride, the attribute offsets and the vertex counts all rest on this
// number and on the order in which collectParticles() writes.
constexpr int kFloatsPerVertex = 9;  // position, texture coordinates, colour

}  // namespace

// Returns false with the linker's message in `error` before any buffer is made.
bool GlRenderer::initParticles(std::string& error) {
    spriteProgram_ = linkShaders(kSpriteVertex, kSpriteFragment, error);
    if (!spriteProgram_) return false;
    uSpriteVp_ = glGetUniformLocation(spriteProgram_, "uVp");
    uSpriteTex_ = glGetUniformLocation(spriteProgram_, "uTex");
    uSpriteUseTex_ = glGetUniformLocation(spriteProgram_, "uUseTex");
    uSpriteAdditive_ = glGetUniformLocation(spriteProgram_, "uAdditive");
    uSpriteFog_ = glGetUniformLocation(spriteProgram_, "uFog");
    uSpriteFogColor_ = glGetUniformLocation(spriteProgram_, "uFogColor");
    uSpriteCamera_ = glGetUniformLocation(spriteProgram_, "uCamera");
    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glBindVertexArray(spriteVao_);
    // The buffer must be bound while the attributes are set, because the vertex array records it
    // then; drawing later needs only the vertex array. The offsets are 0, 12 and 20 bytes in a
    // stride of 36.
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

// Needs the GL context to be current. The ids are set to 0 at the end, so a second call does
// nothing.
void GlRenderer::releaseParticles() {
    if (spriteVbo_) glDeleteBuffers(1, &spriteVbo_);
    if (spriteVao_) glDeleteVertexArrays(1, &spriteVao_);
    if (spriteProgram_) glDeleteProgram(spriteProgram_);
    spriteVbo_ = spriteVao_ = spriteProgram_ = 0;
}

// Builds the sprites of all systems into one buffer and leaves in `out` a range of it for each
// system, in drawing order. It must run before drawParticles(), whose batches index this buffer
// and do not survive the next call.
void GlRenderer::collectParticles(World& w, AssetStore* assets, const Transform& camera, float farClip,
                                  std::vector<SpriteBatch>& out) {
    out.clear();
    spriteVertices_.clear();
    const Vec3 eye = camera.position();
    // Every sprite is spanned by the camera's own axes, so all of them lie parallel to the
    // picture.
    const Vec3 right = camera.rotation() * Vec3(1, 0, 0), up = camera.rotation() * Vec3(0, 1, 0);
    const Vec3 ahead = camera.forward();
    struct Near {
        float distance;
        const Particle* p;
    };
    std::vector<Near> order;
    for (ParticleSystem* ps : w.findObjectsOfType<ParticleSystem>()) {
        if (ps->particles().empty()) continue;
        // Farthest first, and only what lies ahead of the camera within its reach.
        order.clear();
        Vec3 middle(0);
        for (const Particle& p : ps->particles()) {
            Vec3 d = p.position - eye;
            float along = glm::dot(d, ahead);
            // The sprite's size is the margin behind the camera: one of size 0.5 is kept at -0.3
            // and dropped at -0.6.
            if (along < -ps->sizeOf(p) || along > farClip) continue;
            order.push_back({glm::length(d), &p});
            middle += p.position;
        }
        // Also protects the division by the number of kept particles below.
        if (order.empty()) continue;
        std::stable_sort(order.begin(), order.end(),
                         [](const Near& a, const Near& b) { return a.distance > b.distance; });
        const Material* m = ps->material.get();
        const Shader* shader = m ? findShader(m->shader) : nullptr;
        SpriteBatch b;
        // The material's queue counts unless it is negative, then the shader's, then 3000. The
        // next line raises a lower one, so 2000 becomes 2500.
        b.queue = m && m->renderQueue >= 0 ? m->renderQueue : (shader ? shader->renderQueue : 3000);
        b.queue = std::max(b.queue, 2500);  // sprites are always drawn with the transparent surfaces
        // The whole system is sorted by one distance, that of the mean position of its kept
        // particles.
        b.depth = distance(middle / static_cast<float>(order.size()), eye);
        b.tex = m ? texture(assets, m->mainTexture) : 0;
        b.additive = m && m->shader == "Particles/Additive";
        // Counted in vertices, not floats: after one sprite of 54 floats the next batch starts at
        // 6.
        b.first = static_cast<GLint>(spriteVertices_.size() / kFloatsPerVertex);
        for (const Near& n : order) {
            const Particle& p = *n.p;
            float half = ps->sizeOf(p) * 0.5f;
            if (half <= 0) continue;
            Color c = ps->colorOf(p);
            float turn = p.rotation * kDeg2Rad;
            // The two half-axes turn together and stay at right angles: at 90 degrees r points
            // along up and u along minus right.
            Vec3 r = (right * std::cos(turn) + up * std::sin(turn)) * half;
            Vec3 u = (up * std::cos(turn) - right * std::sin(turn)) * half;
            const Vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u};
            const float uvs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            // Two triangles sharing the diagonal from corner 0 to corner 2, written out as six
            // vertices because there is no index buffer.
            for (int k : {0, 1, 2, 0, 2, 3})
                spriteVertices_.insert(spriteVertices_.end(), {corners[k].x, corners[k].y, corners[k].z, uvs[k][0],
                                                               uvs[k][1], c.r, c.g, c.b, c.a});
        }
        b.count = static_cast<GLsizei>(spriteVertices_.size() / kFloatsPerVertex) - b.first;
        // A system whose kept particles all have no size adds no vertices and gets no batch.
        if (b.count > 0) out.push_back(b);
    }
    // Lower queues come first and, within a queue, the farther system, so that nearer ones blend
    // over it.
    std::stable_sort(out.begin(), out.end(), [](const SpriteBatch& a, const SpriteBatch& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.depth > b.depth;
    });
    // Without vertices `out` is empty too, so the old contents of the buffer are not drawn.
    if (spriteVertices_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteVertices_.size() * sizeof(float)),
                 spriteVertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Draws one batch from the buffer that collectParticles() filled. Enabling blending and turning
// off depth writes are left to the caller.
void GlRenderer::drawParticles(const SpriteBatch& b, const glm::mat4& vp, const RenderSettings& settings,
                               glm::vec3 eye) {
    // Culling goes off so that a sprite shows whichever way its triangles wind, and comes back
    // only if it was on.
    GLboolean culling = glIsEnabled(GL_CULL_FACE);
    glDisable(GL_CULL_FACE);
    glUseProgram(spriteProgram_);
    glUniformMatrix4fv(uSpriteVp_, 1, GL_FALSE, glm::value_ptr(vp));
    float fog[4] = {settings.fog ? 1.0f : 0.0f, settings.fogStartDistance, settings.fogEndDistance, 0};
    glUniform4fv(uSpriteFog_, 1, fog);
    glUniform3f(uSpriteFogColor_, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
    glUniform3fv(uSpriteCamera_, 1, glm::value_ptr(eye));
    glUniform1i(uSpriteTex_, 0);
    glUniform1i(uSpriteUseTex_, b.tex ? 1 : 0);
    glUniform1i(uSpriteAdditive_, b.additive ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, b.tex);
    // The shader has already multiplied the colour by alpha, so the light is simply added. A
    // blended batch sets no function and relies on the usual alpha one, which is put back after
    // each additive batch.
    if (b.additive) glBlendFunc(GL_ONE, GL_ONE);
    glBindVertexArray(spriteVao_);
    glDrawArrays(GL_TRIANGLES, b.first, b.count);
    glBindVertexArray(0);
    ++stats_.drawCalls;
    // A sprite's six vertices count as two triangles.
    stats_.triangles += b.count / 3;
    if (b.additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (culling) glEnable(GL_CULL_FACE);
    // Puts the renderer's main program back for whatever is drawn after this batch.
    glUseProgram(program_);
}

}  // namespace app

#include "app/desktop/gl_renderer.h"

#include <imgui.h>
#include <stb_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/elements.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/ui_system.h"

namespace app {

using namespace engine;

namespace {

// Surfaces take their texture coordinates from the object's own, scaled space: a texture spans
// kTextureMetres of a wall or a floor, whatever the size of the box it covers, and stays put on
// an object that moves.
constexpr float kTextureMetres = 2.0f;
constexpr int kMaxLights = 16;
// The shadow map: its side in texels and how far it reaches round the camera (metres each way).
constexpr int kShadowMapSize = 768;
constexpr float kShadowReach = 16.0f;

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aFaceNormal;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform vec3 uScale;
uniform mat4 uShadowVp;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = normalize(mat3(uModel) * aNormal);
    vec3 p = aPos * uScale;
    vec3 n = abs(aFaceNormal / max(uScale, vec3(1e-4)));
    vUv = (n.x > n.y && n.x > n.z ? p.zy : (n.y > n.z ? p.xz : p.xy)) * TEXTURE_SCALE;
    vShadow = uShadowVp * w;
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCamera;
uniform vec4 uFog;        // enabled, start, end, unused
uniform vec3 uFogColor;
uniform int uPointCount;
uniform vec4 uPointPos[MAX_LIGHTS];   // xyz, range
uniform vec3 uPointColor[MAX_LIGHTS];
uniform int uUnlit;
uniform int uGlow;
uniform int uUseTex;
uniform sampler2D uTex;
uniform int uUseShadow;
uniform sampler2DShadow uShadowMap;
out vec4 frag;
void main() {
    vec4 base = uColor;
    if (uUseTex == 1) base *= texture(uTex, vUv);
    vec3 c = base.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        if (dot(n, uCamera - vWorld) < 0.0) n = -n;  // walls are seen from both sides: light the side in view
        float sun = max(dot(n, -uLightDir), 0.0);
        if (uUseShadow == 1 && sun > 0.0) {
            vec3 s = vShadow.xyz / vShadow.w * 0.5 + 0.5;
            if (s.x > 0.0 && s.x < 1.0 && s.y > 0.0 && s.y < 1.0 && s.z < 1.0)
                sun *= texture(uShadowMap, vec3(s.xy, s.z - 0.002));
        }
        vec3 lit = uAmbient + uLightColor * sun;
        for (int i = 0; i < uPointCount; ++i) {
            vec3 d = uPointPos[i].xyz - vWorld;
            float r = max(uPointPos[i].w, 0.01);
            float dd = dot(d, d);
            if (dd >= r * r) continue;  // out of its reach
            float q = 1.0 - dd / (r * r);
            lit += uPointColor[i] * (q * q) * max(dot(n, d) * inversesqrt(max(dd, 1e-6)), 0.0);
        }
        c *= lit;
    }
    float fogKeep = 1.0;
    if (uFog.x > 0.5) {
        float dist = length(vWorld - uCamera);
        fogKeep = clamp((uFog.z - dist) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0);
    }
    if (uGlow == 1) {
        // A glow is added to what lies behind it: strongest where its surface faces the eye,
        // nothing at its rim, and it fades into the fog rather than taking its colour.
        float facing = abs(dot(normalize(vNormal), normalize(uCamera - vWorld)));
        frag = vec4(c, base.a * facing * facing * facing * fogKeep);
        return;
    }
    c = mix(uFogColor, c, fogKeep);
    frag = vec4(c, base.a);
}
)";

const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uMvp;
void main() { gl_Position = uMvp * vec4(aPos, 1.0); }
)";
const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

const char* kBlitVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID & 1) * 2.0, (gl_VertexID & 2) * 1.0);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
const char* kBlitFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
out vec4 frag;
void main() { frag = texture(uTex, vUv); }
)";

GLuint compile(GLenum type, const char* src, std::string& error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint link(const char* vs, const char* fs, std::string& error) {
    GLuint v = compile(GL_VERTEX_SHADER, vs, error);
    if (!v) return 0;
    GLuint f = compile(GL_FRAGMENT_SHADER, fs, error);
    if (!f) return 0;
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string("program: ") + log;
        return 0;
    }
    return p;
}

ImU32 toImColor(Color c, float alpha = 1) {
    auto b = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a * alpha));
}

bool isTransparent(const Material& m) {
    const Shader* s = findShader(m.shader);
    return m.color.a < 0.999f || (s && s->transparent) || m.renderQueue >= 2500;
}

std::string withConstants(const char* src) {
    std::string s = src;
    auto put = [&](const std::string& key, const std::string& value) {
        for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + value.size()))
            s.replace(at, key.size(), value);
    };
    put("TEXTURE_SCALE", std::to_string(1.0f / kTextureMetres));
    put("MAX_LIGHTS", std::to_string(kMaxLights));
    return s;
}

}  // namespace

GLuint GlRenderer::linkShaders(const char* vertex, const char* fragment, std::string& error) {
    return link(vertex, fragment, error);
}

bool GlRenderer::init(std::string& error) {
    std::string vs = withConstants(kVertex), fs = withConstants(kFragment);
    program_ = link(vs.c_str(), fs.c_str(), error);
    if (!program_) return false;
    depthProgram_ = link(kDepthVertex, kDepthFragment, error);
    if (!depthProgram_) return false;
    uDepthMvp_ = glGetUniformLocation(depthProgram_, "uMvp");
    blitProgram_ = link(kBlitVertex, kBlitFragment, error);
    if (!blitProgram_) return false;
    glGenVertexArrays(1, &blitVao_);
    uMvp_ = glGetUniformLocation(program_, "uMvp");
    uModel_ = glGetUniformLocation(program_, "uModel");
    uScale_ = glGetUniformLocation(program_, "uScale");
    uShadowVp_ = glGetUniformLocation(program_, "uShadowVp");
    uShadowMap_ = glGetUniformLocation(program_, "uShadowMap");
    uUseShadow_ = glGetUniformLocation(program_, "uUseShadow");
    uColor_ = glGetUniformLocation(program_, "uColor");
    uLightDir_ = glGetUniformLocation(program_, "uLightDir");
    uLightColor_ = glGetUniformLocation(program_, "uLightColor");
    uAmbient_ = glGetUniformLocation(program_, "uAmbient");
    uFog_ = glGetUniformLocation(program_, "uFog");
    uFogColor_ = glGetUniformLocation(program_, "uFogColor");
    uCamera_ = glGetUniformLocation(program_, "uCamera");
    uPointPos_ = glGetUniformLocation(program_, "uPointPos");
    uPointColor_ = glGetUniformLocation(program_, "uPointColor");
    uPointCount_ = glGetUniformLocation(program_, "uPointCount");
    uUnlit_ = glGetUniformLocation(program_, "uUnlit");
    uGlow_ = glGetUniformLocation(program_, "uGlow");
    uTex_ = glGetUniformLocation(program_, "uTex");
    uUseTex_ = glGetUniformLocation(program_, "uUseTex");
    return initParticles(error);
}

GlRenderer::~GlRenderer() {
    for (auto& [m, g] : meshes_) {
        glDeleteBuffers(1, &g.vbo);
        glDeleteVertexArrays(1, &g.vao);
    }
    for (auto& [n, t] : textures_) glDeleteTextures(1, &t);
    if (target_.fbo) {
        glDeleteFramebuffers(1, &target_.fbo);
        glDeleteTextures(1, &target_.color);
        glDeleteRenderbuffers(1, &target_.depth);
    }
    if (shadowFbo_) {
        glDeleteFramebuffers(1, &shadowFbo_);
        glDeleteTextures(1, &shadowTex_);
    }
    if (program_) glDeleteProgram(program_);
    if (depthProgram_) glDeleteProgram(depthProgram_);
    if (blitProgram_) glDeleteProgram(blitProgram_);
    if (blitVao_) glDeleteVertexArrays(1, &blitVao_);
    releaseParticles();
    if (shadowVao_) glDeleteVertexArrays(1, &shadowVao_);
    if (shadowVbo_) glDeleteBuffers(1, &shadowVbo_);
}

namespace {

// The triangles' corners with their normals: a corner takes the mean of the faces meeting there
// that turn less than kCrease from its own face, so that a round shape (a sphere, a lathed dress)
// shades smoothly and an edge (a box's) stays sharp. Each corner also keeps its face's own
// normal, from which the texture's projection is chosen, the same for the whole triangle.
constexpr float kCreaseCos = 0.64f;  // about 50 degrees

std::vector<float> corners(const Mesh& m, Vec3& lo, Vec3& hi) {
    const size_t faces = m.indices.size() / 3;
    std::vector<Vec3> pos(faces * 3), faceNormal(faces), areaNormal(faces);
    lo = Vec3(1e30f);
    hi = Vec3(-1e30f);
    for (size_t f = 0; f < faces; ++f) {
        for (size_t k = 0; k < 3; ++k) {
            uint32_t idx = m.indices[f * 3 + k];
            pos[f * 3 + k] = idx < m.vertices.size() ? m.vertices[idx] : Vec3(0);
            lo = glm::min(lo, pos[f * 3 + k]);
            hi = glm::max(hi, pos[f * 3 + k]);
        }
        areaNormal[f] = glm::cross(pos[f * 3 + 1] - pos[f * 3], pos[f * 3 + 2] - pos[f * 3]);
        faceNormal[f] = normalizeSafe(areaNormal[f]);
    }
    // The faces at each point, found by position (meshes repeat a point along their seams).
    auto key = [](Vec3 p) {
        auto q = [](float v) { return static_cast<int64_t>(std::lround(v * 1e4f)); };
        return std::tuple{q(p.x), q(p.y), q(p.z)};
    };
    std::map<std::tuple<int64_t, int64_t, int64_t>, std::vector<size_t>> at;
    for (size_t c = 0; c < pos.size(); ++c) at[key(pos[c])].push_back(c / 3);
    std::vector<float> data;
    data.reserve(pos.size() * 9);
    for (size_t c = 0; c < pos.size(); ++c) {
        const Vec3 own = faceNormal[c / 3];
        Vec3 sum(0);
        for (size_t f : at[key(pos[c])])
            if (glm::dot(faceNormal[f], own) > kCreaseCos) sum += areaNormal[f];
        Vec3 n = glm::dot(sum, sum) > 0 ? glm::normalize(sum) : own;
        data.insert(data.end(), {pos[c].x, pos[c].y, pos[c].z, n.x, n.y, n.z, own.x, own.y, own.z});
    }
    return data;
}

}  // namespace

const GlRenderer::GpuMesh& GlRenderer::upload(const Mesh& m) {
    auto it = meshes_.find(&m);
    if (it != meshes_.end()) return it->second;
    Vec3 lo, hi;
    std::vector<float> data = corners(m, lo, hi);
    GpuMesh g;
    if (lo.x <= hi.x) g.boundsMin = lo, g.boundsMax = hi;
    g.corners.reserve(data.size() / 9);
    for (size_t i = 0; i + 8 < data.size(); i += 9) g.corners.emplace_back(data[i], data[i + 1], data[i + 2]);
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    const GLsizei stride = 9 * sizeof(float);
    for (GLuint a = 0; a < 3; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * a * sizeof(float)));
    }
    glBindVertexArray(0);
    g.vertexCount = static_cast<GLsizei>(data.size() / 9);
    if (m.submeshes.empty())
        g.submeshes.push_back({0, g.vertexCount});
    else
        for (auto& s : m.submeshes)
            g.submeshes.push_back({static_cast<GLint>(s.firstIndex), static_cast<GLsizei>(s.indexCount)});
    return meshes_.emplace(&m, std::move(g)).first->second;
}

GLuint GlRenderer::texture(AssetStore* assets, const std::string& name) {
    if (name.empty() || !assets) return 0;
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    GLuint t = 0;
    auto tex = assets->get<Texture>(name);
    if (tex && !tex->file.empty()) {
        int w = 0, h = 0, n = 0;
        unsigned char* px = stbi_load(tex->file.string().c_str(), &w, &h, &n, 4);
        if (px) {
            glGenTextures(1, &t);
            glBindTexture(GL_TEXTURE_2D, t);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
            glGenerateMipmap(GL_TEXTURE_2D);
            // One mip level a lookup: a software renderer pays for every texel it blends.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
            stbi_image_free(px);
        }
    }
    textures_[name] = t;  // 0 too: a missing picture is not looked for again every frame
    return t;
}

void GlRenderer::ensureTarget(int w, int h) {
    if (target_.fbo && target_.width == w && target_.height == h) return;
    if (!target_.fbo) {
        glGenFramebuffers(1, &target_.fbo);
        glGenTextures(1, &target_.color);
        glGenRenderbuffers(1, &target_.depth);
    }
    target_.width = w;
    target_.height = h;
    glBindTexture(GL_TEXTURE_2D, target_.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindRenderbuffer(GL_RENDERBUFFER, target_.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target_.depth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Mat4 GlRenderer::shadowView(Vec3 eye, Vec3 lightDir) {
    // An orthographic view along the light around the camera, its centre snapped to whole texels
    // so that the shadows do not crawl as the camera moves. It reaches kShadowReach metres each
    // way: the room the player stands in and the next ones; what lies beyond casts no shadow.
    const float half = kShadowReach, depth = 60.0f;
    Vec3 up = std::abs(lightDir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    Mat4 lightView = glm::lookAt(Vec3(0), lightDir, up);
    glm::vec4 c = lightView * glm::vec4(eye, 1);
    float texel = 2 * half / static_cast<float>(kShadowMapSize);
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    Mat4 lightProj = glm::ortho(c.x - half, c.x + half, c.y - half, c.y + half, -c.z - depth, -c.z + depth);
    return lightProj * lightView;
}

void GlRenderer::drawShadowBatch(const Mat4& shadowVp) {
    if (!shadowVao_) {
        glGenVertexArrays(1, &shadowVao_);
        glGenBuffers(1, &shadowVbo_);
        glBindVertexArray(shadowVao_);
        glBindBuffer(GL_ARRAY_BUFFER, shadowVbo_);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    }
    glBindVertexArray(shadowVao_);
    glBindBuffer(GL_ARRAY_BUFFER, shadowVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shadowBatch_.size() * sizeof(float)), shadowBatch_.data(),
                 GL_STREAM_DRAW);
    glUniformMatrix4fv(uDepthMvp_, 1, GL_FALSE, glm::value_ptr(shadowVp));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(shadowBatch_.size() / 3));
    glBindVertexArray(0);
}

void GlRenderer::ensureShadowMap(int size) {
    if (shadowFbo_ && shadowSize_ == size) return;
    if (!shadowFbo_) {
        glGenFramebuffers(1, &shadowFbo_);
        glGenTextures(1, &shadowTex_);
    }
    shadowSize_ = size;
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    // Linear filtering with a compare mode gives each lookup a 2x2 blend: softer shadow edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

namespace {

// Whether a world box lies at least partly inside the view volume of `vp` (its six planes).
bool boxInView(const Mat4& vp, Vec3 lo, Vec3 hi) {
    glm::vec4 rows[4] = {glm::row(vp, 0), glm::row(vp, 1), glm::row(vp, 2), glm::row(vp, 3)};
    const glm::vec4 planes[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                 rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (const glm::vec4& pl : planes) {
        Vec3 n(pl);
        Vec3 far(n.x >= 0 ? hi.x : lo.x, n.y >= 0 ? hi.y : lo.y, n.z >= 0 ? hi.z : lo.z);
        if (glm::dot(n, far) + pl.w < 0) return false;
    }
    return true;
}

// Distance from p to the box, 0 inside it.
float distanceToBox(Vec3 p, Vec3 lo, Vec3 hi) { return glm::length(glm::max(glm::max(lo - p, p - hi), Vec3(0))); }

// The world box of a local box under a model matrix.
// Whether the shadow of a box (world space), thrown along the light as far as the shadow map
// reaches, can fall into the view: the box swept along the light meets the view.
bool shadowReachesView(const Mat4& vp, Vec3 lo, Vec3 hi, Vec3 lightDir) {
    Vec3 far = lightDir * kShadowReach;
    return boxInView(vp, glm::min(lo, lo + far), glm::max(hi, hi + far));
}

void worldBox(const Mat4& model, Vec3 lo, Vec3 hi, Vec3& outLo, Vec3& outHi) {
    Vec3 centre = Vec3(model * glm::vec4((lo + hi) * 0.5f, 1));
    Vec3 half = (hi - lo) * 0.5f;
    Vec3 ext(0);
    for (int a = 0; a < 3; ++a) ext += glm::abs(Vec3(model[a]) * half[a]);
    outLo = centre - ext;
    outHi = centre + ext;
}

// The point lights that light one object: those whose range reaches its box, nearest the camera
// first, at most `limit`. A floor under several rooms thus takes the lamps of the rooms the
// player looks into before those of the storey below.
std::vector<int> pickLights(const std::vector<Vec3>& positions, const std::vector<float>& ranges,
                            const std::vector<float>& fromEye, Vec3 lo, Vec3 hi, int limit) {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(positions.size()); ++i)
        if (distanceToBox(positions[static_cast<size_t>(i)], lo, hi) < ranges[static_cast<size_t>(i)]) out.push_back(i);
    std::sort(out.begin(), out.end(),
              [&](int a, int b) { return fromEye[static_cast<size_t>(a)] < fromEye[static_cast<size_t>(b)]; });
    if (static_cast<int>(out.size()) > limit) out.resize(static_cast<size_t>(std::max(0, limit)));
    return out;
}

}  // namespace

void GlRenderer::draw(World& w, AssetStore* assets, int width, int height) {
    auto t0 = std::chrono::steady_clock::now();
    stats_ = {};
    RenderSystem* rs = w.system<RenderSystem>();
    RenderSettings settings = rs ? rs->settings() : RenderSettings{};
    QualityLevel quality = rs ? rs->currentQuality() : QualityLevel{};
    Camera* cam = Camera::main(w);

    float scale = std::clamp(quality.resolutionScale, 0.25f, 1.0f);
    int rw = std::max(1, static_cast<int>(width * scale)), rh = std::max(1, static_cast<int>(height * scale));
    ensureTarget(rw, rh);
    Color clear = settings.fog ? settings.fogColor : Color{0.02f, 0.025f, 0.04f, 1};

    if (cam) {
        Transform& ct = cam->transform();
        Vec3 eye = ct.position();
        // The camera looks along its +Z with +X to the right; OpenGL's eye space looks along -Z.
        Mat4 view = glm::scale(Mat4(1), Vec3(1, 1, -1)) *
                    glm::inverse(glm::translate(Mat4(1), eye) * glm::mat4_cast(ct.rotation()));
        float farClip = std::min(cam->farClip, quality.drawDistance);
        Mat4 proj = glm::perspective(cam->fieldOfView * kDeg2Rad, static_cast<float>(rw) / static_cast<float>(rh),
                                     std::max(0.01f, cam->nearClip), std::max(cam->nearClip + 0.1f, farClip));
        Mat4 vp = proj * view;

        // Lights: the first directional light, and every point light in reach of what is drawn.
        Vec3 lightDir = glm::normalize(Vec3(0.3f, -1, 0.4f));
        Vec3 lightColor(0.6f);
        bool haveDir = false;
        std::vector<Vec3> lightPos, lightColour;
        std::vector<float> lightRange, lightFromEye;
        for (Light* l : w.findObjectsOfType<Light>()) {
            Color c = l->color;
            if (l->type == LightType::Directional) {
                if (haveDir) continue;
                haveDir = true;
                lightDir = l->transform().forward();
                lightColor = Vec3(c.r, c.g, c.b) * l->intensity;
                continue;
            }
            Vec3 p = l->transform().position();
            float d = distance(p, eye);
            if (d > farClip + l->range) continue;
            lightPos.push_back(p);
            lightRange.push_back(l->range);
            lightColour.push_back(Vec3(c.r, c.g, c.b) * l->intensity);
            lightFromEye.push_back(d);
        }
        stats_.lights = static_cast<int>(lightPos.size());
        int lightLimit = std::clamp(quality.pixelLights, 0, kMaxLights);

        struct Item {
            int queue;
            float depth;
            Mat4 model;
            Vec3 scale;
            const GpuMesh* mesh;
            int sub;
            Color color;
            GLuint tex;
            bool unlit;
            bool glow;  // added to what lies behind it, not laid over it
            int cull;   // 0: both sides; 1 or -1: a closed primitive, by the sign of its model's determinant
            std::vector<int> lights;
        };
        // The shadow map of the directional light covers the room round the camera.
        const bool shadowed = quality.shadows && haveDir;
        const Mat4 shadowVp = shadowed ? shadowView(eye, lightDir) : Mat4(1);
        std::vector<Item> opaque, transparent;
        struct Caster {
            Mat4 model;
            const GpuMesh* mesh;
            bool closed;   // a box, a sphere or a capsule: its far side alone makes its shadow
            float facing;  // 1, or -1 for a mirrored one: its triangles' winding turned outward
        };
        std::vector<Caster> casters;
        for (MeshRenderer* r : w.findObjectsOfType<MeshRenderer>()) {
            auto mesh = r->drawnMesh();
            if (!mesh || mesh->indices.empty()) continue;
            Mat4 model = r->transform().localToWorld();
            Vec3 centre = Vec3(model[3]);
            float d = distance(centre, eye);
            if (d > farClip + 50) continue;  // far beyond the draw distance
            if (mesh.use_count() > 0 && !meshes_.count(mesh.get())) keep_.push_back(mesh);
            const GpuMesh& g = upload(*mesh);
            Vec3 lo, hi;
            worldBox(model, g.boundsMin, g.boundsMax, lo, hi);
            // What lies outside the view may still cast its shadow into it: what lies where the
            // shadow map reaches, and whose shadow, thrown along the light, can reach the view.
            bool inView = boxInView(vp, lo, hi);
            bool casts = shadowed && boxInView(shadowVp, lo, hi) && shadowReachesView(vp, lo, hi, lightDir);
            const bool closed =
                r->shape == MeshShape::Box || r->shape == MeshShape::Sphere || r->shape == MeshShape::Capsule;
            const float facing = glm::determinant(glm::mat3(model)) < 0 ? -1.0f : 1.0f;
            if (!inView) {
                if (casts) casters.push_back({model, &g, closed, facing});
                continue;
            }
            Vec3 objScale(glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2])));
            std::vector<int> lights = pickLights(lightPos, lightRange, lightFromEye, lo, hi, lightLimit);
            // A closed primitive shows only its outer faces: the inner ones need not be shaded. A
            // plane and a mesh (which may be open) are drawn from both sides.
            int cull = 0;
            if (closed) cull = facing < 0 ? -1 : 1;
            for (int s = 0; s < static_cast<int>(g.submeshes.size()); ++s) {
                const Material& m = r->currentMaterial(s);
                const Shader* sh = findShader(m.shader);
                int queue = m.renderQueue >= 0 ? m.renderQueue : (sh ? sh->renderQueue : 2000);
                bool unlit = m.shader.rfind("Unlit/", 0) == 0 || m.shader.rfind("Particles/", 0) == 0;
                bool glow = m.shader == "Particles/Additive";
                Item it{queue, d,    model, objScale, &g, s, m.color, texture(assets, m.mainTexture),
                        unlit, glow, cull,  lights};
                (isTransparent(m) ? transparent : opaque).push_back(std::move(it));
                // The whole mesh casts its shadow once, unless it is a lamp or an eye, which cast none.
                if (s == 0 && casts && !unlit && !isTransparent(m)) casters.push_back({model, &g, closed, facing});
            }
        }
        // Opaque surfaces nearest first, so that the depth test rejects what lies behind them
        // before it is shaded.
        std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
            return a.queue != b.queue ? a.queue < b.queue : a.depth < b.depth;
        });
        std::stable_sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
            return a.queue != b.queue ? a.queue < b.queue : a.depth > b.depth;
        });

        bool shadows = shadowed;
        if (shadows) {
            ensureShadowMap(kShadowMapSize);
            glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
            glViewport(0, 0, kShadowMapSize, kShadowMapSize);
            glClear(GL_DEPTH_BUFFER_BIT);
            glEnable(GL_DEPTH_TEST);
            glDisable(GL_CULL_FACE);
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(1.5f, 2.0f);
            glUseProgram(depthProgram_);
            // Every caster in one draw, in world space: a software renderer pays for each call.
            std::vector<float>& batch = shadowBatch_;
            batch.clear();
            // A closed shape's far side from the light throws the same shadow as the whole of
            // it, with half the triangles to fill.
            for (const Caster& c : casters) {
                const auto& corners = c.mesh->corners;
                for (size_t i = 0; i + 2 < corners.size(); i += 3) {
                    Vec3 a = Vec3(c.model * glm::vec4(corners[i], 1)), b = Vec3(c.model * glm::vec4(corners[i + 1], 1)),
                         d = Vec3(c.model * glm::vec4(corners[i + 2], 1));
                    if (c.closed && glm::dot(glm::cross(b - a, d - a), lightDir) * c.facing < 0) continue;
                    batch.insert(batch.end(), {a.x, a.y, a.z, b.x, b.y, b.z, d.x, d.y, d.z});
                }
            }
            drawShadowBatch(shadowVp);
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
        stats_.engineCpuMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();

        glBindFramebuffer(GL_FRAMEBUFFER, target_.fbo);
        glViewport(0, 0, rw, rh);
        glClearColor(clear.r, clear.g, clear.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program_);
        glUniform3fv(uLightDir_, 1, glm::value_ptr(lightDir));
        glUniform3fv(uLightColor_, 1, glm::value_ptr(lightColor));
        Vec3 amb(settings.ambientLight.r, settings.ambientLight.g, settings.ambientLight.b);
        glUniform3fv(uAmbient_, 1, glm::value_ptr(amb));
        float fog[4] = {settings.fog ? 1.0f : 0.0f, settings.fogStartDistance, settings.fogEndDistance, 0};
        glUniform4fv(uFog_, 1, fog);
        glUniform3f(uFogColor_, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
        glUniform3fv(uCamera_, 1, glm::value_ptr(eye));
        glUniformMatrix4fv(uShadowVp_, 1, GL_FALSE, glm::value_ptr(shadowVp));
        glUniform1i(uUseShadow_, shadows ? 1 : 0);
        glUniform1i(uTex_, 0);
        glUniform1i(uShadowMap_, 1);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadows ? shadowTex_ : 0);
        glActiveTexture(GL_TEXTURE0);

        const std::vector<int>* lastLights = nullptr;
        int lastCull = 0;
        bool lastGlow = false;
        glUniform1i(uGlow_, 0);
        glDisable(GL_CULL_FACE);
        auto drawItem = [&](const Item& it) {
            if (it.cull != lastCull) {
                if (it.cull == 0) {
                    glDisable(GL_CULL_FACE);
                } else {
                    if (lastCull == 0) glEnable(GL_CULL_FACE);
                    // The view flips Z (the engine's axes are left-handed), which turns the
                    // primitives' outward winding clockwise on screen; a mirrored object turns
                    // it back.
                    glFrontFace(it.cull > 0 ? GL_CW : GL_CCW);
                }
                lastCull = it.cull;
            }
            Mat4 mvp = vp * it.model;
            glUniformMatrix4fv(uMvp_, 1, GL_FALSE, glm::value_ptr(mvp));
            glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(it.model));
            glUniform3fv(uScale_, 1, glm::value_ptr(it.scale));
            glUniform4f(uColor_, it.color.r, it.color.g, it.color.b, it.color.a);
            glUniform1i(uUnlit_, it.unlit ? 1 : 0);
            if (it.glow != lastGlow) {
                glUniform1i(uGlow_, it.glow ? 1 : 0);
                glBlendFunc(GL_SRC_ALPHA, it.glow ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
                lastGlow = it.glow;
            }
            if (!lastLights || *lastLights != it.lights) {
                float pp[kMaxLights * 4] = {0}, pc[kMaxLights * 3] = {0};
                int n = 0;
                for (int li : it.lights) {
                    auto i = static_cast<size_t>(li);
                    pp[n * 4] = lightPos[i].x, pp[n * 4 + 1] = lightPos[i].y, pp[n * 4 + 2] = lightPos[i].z;
                    pp[n * 4 + 3] = lightRange[i];
                    pc[n * 3] = lightColour[i].x, pc[n * 3 + 1] = lightColour[i].y, pc[n * 3 + 2] = lightColour[i].z;
                    ++n;
                }
                glUniform1i(uPointCount_, n);
                glUniform4fv(uPointPos_, kMaxLights, pp);
                glUniform3fv(uPointColor_, kMaxLights, pc);
                lastLights = &it.lights;
            }
            glUniform1i(uUseTex_, it.tex ? 1 : 0);
            glBindTexture(GL_TEXTURE_2D, it.tex);
            glBindVertexArray(it.mesh->vao);
            auto [first, count] = it.mesh->submeshes[static_cast<size_t>(it.sub)];
            glDrawArrays(GL_TRIANGLES, first, count);
            ++stats_.drawCalls;
            stats_.triangles += count / 3;
        };
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        for (auto& it : opaque) drawItem(it);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        // The transparent surfaces and the particle systems together, farthest first in a queue.
        std::vector<SpriteBatch> sprites;
        collectParticles(w, assets, ct, farClip, sprites);
        auto sprite = sprites.begin();
        for (auto& it : transparent) {
            for (; sprite != sprites.end() &&
                   (sprite->queue != it.queue ? sprite->queue < it.queue : sprite->depth > it.depth);
                 ++sprite)
                drawParticles(*sprite, vp, settings, eye);
            drawItem(it);
        }
        for (; sprite != sprites.end(); ++sprite) drawParticles(*sprite, vp, settings, eye);
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        glBindVertexArray(0);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, target_.fbo);
        glViewport(0, 0, rw, rh);
        glClearColor(clear.r, clear.g, clear.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        stats_.engineCpuMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }

    // Scale the scene image up to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(blitProgram_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target_.color);
    glBindVertexArray(blitVao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
}

void GlRenderer::drawUi(World& w, AssetStore* assets, int width, int height) {
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    float H = static_cast<float>(height);
    (void)width;
    // Canvases in sort order; within one, the hierarchy's order (later siblings on top).
    std::vector<Canvas*> canvases;
    for (Canvas* c : w.findObjectsOfType<Canvas>())
        if (rootCanvasOf(c->gameObject()) == c) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    auto drawObject = [&](auto& self, GameObject& o) -> void {
        if (!o.activeInHierarchy()) return;
        if (!touchControls_ && o.getComponent<OnScreenControl>()) return;
        if (!playing_ && o.getComponent<PlayOverlay>()) return;
        Rect r = screenRect(o);
        ImVec2 a(r.x, H - (r.y + r.height)), b(r.x + r.width, H - r.y);
        for (auto& c : o.components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* img = dynamic_cast<Image*>(c.get())) {
                Color col = img->color();
                ImVec2 bb(a.x + (b.x - a.x) * img->fillAmount(), b.y);
                if (bb.x - a.x < 0.5f || col.a <= 0.0f) continue;  // an empty bar or a faded image shows nothing
                GLuint tex = img->hasSprite() ? texture(assets, img->sprite.name) : 0;
                if (tex)
                    dl->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex)), a, bb, ImVec2(0, 0),
                                 ImVec2(img->fillAmount(), 1), toImColor(col));
                else {
                    // A sprite without a picture shows as its placeholder colour times the tint.
                    Color base = col;
                    if (img->hasSprite() && img->sprite.get()) {
                        Color pc = img->sprite.get()->color;
                        base = {pc.r * col.r, pc.g * col.g, pc.b * col.b, pc.a * col.a};
                    }
                    // A plain colour fills its rectangle to the corners (a full-screen black must hide
                    // everything); a sprite still waiting for its picture shows as a rounded tile.
                    dl->AddRectFilled(a, bb, toImColor(base), img->hasSprite() ? 6.0f : 0.0f);
                }
            } else if (auto* txt = dynamic_cast<Text*>(c.get())) {
                if (txt->text().empty()) continue;
                float size = static_cast<float>(txt->fontSize);
                if (Canvas* cv = rootCanvasOf(o)) size *= cv->scaleFactor();
                ImFont* font = ImGui::GetFont();
                ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, r.width, txt->text().c_str());
                int al = static_cast<int>(txt->alignment);
                float x = al % 3 == 0 ? a.x : (al % 3 == 1 ? (a.x + b.x - ts.x) / 2 : b.x - ts.x);
                float y = al / 3 == 0 ? a.y : (al / 3 == 1 ? (a.y + b.y - ts.y) / 2 : b.y - ts.y);
                dl->AddText(font, size, ImVec2(x, y), toImColor(txt->color()), txt->text().c_str(), nullptr, r.width);
            }
        }
        for (GameObject* ch : o.children()) self(self, *ch);
    };
    for (Canvas* c : canvases) drawObject(drawObject, c->gameObject());

    drawGuiPass(w, dl);
    drawOpenList(w, dl, H);
}

void GlRenderer::drawGuiPass(World& w, ImDrawList* dl) {
    // The immediate-mode labels and sliders of the last GUI pass (top-left origin already).
    UiSystem* ui = w.system<UiSystem>();
    if (!ui) return;
    for (const GuiItem& g : ui->guiItems()) {
        ImVec2 a(g.rect.x, g.rect.y), b(g.rect.x + g.rect.width, g.rect.y + g.rect.height);
        if (g.kind == GuiItem::Kind::Label) {
            float size = g.style.fontSize > 0 ? static_cast<float>(g.style.fontSize) : 18.0f;
            dl->AddText(ImGui::GetFont(), size, a, toImColor(g.style.textColor), g.text.c_str(), nullptr, g.rect.width);
        } else {
            float span = g.max - g.min;
            float t = span != 0 ? std::clamp((g.value - g.min) / span, 0.0f, 1.0f) : 0;
            float tw = g.thumb.fixedWidth > 0 ? g.thumb.fixedWidth : 12.0f;
            float mid = (a.y + b.y) / 2;
            dl->AddRectFilled(ImVec2(a.x, mid - 3), ImVec2(b.x, mid + 3), IM_COL32(90, 90, 90, 220), 3);
            float x = a.x + t * (g.rect.width - tw);
            dl->AddRectFilled(ImVec2(x, a.y), ImVec2(x + tw, b.y), IM_COL32(220, 220, 220, 255), 3);
        }
    }
}

void GlRenderer::drawOpenList(World& w, ImDrawList* dl, float H) {
    // An open dropdown's list lies over everything, where the event system takes its touches:
    // one entry per option below the dropdown, the chosen one marked, the one under the pointer
    // lit.
    UiSystem* ui = w.system<UiSystem>();
    Dropdown* d = ui ? ui->openDropdown() : nullptr;
    if (!d || d->options.empty()) return;
    int hovered = pointer_ ? d->itemAt(*pointer_) : -1;
    float size = 22.0f;
    if (Text* caption = d->captionText.get()) size = static_cast<float>(caption->fontSize);
    if (Canvas* cv = rootCanvasOf(d->gameObject())) size *= cv->scaleFactor();
    ImFont* font = ImGui::GetFont();
    const int n = static_cast<int>(d->options.size());
    Rect all = d->itemScreenRect(n - 1);
    Rect top = d->itemScreenRect(0);
    // A shadow under the whole list, so that it reads as lying over the panel.
    dl->AddRectFilled(ImVec2(all.x + 6, H - (top.y + top.height) + 6), ImVec2(all.x + all.width + 6, H - all.y + 6),
                      IM_COL32(0, 0, 0, 150), 4);
    for (int i = 0; i < n; ++i) {
        Rect r = d->itemScreenRect(i);
        ImVec2 a(r.x, H - (r.y + r.height)), b(r.x + r.width, H - r.y);
        ImU32 fill = i == hovered ? IM_COL32(86, 86, 100, 255) : IM_COL32(40, 40, 48, 255);
        dl->AddRectFilled(a, b, fill);
        dl->AddLine(ImVec2(a.x, b.y - 1), ImVec2(b.x, b.y - 1), IM_COL32(20, 20, 24, 255));
        if (i == d->value()) dl->AddRectFilled(a, ImVec2(a.x + 6, b.y), IM_COL32(200, 30, 30, 255));
        const std::string& label = d->options[static_cast<size_t>(i)];
        ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, r.width, label.c_str());
        dl->AddText(font, size, ImVec2((a.x + b.x - ts.x) / 2, (a.y + b.y - ts.y) / 2), IM_COL32(235, 235, 235, 255),
                    label.c_str());
    }
    dl->AddRect(ImVec2(all.x, H - (top.y + top.height)), ImVec2(all.x + all.width, H - all.y),
                IM_COL32(120, 120, 136, 255));
}

}  // namespace app

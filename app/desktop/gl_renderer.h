#pragma once
// Draws exactly the render state the engine holds: the mesh renderers seen by the main camera,
// textured, lit by the first directional light (with a shadow map where the quality level has
// shadows), by the point lights nearest each object (as many as the quality level allows) and
// by the ambient light, with linear fog; the particle systems as sprites facing the camera,
// sorted with the transparent surfaces (gl_particles.cpp); then the canvases and the
// immediate-mode labels and sliders on top (through Dear ImGui's draw lists).

#include <GL/gl.h>
#include <GL/glext.h>

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/scene/assets.h"

struct ImFont;
struct ImDrawList;

namespace engine {
struct Mesh;
class Camera;
class Transform;
struct RenderSettings;
}  // namespace engine

namespace app {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int lights = 0;          // point lights in reach of the camera this frame
    double engineCpuMs = 0;  // time spent building the frame's draw list, outside the driver
};

class GlRenderer {
public:
    // Needs a current OpenGL 3.3 core context and an ImGui context with its SDL/GL back ends.
    bool init(std::string& error);
    ~GlRenderer();

    // Draws the world into the default framebuffer of the given size (pixels).
    void draw(engine::World& w, engine::AssetStore* assets, int width, int height);
    // Builds the ImGui draw lists of the canvases and the GUI pass (call between ImGui frames).
    void drawUi(engine::World& w, engine::AssetStore* assets, int width, int height);
    const FrameStats& stats() const { return stats_; }
    // Where the free pointer is (pixels, bottom-left origin), for what lights up under it; none
    // while it is captured or has not been seen.
    void setPointer(std::optional<engine::Vec2> at) { pointer_ = at; }
    // Whether the on-screen controls (objects marked OnScreenControl) are drawn: only for a
    // player who touches the screen.
    void showTouchControls(bool on) { touchControls_ = on; }
    // Whether the game is being played, so that the aids of play (objects marked PlayOverlay)
    // are drawn.
    void setPlaying(bool on) { playing_ = on; }

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0;
        GLsizei vertexCount = 0;
        std::vector<std::pair<GLint, GLsizei>> submeshes;  // first vertex, count
        glm::vec3 boundsMin{0}, boundsMax{0};              // in the mesh's own space
        std::vector<glm::vec3> corners;                    // the triangles' corners, for the shadow batch
    };
    struct Target {
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    const GpuMesh& upload(const engine::Mesh& m);
    GLuint texture(engine::AssetStore* assets, const std::string& name);
    static GLuint linkShaders(const char* vertex, const char* fragment, std::string& error);

    // ---- particle systems (gl_particles.cpp)
    // The sprites of one particle system: a run of vertices in the frame's sprite buffer.
    struct SpriteBatch {
        int queue = 3000;
        float depth = 0;  // from the camera to the middle of its particles
        GLuint tex = 0;
        bool additive = false;
        GLint first = 0;
        GLsizei count = 0;
    };
    bool initParticles(std::string& error);
    void releaseParticles();
    // The particle systems in view as sprites facing the camera (each system's own farthest
    // first), uploaded; the batches sorted as transparent surfaces are, farthest first in a queue.
    void collectParticles(engine::World& w, engine::AssetStore* assets, const engine::Transform& camera, float farClip,
                          std::vector<SpriteBatch>& out);
    // Draws one batch, then leaves the surface program current and the blend and culling state as
    // they were.
    void drawParticles(const SpriteBatch& b, const glm::mat4& viewProjection, const engine::RenderSettings& settings,
                       glm::vec3 eye);
    GLuint spriteProgram_ = 0, spriteVao_ = 0, spriteVbo_ = 0;
    GLint uSpriteVp_ = -1, uSpriteTex_ = -1, uSpriteUseTex_ = -1, uSpriteAdditive_ = -1, uSpriteFog_ = -1,
          uSpriteFogColor_ = -1, uSpriteCamera_ = -1;
    std::vector<float> spriteVertices_;
    void ensureTarget(int w, int h);
    void ensureShadowMap(int size);
    static glm::mat4 shadowView(glm::vec3 eye, glm::vec3 lightDir);
    // Draws shadowBatch_ (world-space triangles) into the bound shadow map.
    void drawShadowBatch(const glm::mat4& shadowVp);
    // The parts of the UI drawn over the canvases: the GUI pass's labels and sliders, then an
    // open dropdown's list. `H` is the screen's height in pixels.
    void drawGuiPass(engine::World& w, ImDrawList* dl);
    void drawOpenList(engine::World& w, ImDrawList* dl, float H);

    GLuint program_ = 0;
    GLint uMvp_ = -1, uModel_ = -1, uScale_ = -1, uColor_ = -1, uLightDir_ = -1, uLightColor_ = -1, uAmbient_ = -1,
          uFog_ = -1, uFogColor_ = -1, uCamera_ = -1, uPointPos_ = -1, uPointColor_ = -1, uPointCount_ = -1,
          uUnlit_ = -1, uGlow_ = -1, uTex_ = -1, uUseTex_ = -1, uShadowVp_ = -1, uShadowMap_ = -1, uUseShadow_ = -1;
    GLuint depthProgram_ = 0;
    GLint uDepthMvp_ = -1;
    GLuint shadowFbo_ = 0, shadowTex_ = 0;
    GLuint shadowVao_ = 0, shadowVbo_ = 0;
    std::vector<float> shadowBatch_;
    int shadowSize_ = 0;
    std::map<const engine::Mesh*, GpuMesh> meshes_;
    std::vector<std::shared_ptr<const engine::Mesh>> keep_;  // meshes whose GPU copies we hold
    std::map<std::string, GLuint> textures_;
    Target target_;
    GLuint blitProgram_ = 0, blitVao_ = 0;
    FrameStats stats_;
    std::optional<engine::Vec2> pointer_;
    bool touchControls_ = false;
    bool playing_ = true;
};

}  // namespace app

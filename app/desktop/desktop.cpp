// The desktop front end: an SDL2 window with an OpenGL 3.3 core context, the game's world drawn
// as the engine holds it, the mouse, touch and keyboard fed to the engine's input, and the
// audio model mixed to the sound card.

#include "app/desktop/desktop.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>

#include "app/commands.h"
#include "app/desktop/gl_renderer.h"
#include "app/desktop/sdl_mixer.h"
#include "app/input_script.h"
#include "app/png_write.h"
#include "app/runtime.h"
#include "app/watch.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"

namespace app {

namespace {

struct Options {
    std::string scene;
    std::string screenshot;
    long frames = -1;
    std::string input;
    std::string settings;
    std::string trace;
    std::vector<std::string> watches;
    std::string assets = defaultAssetsDir();
    bool fullscreen = false;
    bool vsync = true;
    int width = 1280, height = 720;
    bool stats = false;
};

const char* kUsage =
    "usage: fivedays [--scene NAME] [--screenshot FILE.png --frames N] [--input FILE] [--settings FILE]\n"
    "                [--trace FILE] [--watch PATH.Component.field | --watch PATH ...]"
    "                [--assets DIR] [--size WxH] [--fullscreen] [--no-vsync] [--stats]";

bool parse(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--scene") {
            if (!value(o.scene)) return error = "--scene needs a name", false;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return error = "--screenshot needs a file", false;
        } else if (a == "--frames") {
            if (!value(v)) return error = "--frames needs a number", false;
            try {
                size_t used = 0;
                o.frames = std::stol(v, &used);
                if (used != v.size() || o.frames < 1) throw 0;
            } catch (...) {
                return error = "--frames needs a whole number above 0", false;
            }
        } else if (a == "--input") {
            if (!value(o.input)) return error = "--input needs a file", false;
        } else if (a == "--trace") {
            if (!value(o.trace)) return error = "--trace needs a file", false;
        } else if (a == "--watch") {
            if (!value(v)) return error = "--watch needs a path", false;
            o.watches.push_back(v);
        } else if (a == "--settings") {
            if (!value(o.settings)) return error = "--settings needs a file", false;
        } else if (a == "--assets") {
            if (!value(o.assets)) return error = "--assets needs a folder", false;
        } else if (a == "--size") {
            if (!value(v) || std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 64 || o.height < 64 ||
                o.width > 8192 || o.height > 8192)
                return error = "--size needs WIDTHxHEIGHT", false;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--no-vsync") {
            o.vsync = false;
        } else if (a == "--stats") {
            o.stats = true;
        } else {
            return error = "unknown argument \"" + a + "\"", false;
        }
    }
    if (!o.screenshot.empty() && o.frames < 0) o.frames = 120;
    return true;
}

// Keyboard: W/A/S/D and the arrows feed the virtual axes.
void updateAxes(engine::Input& in, const std::map<SDL_Keycode, bool>& held) {
    auto down = [&](SDL_Keycode k) {
        auto it = held.find(k);
        return it != held.end() && it->second;
    };
    float v = (down(SDLK_w) || down(SDLK_UP) ? 1.0f : 0.0f) - (down(SDLK_s) || down(SDLK_DOWN) ? 1.0f : 0.0f);
    float h = (down(SDLK_d) || down(SDLK_RIGHT) ? 1.0f : 0.0f) - (down(SDLK_a) || down(SDLK_LEFT) ? 1.0f : 0.0f);
    in.setSourceAxis("Vertical", v);
    in.setSourceAxis("Horizontal", h);
}

// Script actions that a player makes with the keyboard or the mouse go through SDL's own event
// queue, so that a scripted run takes the same path as a real one. False for the others.
bool pushAsEvent(SDL_Window* window, const nlohmann::json& j, int dw, int dh, float sx, float sy) {
    (void)dw;
    std::string a = j["action"].get<std::string>();
    SDL_Event e{};
    Uint32 id = SDL_GetWindowID(window);
    if (a == "key") {
        SDL_Keycode k = SDL_GetKeyFromName(j["name"].get<std::string>().c_str());
        if (k == SDLK_UNKNOWN) return false;
        e.type = j["down"].get<bool>() ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = id;
        e.key.keysym.sym = k;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
        e.key.state = e.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        return SDL_PushEvent(&e) == 1;
    }
    if ((a == "touch_down" || a == "touch_move" || a == "touch_up") && j.value("finger", 0) == 0) {
        // Pixels with the origin at the bottom left, back to window coordinates.
        int x = static_cast<int>(j["x"].get<float>() / sx);
        int y = static_cast<int>((static_cast<float>(dh) - j["y"].get<float>()) / sy);
        if (a == "touch_move") {
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = id;
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.type = a == "touch_down" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = id;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = a == "touch_down" ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        return SDL_PushEvent(&e) == 1;
    }
    return false;
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    std::string error;
    if (!parse(args, o, error)) {
        err << "fivedays: " << error << "\n" << kUsage << "\n";
        return 2;
    }
    std::vector<Action> actions;
    if (!o.input.empty() && !readInputScript(o.input, actions, error)) {
        err << "fivedays: " << error << "\n";
        return 2;
    }
    bool headlessShot = !o.screenshot.empty();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (headlessShot) {
            err << "fivedays: no display for a screenshot: " << SDL_GetError() << "\n";
            return 2;
        }
        // No display: fall back to the headless run of the house.
        return -1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Five Days", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window) {
        err << "fivedays: cannot open a window: " << SDL_GetError() << "\n";
        SDL_Quit();
        return headlessShot ? 2 : -1;
    }
    SDL_GLContext gl = SDL_GL_CreateContext(window);
    if (!gl) {
        err << "fivedays: no OpenGL 3.3 context: " << SDL_GetError() << "\n";
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 2;
    }
    SDL_GL_SetSwapInterval(o.vsync && !headlessShot ? 1 : 0);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // A font with Arabic glyphs for the menu labels; the built-in one when it is missing.
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0600, 0x06FF, 0xFB50, 0xFDFF, 0xFE70, 0xFEFF, 0};
    for (const char* f : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"})
        if (std::filesystem::exists(f) && io.Fonts->AddFontFromFileTTF(f, 22.0f, nullptr, ranges)) break;
    ImGui_ImplSDL2_InitForOpenGL(window, gl);
    ImGui_ImplOpenGL3_Init("#version 330 core");

    int code = 0;
    {
        Runtime rt;
        GlRenderer renderer;
        if (!rt.init(o.assets, 1, o.settings, error) || !renderer.init(error)) {
            err << "fivedays: " << error << "\n";
            code = 2;
        } else {
            engine::World& w = *rt.world;
            std::ofstream trace;
            if (!o.trace.empty()) {
                trace.open(o.trace, std::ios::trunc);
                w.trace().setSink([&trace](const nlohmann::json& e) { trace << e.dump() << "\n"; });
                w.log().addSink([&w](std::string_view t) { w.trace().emit("log", {{"text", t}}); });
            }
            Watches watches;
            for (auto& path : o.watches) watches.add(path);
            if (trace.is_open()) watches.attach(w);
            if (!headlessShot && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
                auto mixer = std::make_unique<SdlMixer>((rt.project.dir() / "sounds").string());
                std::string audioError;
                if (mixer->open(audioError)) {
                    if (auto* audio = w.system<engine::Audio>()) audio->setMixer(std::move(mixer));
                } else {
                    err << "fivedays: " << audioError << " (playing without sound)\n";
                }
            }
            std::string scene = o.scene.empty() ? (rt.project.scenes().empty() ? "Scene" : rt.project.scenes().front()) : o.scene;
            if (!w.loadSceneNow(scene)) {
                err << "fivedays: scene \"" << scene << "\" was rejected:\n";
                for (auto& e : rt.project.lastErrors()) err << "  " << e << "\n";
                code = 2;
            }
            std::map<SDL_Keycode, bool> held;
            std::map<SDL_FingerID, int> fingers;
            bool running = code == 0, mouseDown = false;
            long frame = 0;
            size_t nextAction = 0;
            double runTime = 0, engineMs = 0, frameMs = 0;
            auto last = std::chrono::steady_clock::now();
            while (running) {
                int dw = 0, dh = 0;
                SDL_GL_GetDrawableSize(window, &dw, &dh);
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window, &ww, &wh);
                float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
                float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.0f;
                engine::Input& in = w.input();
                in.setScreenSize(dw, dh);
                SDL_Event e;
                while (SDL_PollEvent(&e)) {
                    ImGui_ImplSDL2_ProcessEvent(&e);
                    auto pixel = [&](float x, float y) { return engine::Vec2(x * sx, static_cast<float>(dh) - y * sy); };
                    switch (e.type) {
                        case SDL_QUIT:
                            running = false;
                            break;
                        case SDL_MOUSEBUTTONDOWN:
                            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                                mouseDown = true;
                                in.touchDown(0, pixel(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                            }
                            break;
                        case SDL_MOUSEMOTION:
                            if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown)
                                in.touchMove(0, pixel(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                            break;
                        case SDL_MOUSEBUTTONUP:
                            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                                mouseDown = false;
                                in.touchUp(0, pixel(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                            }
                            break;
                        case SDL_FINGERDOWN:
                        case SDL_FINGERMOTION:
                        case SDL_FINGERUP: {
                            if (!fingers.count(e.tfinger.fingerId)) fingers[e.tfinger.fingerId] = 1 + static_cast<int>(fingers.size());
                            int id = fingers[e.tfinger.fingerId];
                            engine::Vec2 p(e.tfinger.x * static_cast<float>(dw), static_cast<float>(dh) * (1 - e.tfinger.y));
                            if (e.type == SDL_FINGERDOWN) in.touchDown(id, p);
                            else if (e.type == SDL_FINGERMOTION) in.touchMove(id, p);
                            else {
                                in.touchUp(id, p);
                                fingers.erase(e.tfinger.fingerId);
                            }
                            break;
                        }
                        case SDL_KEYDOWN:
                        case SDL_KEYUP: {
                            bool down = e.type == SDL_KEYDOWN;
                            SDL_Keycode k = e.key.keysym.sym;
                            if (down && !e.key.repeat && k == SDLK_ESCAPE) in.pressBack();
                            if (down && !e.key.repeat && k == SDLK_F11) {
                                bool fs = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                                SDL_SetWindowFullscreen(window, fs ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                            }
                            held[k] = down;
                            std::string name = SDL_GetKeyName(k);
                            for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                            if (!e.key.repeat) in.setKey(name, down);
                            updateAxes(in, held);
                            break;
                        }
                        case SDL_WINDOWEVENT:
                            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) w.applicationPause(true);
                            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) w.applicationPause(false);
                            break;
                        default:
                            break;
                    }
                }
                while (nextAction < actions.size() && actions[nextAction].time <= runTime + 1e-9)
                    if (!pushAsEvent(window, actions[nextAction].j, dw, dh, sx, sy)) applyAction(w, actions[nextAction++].j);
                    else ++nextAction;

                auto now = std::chrono::steady_clock::now();
                double dt = headlessShot ? 1.0 / 60.0 : std::chrono::duration<double>(now - last).count();
                last = now;
                auto t0 = std::chrono::steady_clock::now();
                w.step(static_cast<float>(dt));
                runTime += dt;
                if (trace.is_open()) watches.check(w);

                ImGui_ImplOpenGL3_NewFrame();
                ImGui_ImplSDL2_NewFrame();
                ImGui::NewFrame();
                renderer.drawUi(w, &rt.project.assets(), dw, dh);
                double stepMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                renderer.draw(w, &rt.project.assets(), dw, dh);
                ImGui::Render();
                ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
                ++frame;
                engineMs += stepMs + renderer.stats().engineCpuMs;
                frameMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                if (headlessShot && frame >= o.frames) {
                    std::vector<uint8_t> px(static_cast<size_t>(dw) * static_cast<size_t>(dh) * 4);
                    glPixelStorei(GL_PACK_ALIGNMENT, 1);
                    glReadPixels(0, 0, dw, dh, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
                    // OpenGL's rows run bottom up.
                    std::vector<uint8_t> flipped(px.size());
                    size_t row = static_cast<size_t>(dw) * 4;
                    for (int y = 0; y < dh; ++y)
                        std::copy_n(px.begin() + static_cast<long>(static_cast<size_t>(dh - 1 - y) * row), row,
                                    flipped.begin() + static_cast<long>(static_cast<size_t>(y) * row));
                    if (!writePng(o.screenshot, dw, dh, flipped, error)) {
                        err << "fivedays: " << error << "\n";
                        code = 2;
                    }
                    running = false;
                }
                SDL_GL_SwapWindow(window);
                if (!o.frames || (o.frames > 0 && !headlessShot && frame >= o.frames)) running = false;
            }
            if (o.stats && frame > 0)
                out << "frames " << frame << ", " << (frameMs / static_cast<double>(frame)) << " ms a frame, engine "
                    << (engineMs / static_cast<double>(frame)) << " ms a frame outside the driver\n";
        }
    }
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
}

}  // namespace

void registerDesktop() { addCommand({"desktop", run}); }

}  // namespace app

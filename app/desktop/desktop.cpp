// The desktop front end: an SDL2 window with an OpenGL 3.3 core context, the game's world drawn
// as the engine holds it, the mouse, touch and keyboard fed to the engine's input, and the
// audio model mixed to the sound card.

#include "app/desktop/desktop.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/args.h"
#include "app/commands.h"
#include "app/desktop/gl_renderer.h"
#include "app/desktop/sdl_mixer.h"
#include "app/desktop/window_options.h"
#include "app/desktop_controls.h"
#include "app/input_script.h"
#include "app/png_write.h"
#include "app/run_options.h"
#include "app/runtime.h"
#include "app/sim.h"
#include "app/watch.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "engine/ui/ui_system.h"

namespace app {

namespace {

// Keyboard: W/A/S/D and the arrows feed the virtual axes.
void updateAxes(engine::Input& in, const std::map<SDL_Keycode, bool>& held) {
    // A key that has had no event yet is not in the map and counts as up.
    auto down = [&](SDL_Keycode k) {
        auto it = held.find(k);
        return it != held.end() && it->second;
    };
    // Opposite keys cancel out (W with S gives 1 - 1 = 0), while two keys for the same direction
    // still give 1, not 2, because they are joined before the subtraction.
    float v = (down(SDLK_w) || down(SDLK_UP) ? 1.0f : 0.0f) - (down(SDLK_s) || down(SDLK_DOWN) ? 1.0f : 0.0f);
    float h = (down(SDLK_d) || down(SDLK_RIGHT) ? 1.0f : 0.0f) - (down(SDLK_a) || down(SDLK_LEFT) ? 1.0f : 0.0f);
    in.setSourceAxis("Vertical", v);
    in.setSourceAxis("Horizontal", h);
}

// Script actions that a player makes with the keyboard, the mouse or a touch screen go through
// SDL's own event queue, so that a scripted run takes the same path as a real one (finger 0 is
// the mouse, the others touch the screen). False for the others.
bool pushAsEvent(SDL_Window* window, const nlohmann::json& j, int dh, float sx, float sy) {
    std::string a = j["action"].get<std::string>();
    // Zeroed, so `which` stays 0 rather than SDL_TOUCH_MOUSEID and the event loop takes these for
    // a real mouse's events. The key's `repeat` stays 0 too, so a scripted press counts as a fresh
    // one.
    SDL_Event e{};
    Uint32 id = SDL_GetWindowID(window);
    // Pixels with the origin at the bottom left, back to window coordinates; the middle of the
    // window when the action gives none.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    int x = j.contains("x") ? static_cast<int>(j["x"].get<float>() / sx) : ww / 2;
    // With 1440 pixels over a window 720 high, sy is 2, and an action at y = 360 lands at (1440 -
    // 360) / 2 = 540 from the window's top.
    int y = j.contains("y") ? static_cast<int>((static_cast<float>(dh) - j["y"].get<float>()) / sy) : wh / 2;
    if (a == "key") {
        SDL_Keycode k = SDL_GetKeyFromName(j["name"].get<std::string>().c_str());
        // A name that SDL does not know is left to the caller, which hands the action to
        // applyAction() instead.
        if (k == SDLK_UNKNOWN) return false;
        e.type = j["down"].get<bool>() ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = id;
        e.key.keysym.sym = k;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
        e.key.state = e.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        // SDL_PushEvent gives 1 when the event is queued, 0 when a filter drops it and a negative
        // number on error. In the last two cases the caller applies the action directly.
        return SDL_PushEvent(&e) == 1;
    }
    if (a == "mouse_move") {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = id;
        e.motion.x = x;
        e.motion.y = y;
        // SDL counts relative motion in whole steps, so fractions are rounded: 2.5 becomes 3. A
        // captured pointer looks by these two, a free one goes by x and y.
        e.motion.xrel = static_cast<Sint32>(std::lround(j["dx"].get<double>()));
        e.motion.yrel = static_cast<Sint32>(std::lround(j["dy"].get<double>()));
        return SDL_PushEvent(&e) == 1;
    }
    bool touch = a == "touch_down" || a == "touch_move" || a == "touch_up";
    if (touch && j.value("finger", 0) != 0) {
        // The other fingers are a touch screen's, as SDL reports one: positions over the window's size.
        float fw = static_cast<float>(std::max(ww, 1)) * sx, fh = static_cast<float>(std::max(dh, 1));
        e.type = a == "touch_down" ? SDL_FINGERDOWN : (a == "touch_move" ? SDL_FINGERMOTION : SDL_FINGERUP);
        e.tfinger.touchId = 1;
        // The event loop gives fingers its own numbers as they first touch, so a script's finger 2
        // reaches the engine as finger 1 when no other is down.
        e.tfinger.fingerId = j["finger"].get<int>();
        // SDL gives touches as fractions of the window with y running down. On a drawable of 1920
        // by 1080, the point (960, 270) becomes 0.5 and 1 - 0.25 = 0.75.
        e.tfinger.x = std::clamp(j.value("x", 0.0f) / fw, 0.0f, 1.0f);
        e.tfinger.y = std::clamp(1 - j.value("y", 0.0f) / fh, 0.0f, 1.0f);
        e.tfinger.pressure = 1;
        e.tfinger.windowID = id;
        return SDL_PushEvent(&e) == 1;
    }
    bool mouseButton = a == "mouse_button";
    if (mouseButton || touch) {
        if (a == "touch_move") {
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = id;
            e.motion.x = x;
            e.motion.y = y;
            // Pointer keeps its own record of the button and does not read this state. With a free
            // pointer, a touch_move that no touch_down came before changes only the pointer's
            // place.
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            bool down = mouseButton ? j["down"].get<bool>() : a == "touch_down";
            e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = id;
            // Pointer acts on the left button alone; a right click only updates where the free
            // pointer is.
            e.button.button = mouseButton && j.value("button", "left") == "right" ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
            e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        return SDL_PushEvent(&e) == 1;
    }
    return false;
}

// Turns SDL's key names into the lower-case ones the input and the controls are given, such as
// "Left Shift" into "left shift". The cast to unsigned char is needed because tolower is undefined
// for negative values, which the bytes of a non-ASCII name can be.
std::string lowerKeyName(SDL_Keycode k) {
    std::string name = SDL_GetKeyName(k);
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The mouse is either a finger (menus, the bed, the pause, cut-scenes, touch screens) or, while
// the game is played, captured: relative motion looks and the left button fires. Escape lets it
// go while playing; a click on the view (not on an on-screen button) takes it back, and so does
// the next return to play.
class Pointer {
public:
    Pointer(engine::World& w, DesktopControls& controls) : w_(w), controls_(controls) {}

    // Takes effect at the next update(), which captures or releases the mouse accordingly.
    void setFocused(bool f) { focused_ = f; }
    // Where the free pointer last was (pixels, bottom-left origin); none while captured.
    std::optional<engine::Vec2> at() const { return captured_ ? std::nullopt : at_; }
    // Only records the wish; the next update() releases the mouse. With a pointer that is already
    // free there is nothing to record.
    void letGo() {
        if (captured_) letGo_ = true;
    }

    // Before each frame: capture while the game is played.
    void update() {
        bool playing = controls_.playing();
        // Leaving play forgets an earlier Escape, so the next return to play captures the mouse
        // without a click.
        if (!playing) letGo_ = false;
        bool want = playing && focused_ && !letGo_;
        // reported_ lets the first call through even when nothing changes, so that the trace
        // starts with the pointer's state.
        if (want == captured_ && reported_) return;
        if (want != captured_) {
            // Each switch ends what the old mode had begun, because the button's release would
            // arrive in the new mode. A finger held in a menu would never be lifted once the mouse
            // is captured, and a held fire button would stay down once it is free.
            if (want)
                liftFinger();
            else
                controls_.key("mouse left", false);
            SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE);
        }
        captured_ = want;
        reported_ = true;
        // The mode is read back from SDL rather than taken from `want`, so the trace shows whether
        // the capture really happened.
        w_.trace().emit("pointer", {{"captured", SDL_GetRelativeMouseMode() == SDL_TRUE}, {"playing", playing}});
    }

    // Mouse events (not those SDL makes from touches); `pixel` turns window coordinates into the
    // engine's pixels.
    template <class ToPixel>
    void event(const SDL_Event& e, ToPixel pixel) {
        engine::Input& in = w_.input();
        bool left =
            (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) && e.button.button == SDL_BUTTON_LEFT;
        // While captured, at_ keeps the last free place and at() hides it.
        if (!captured_) at_ = e.type == SDL_MOUSEMOTION ? pixel(e.motion.x, e.motion.y) : pixel(e.button.x, e.button.y);
        // A captured mouse has no meaningful position: only its relative motion and the left
        // button count, and no touch is made.
        if (captured_) {
            if (e.type == SDL_MOUSEMOTION)
                controls_.look(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel));
            else if (left)
                controls_.key("mouse left", e.type == SDL_MOUSEBUTTONDOWN);
            return;
        }
        if (e.type == SDL_MOUSEBUTTONDOWN && left) {
            engine::Vec2 p = pixel(e.button.x, e.button.y);
            // Without a UI system no point counts as lying over a button, so the click takes the
            // pointer back.
            auto* ui = w_.system<engine::UiSystem>();
            if (letGo_ && controls_.playing() && !(ui && ui->isPointerOverUi(p))) {
                // This click takes the pointer back; it is not a touch.
                letGo_ = false;
                // fingerDown_ stays false, so the release of this click lifts no touch. The
                // capture itself is made by the next update().
                return;
            }
            fingerDown_ = true;
            // Kept for liftFinger(), which has no event to take a position from.
            lastFinger_ = p;
            in.touchDown(0, p);
        } else if (e.type == SDL_MOUSEMOTION && fingerDown_) {
            lastFinger_ = pixel(e.motion.x, e.motion.y);
            in.touchMove(0, lastFinger_);
        } else if (e.type == SDL_MOUSEBUTTONUP && left) {
            // A release whose press made no touch, because the mouse was captured then or the
            // click took it back, is ignored here.
            if (fingerDown_) in.touchUp(0, pixel(e.button.x, e.button.y));
            fingerDown_ = false;
        }
    }

private:
    void liftFinger() {
        // Lifts the finger where it was last seen. Clearing the flag afterwards makes a second
        // call, or the button's own release, do nothing.
        if (fingerDown_) w_.input().touchUp(0, lastFinger_, true);
        fingerDown_ = false;
    }

    // Both are held by reference and must outlive the pointer; run() declares them before it.
    engine::World& w_;
    DesktopControls& controls_;
    // The window counts as focused until SDL reports otherwise, so play can capture the mouse
    // before any focus event has come.
    bool captured_ = false, reported_ = false, focused_ = true, letGo_ = false;
    bool fingerDown_ = false;
    engine::Vec2 lastFinger_{0};
    std::optional<engine::Vec2> at_;
};

// No display: the same run goes headless (the house for 30 s unless the options say otherwise).
int headless(const WindowOptions& o, std::ostream& out, std::ostream& err) {
    err << "fivedays: no display; running " << (o.scene.empty() ? "the house" : o.scene) << " headless instead\n";
    return runSim(headlessArgs(o), out, err);
}

// SDL falls back to a driver that shows nothing (offscreen, dummy) where it finds no display;
// a window there would run unseen until it is killed. One asked for by name is taken as meant.
bool noDisplay() {
    // SDL returns null when no video driver is initialised.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    std::string d = driver;
    if (d != "offscreen" && d != "dummy") return false;
    // With SDL_VIDEODRIVER=dummy and the dummy driver running, the window opens as asked. With the
    // variable unset, the same driver means that there is no display.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || d != asked;
}

// Sets up SDL, the window, the GL context and ImGui in that order, plays the frames, then takes
// all of it down in reverse. Returns 0 after a good run, 2 when the setup, the scene or the
// screenshot fails, or else the code that the options, a part or the headless run gives.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    WindowOptions o;
    // Any value but kGo is the exit code of a run that ends here.
    if (int code = parseWindowOptions(args, o, out, err); code != Args::kGo) return code;
    std::string error;
    std::vector<Action> actions;
    // Read before SDL starts, so that a bad script ends the run without a window opening.
    if (!o.run.input.empty() && !readInputScript(o.run.input, actions, error)) {
        err << "fivedays: " << error << "\n";
        return 2;
    }
    bool headlessShot = !o.screenshot.empty();
    // Audio is left out here and started later on its own, so a machine without sound still gets
    // its window.
    bool sdl = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!sdl || noDisplay()) {
        // The text is copied before SDL_Quit, since SDL owns the strings it points to.
        std::string why = sdl ? std::string("SDL found only its \"") + SDL_GetCurrentVideoDriver() + "\" video driver"
                              : SDL_GetError();
        SDL_Quit();
        // A headless run draws no picture, so a screenshot cannot fall back to it and the command
        // fails instead.
        if (headlessShot) {
            err << "fivedays: no display for a screenshot: " << why << "\n";
            return 2;
        }
        return headless(o, out, err);
    }
    // These attributes must be set before the window is created, as SDL picks its pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // High DPI lets the drawable have more pixels than the window has units; sx and sy in the loop
    // convert between the two.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow("Five Days", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window) {
        err << "fivedays: cannot open a window: " << SDL_GetError() << "\n";
        SDL_Quit();
        return headlessShot ? 2 : headless(o, out, err);
    }
    SDL_GLContext gl = SDL_GL_CreateContext(window);
    if (!gl) {
        err << "fivedays: no OpenGL 3.3 context: " << SDL_GetError() << "\n";
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 2;
    }
    // A screenshot run does not wait for the monitor, whatever the options say.
    SDL_GL_SetSwapInterval(!o.noVsync && !headlessShot ? 1 : 0);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither reads nor writes its imgui.ini in the working directory.
    io.IniFilename = nullptr;
    // A font with Arabic glyphs for the menu labels; the built-in one when it is missing.
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0600, 0x06FF, 0xFB50, 0xFDFF, 0xFE70, 0xFEFF, 0};
    // The first font that exists and loads is taken. The file is looked for beforehand because
    // ImGui asserts on one it cannot open. The ranges are static because ImGui keeps the pointer
    // until it builds the font atlas.
    for (const char* f : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"})
        if (std::filesystem::exists(f) && io.Fonts->AddFontFromFileTTF(f, 22.0f, nullptr, ranges)) break;
    ImGui_ImplSDL2_InitForOpenGL(window, gl);
    ImGui_ImplOpenGL3_Init("#version 330 core");

    int code = 0;
    {
        // The runtime and the renderer live in this inner block so that they are destroyed while
        // the GL context and SDL still exist.
        Runtime rt;
        GlRenderer renderer;
        // The renderer starts only if the runtime did, so `error` holds the message of the first
        // one to fail.
        if (!rt.init(o.run.assets, static_cast<uint64_t>(o.run.seed), o.run.settings, error) || !renderer.init(error)) {
            err << "fivedays: " << error << "\n";
            code = 2;
        } else {
            engine::World& w = *rt.world;
            std::ofstream trace;
            if (!o.run.trace.empty()) {
                trace.open(o.run.trace, std::ios::trunc);
                // Set before the scene is loaded, so that events from the load reach the file too,
                // one JSON object a line.
                w.trace().setSink([&trace](const nlohmann::json& e) { trace << e.dump() << "\n"; });
                w.log().addSink([&w](std::string_view t) { w.trace().emit("log", {{"text", t}}); });
            }
            Watches watches;
            for (auto& path : o.run.watches) watches.add(path);
            // Watches are attached and checked only when there is a trace file.
            if (trace.is_open()) watches.attach(w);
            // Sound is optional: when the subsystem or the mixer does not start, the game goes on
            // without it. A screenshot run asks for none.
            if (!headlessShot && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
                auto mixer = std::make_unique<SdlMixer>((rt.project.dir() / "sounds").string());
                std::string audioError;
                if (mixer->open(audioError)) {
                    if (auto* audio = w.system<engine::Audio>()) audio->setMixer(std::move(mixer));
                } else {
                    err << "fivedays: " << audioError << " (playing without sound)\n";
                }
            }
            // The scene named in the options comes first, then the project's first one, then the
            // name "Scene" when the project lists none.
            std::string scene =
                o.scene.empty() ? (rt.project.scenes().empty() ? "Scene" : rt.project.scenes().front()) : o.scene;
            if (!w.loadSceneNow(scene)) {
                err << "fivedays: scene \"" << scene << "\" was rejected:\n";
                for (auto& e : rt.project.lastErrors()) err << "  " << e << "\n";
                code = 2;
            } else {
                bool attached = o.run.afterLoad(w, error);
                // After the first failure `attached` is false and the remaining parts are not
                // attached, so its message is not overwritten.
                for (auto& p : o.parts) attached = attached && p->attach(w, error);
                if (!attached) {
                    err << "fivedays: " << error << "\n";
                    code = 2;
                }
            }
            DesktopControls controls(w);
            Pointer pointer(w, controls);
            // The axes are worked out from all the keys together, so the state of each must last
            // from one event to the next.
            std::map<SDL_Keycode, bool> held;
            // SDL's finger ids mapped to the engine's, which start at 1 because 0 is the mouse.
            std::map<SDL_FingerID, int> fingers;
            // The on-screen controls show for a player who touches the screen, from the first
            // touch until keys or the captured mouse play again.
            bool touching = false;
            // After a failed load or attach the loop is skipped, but the trace's end event and the
            // teardown below still run.
            bool running = code == 0;
            long frame = 0;
            size_t nextAction = 0;
            double runTime = 0, engineMs = 0, frameMs = 0;
            auto last = std::chrono::steady_clock::now();
            while (running) {
                // Both sizes are read anew each frame, so a resize, or a move to a screen of
                // another density, is taken up without handling its event.
                int dw = 0, dh = 0;
                SDL_GL_GetDrawableSize(window, &dw, &dh);
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window, &ww, &wh);
                // A window 1280 wide with 2560 pixels gives 2. A size of 0 falls back to 1, which
                // avoids dividing by zero.
                float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
                float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.0f;
                engine::Input& in = w.input();
                in.setScreenSize(dw, dh);
                // Scales and turns y over: with a scale of 2 and 1440 pixels in height, the
                // window's (100, 50) becomes (200, 1340).
                auto pixel = [&](float x, float y) { return engine::Vec2(x * sx, static_cast<float>(dh) - y * sy); };
                SDL_Event e;
                while (SDL_PollEvent(&e)) {
                    ImGui_ImplSDL2_ProcessEvent(&e);
                    switch (e.type) {
                        case SDL_QUIT:
                            running = false;
                            break;
                        case SDL_MOUSEBUTTONDOWN:
                        case SDL_MOUSEBUTTONUP:
                            // SDL also makes mouse events out of touches. They are dropped because
                            // the finger events below already bring the same touch, which would
                            // otherwise count twice.
                            if (e.button.which != SDL_TOUCH_MOUSEID)
                                pointer.event(e, [&](int x, int y) {
                                    return pixel(static_cast<float>(x), static_cast<float>(y));
                                });
                            break;
                        case SDL_MOUSEMOTION:
                            // Only real movement of a captured mouse hides the touch controls;
                            // moving a free pointer leaves them as they are.
                            if (SDL_GetRelativeMouseMode() == SDL_TRUE && (e.motion.xrel || e.motion.yrel) &&
                                e.motion.which != SDL_TOUCH_MOUSEID)
                                touching = false;
                            if (e.motion.which != SDL_TOUCH_MOUSEID)
                                pointer.event(e, [&](int x, int y) {
                                    return pixel(static_cast<float>(x), static_cast<float>(y));
                                });
                            break;
                        case SDL_FINGERDOWN:
                        case SDL_FINGERMOTION:
                        case SDL_FINGERUP: {
                            touching = true;
                            if (!fingers.count(e.tfinger.fingerId))
                                fingers[e.tfinger.fingerId] = 1 + static_cast<int>(fingers.size());
                            int id = fingers[e.tfinger.fingerId];
                            // Finger positions are fractions of the window, so they are multiplied
                            // by the drawable's size and need neither sx nor sy.
                            engine::Vec2 p(e.tfinger.x * static_cast<float>(dw),
                                           static_cast<float>(dh) * (1 - e.tfinger.y));
                            if (e.type == SDL_FINGERDOWN)
                                in.touchDown(id, p);
                            else if (e.type == SDL_FINGERMOTION)
                                in.touchMove(id, p);
                            else {
                                in.touchUp(id, p);
                                fingers.erase(e.tfinger.fingerId);
                            }
                            break;
                        }
                        case SDL_KEYDOWN:
                        case SDL_KEYUP: {
                            bool down = e.type == SDL_KEYDOWN;
                            if (down) touching = false;
                            SDL_Keycode k = e.key.keysym.sym;
                            // Escape is the game's back button as well as the way to free the
                            // mouse. Holding it down repeats neither, and it still goes on as an
                            // ordinary key below.
                            if (down && !e.key.repeat && k == SDLK_ESCAPE) {
                                in.pressBack();
                                pointer.letGo();
                            }
                            if (down && !e.key.repeat && k == SDLK_F11) {
                                bool fs = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                                SDL_SetWindowFullscreen(window, fs ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                            }
                            held[k] = down;
                            std::string name = lowerKeyName(k);
                            // Key repeats are held back, so a key kept down is one press for the
                            // game. The axes go by `held` and do not need the repeats.
                            if (!e.key.repeat) {
                                in.setKey(name, down);
                                controls.key(name, down);
                            }
                            updateAxes(in, held);
                            break;
                        }
                        case SDL_WINDOWEVENT:
                            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                                // Losing the focus pauses the game and also frees the mouse, at
                                // the next pointer.update(). Gaining it undoes both.
                                w.applicationPause(true);
                                pointer.setFocused(false);
                            }
                            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                                w.applicationPause(false);
                                pointer.setFocused(true);
                            }
                            break;
                        default:
                            break;
                    }
                }
                // Actions run in list order, and one that is not yet due holds back those behind
                // it. The tolerance covers rounding: ten steps of 0.1 add up to slightly less than
                // 1.0. A pushed event is polled in the next frame, while applyAction() works
                // before this frame's step.
                while (nextAction < actions.size() && actions[nextAction].time <= runTime + 1e-9)
                    if (!pushAsEvent(window, actions[nextAction].j, dh, sx, sy))
                        applyAction(w, actions[nextAction++].j);
                    else
                        ++nextAction;

                auto now = std::chrono::steady_clock::now();
                // A fixed step makes the game's time independent of the machine's speed; otherwise
                // the step is the real time since the last frame.
                double dt = o.fixedDt() > 0 ? o.fixedDt() : std::chrono::duration<double>(now - last).count();
                last = now;
                auto t0 = std::chrono::steady_clock::now();
                // Runs before the step, so that a capture, a lifted finger or a released fire
                // button already counts in this frame.
                pointer.update();
                controls.beforeFrame();
                w.step(static_cast<float>(dt));
                runTime += dt;
                // The parts and the watches come after the step and so see the world as this frame
                // will show it.
                for (auto& p : o.parts) p->frame(w);
                if (trace.is_open()) watches.check(w);

                // ImGui accepts drawing only between NewFrame and Render, so the calls for this
                // frame's interface must stay between the two.
                ImGui_ImplOpenGL3_NewFrame();
                ImGui_ImplSDL2_NewFrame();
                ImGui::NewFrame();
                renderer.setPointer(pointer.at());
                renderer.showTouchControls(touching);
                renderer.setPlaying(controls.playing());
                renderer.drawUi(w, &rt.project.assets(), dw, dh);
                // Taken before draw(), so it covers the pointer, the controls, the step, the parts
                // and the UI. The engine's share of draw() is added from the renderer's stats once
                // that has run.
                double stepMs =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                renderer.draw(w, &rt.project.assets(), dw, dh);
                ImGui::Render();
                ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
                ++frame;
                engineMs += stepMs + renderer.stats().engineCpuMs;
                // The pixels must be read before the swap, after which the back buffer's contents
                // are undefined.
                if (headlessShot && o.over(frame, runTime)) {
                    std::vector<uint8_t> px(static_cast<size_t>(dw) * static_cast<size_t>(dh) * 4);
                    glPixelStorei(GL_PACK_ALIGNMENT, 1);
                    glReadPixels(0, 0, dw, dh, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
                    // OpenGL's rows run bottom up.
                    std::vector<uint8_t> flipped(px.size());
                    size_t row = static_cast<size_t>(dw) * 4;
                    // With three rows, picture rows 0, 1 and 2 are copied from rows 2, 1 and 0.
                    for (int y = 0; y < dh; ++y)
                        std::copy_n(px.begin() + static_cast<long>(static_cast<size_t>(dh - 1 - y) * row), row,
                                    flipped.begin() + static_cast<long>(static_cast<size_t>(y) * row));
                    if (!writePng(o.screenshot, dw, dh, flipped, error)) {
                        err << "fivedays: " << error << "\n";
                        code = 2;
                    }
                    running = false;
                }
                // The frame's cost for --stats is all of it: the step, the draw and the driver
                // finishing it (a software renderer draws on its own threads until then).
                if (o.stats) glFinish();
                SDL_GL_SwapWindow(window);
                // The swap is counted, and with it any wait for the monitor under vsync. The
                // handling of events is not, since t0 is taken after it.
                frameMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                if (o.over(frame, runTime)) running = false;
                // The game asked to quit (the menu's quit dialog), or a walkthrough has played its
                // part: the window closes after the frame.
                if (auto* services = w.system<engine::Services>(); services && services->quitRequested) running = false;
                // With no parts any_of is false, so an ordinary run goes on until it is closed or
                // reaches its limit.
                if (std::any_of(o.parts.begin(), o.parts.end(), [](auto& p) { return p->finished(); })) running = false;
            }
            // The highest code among the parts becomes the run's. An earlier failure keeps its
            // own, and the parts are not asked.
            if (code == 0)
                for (auto& p : o.parts) code = std::max(code, p->exitCode(err));
            // The trace ends as a headless run's does.
            w.trace().emit("end", {{"scene", w.sceneName()},
                                   {"frames", frame},
                                   {"gameTime", w.time().time},
                                   {"objects", w.objectCount()}});
            // The test for frames also keeps the averages from dividing by zero when the loop
            // never ran.
            if (o.stats && frame > 0)
                out << "frames " << frame << ", " << (frameMs / static_cast<double>(frame)) << " ms a frame, engine "
                    << (engineMs / static_cast<double>(frame)) << " ms a frame outside the driver\n";
        }
    }
    SDL_SetRelativeMouseMode(SDL_FALSE);
    // The order matters: the ImGui backends go before the ImGui context, and both before the GL
    // context and the window they use.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
}

}  // namespace

// The command can be found only after this call, which appends it to the shared list.
void registerDesktop() { addCommand({"desktop", run, "plays in a window (the default)"}); }

}  // namespace app

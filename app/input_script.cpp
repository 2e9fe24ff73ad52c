/*
 * Turns a file of JSON lines into a time-ordered list of actions and plays one action at a time
 * into the world. Reading does all the checking: a line with a wrong, missing or outsized field
 * stops the read with a message that names the line. Playing does no checks of its own and picks
 * fields straight out of the JSON, so an action has to pass through the reader before it is
 * applied. A new kind of action therefore needs its name in the list, its field checks and a
 * branch that plays it.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/file_read.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/json_values.h"
#include "engine/scene/registry.h"

namespace app {

namespace {
// How deep a line may nest: an action is a flat object, so a few levels leave room enough.
constexpr int kMaxLineDepth = 16;
// Pixels and relative motion no screen produces are refused; the input boundary holds touches to
// the screen anyway, but the window turns relative motion into whole numbers first.
constexpr double kMaxPixels = 1e6;
}  // namespace

// Appends to `out` and stops at the first bad line; the actions read before it then stay in `out`,
// unsorted. An empty file, or one of blank lines, succeeds and adds nothing.
bool readInputScript(const std::string& path, std::vector<Action>& out, std::string& error) {
    std::string text;
    if (!engine::readWholeFile(path, engine::kMaxScriptFileBytes, text, error)) return false;
    std::istringstream in(std::move(text));
    std::string line;
    int n = 0;
    static const char* kKinds[] = {"touch_down", "touch_move", "touch_up",   "axis",         "tilt",     "back",
                                   "click",      "key",        "mouse_move", "mouse_button", "app_pause"};
    while (std::getline(in, line)) {
        // Blank lines are counted too, so the number in a message matches the file. The `\r` in
        // the test below lets an empty line with Windows line ends pass as blank.
        ++n;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string where = path + ": line " + std::to_string(n) + ": ";
        // The depth is checked on the raw text, before the parser builds anything from it.
        if (!engine::jsonDepthWithin(line, kMaxLineDepth))
            return error = where + "nested too deep (more than " + std::to_string(kMaxLineDepth) + " levels)", false;
        // With exceptions turned off, a syntax error comes back as a discarded value, which the
        // next line tests.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded()) return error = where + "not valid JSON", false;
        if (!j.is_object()) return error = where + "not a JSON object", false;
        if (!j.contains("time") || !j["time"].is_number() || j["time"].get<double>() < 0)
            return error = where + "needs a \"time\" of zero or more seconds", false;
        if (!j.contains("action") || !j["action"].is_string()) return error = where + "needs an \"action\"", false;
        std::string a = j["action"].get<std::string>();
        // applyAction passes silently over a name it has no branch for, so a misspelt action has
        // to be caught here.
        if (std::none_of(std::begin(kKinds), std::end(kKinds), [&](const char* k) { return a == k; }))
            return error = where + "unknown action \"" + a + "\"", false;
        // True for a number that is present and fits a float. `contains` comes first because `[]`
        // on this non-const object would add a missing key as null.
        auto num = [&](const char* k) { return j.contains(k) && j[k].is_number() && engine::numberFits<float>(j[k]); };
        for (const char* k : {"x", "y", "dx", "dy"})
            if (a != "tilt" && num(k) && std::abs(j[k].get<double>()) > kMaxPixels)
                return error = where + "\"" + k + "\" is beyond any screen (at most " +
                               std::to_string(static_cast<long>(kMaxPixels)) + " pixels)",
                       false;
        // Every action reads its pixels, so a coordinate that is present must be one, whatever the
        // action (a line may name its action twice; the last one counts).
        for (const char* k : {"x", "y", "z", "dx", "dy"})
            if (j.contains(k) && !num(k)) return error = where + "\"" + k + "\" must be a number", false;
        // A missing finger counts as 0 when the action is applied. 1.0 is refused, as JSON reads
        // it as a floating-point number.
        if (j.contains("finger") && !(j["finger"].is_number_integer() && engine::numberFits<int>(j["finger"])))
            return error = where + "\"finger\" must be a whole number", false;
        if (!engine::numberFits<double>(j["time"])) return error = where + "\"time\" is out of range", false;
        if ((a == "touch_down" || a == "touch_move" || a == "touch_up") && !(num("x") && num("y")))
            return error = where + a + " needs \"x\" and \"y\" pixels", false;
        if (a == "axis" && !(j.contains("name") && j["name"].is_string() && num("value")))
            return error = where + "axis needs \"name\" and \"value\"", false;
        if (a == "tilt" && !(num("x") && num("y") && num("z")))
            return error = where + "tilt needs \"x\", \"y\", \"z\"", false;
        if (a == "click" && !(j.contains("object") && j["object"].is_string()))
            return error = where + "click needs an \"object\" path", false;
        if (a == "mouse_move" && !(num("dx") && num("dy")))
            return error = where + "mouse_move needs \"dx\" and \"dy\" pixels", false;
        if (a == "mouse_button" && !(j.contains("down") && j["down"].is_boolean()))
            return error = where + "mouse_button needs \"down\"", false;
        // This compares whole JSON values, so a button that is not a string, such as 1, is refused
        // too.
        if (a == "mouse_button" && j.contains("button") && j["button"] != "left" && j["button"] != "right")
            return error = where + "\"button\" is \"left\" or \"right\"", false;
        if (a == "mouse_button" && (j.contains("x") || j.contains("y")) && !(num("x") && num("y")))
            return error = where + "mouse_button needs both \"x\" and \"y\" pixels, or neither", false;
        if (a == "key" &&
            !(j.contains("name") && j["name"].is_string() && j.contains("down") && j["down"].is_boolean()))
            return error = where + "key needs \"name\" and \"down\"", false;
        if (a == "app_pause" && !(j.contains("paused") && j["paused"].is_boolean()))
            return error = where + "app_pause needs \"paused\": true or false", false;
        double time = j["time"].get<double>();
        out.push_back({time, std::move(j)});
    }
    // The stable sort keeps the file order of equal times: a touch_down and a touch_up both at 1.5
    // still play in the order written.
    std::stable_sort(out.begin(), out.end(), [](const Action& a, const Action& b) { return a.time < b.time; });
    return true;
}

// Expects an object that readInputScript accepted: `get` throws on a wrong type, and `[]` on a
// const object must not be asked for a missing key.
void applyAction(engine::World& w, const nlohmann::json& j) {
    auto& in = w.input();
    std::string a = j["action"].get<std::string>();
    int finger = j.value("finger", 0);
    // Read for every action, with 0 for a coordinate that is missing; `value` throws when the key
    // is there with another type.
    engine::Vec2 p{j.value("x", 0.0f), j.value("y", 0.0f)};
    if (a == "touch_down")
        in.touchDown(finger, p);
    else if (a == "touch_move")
        in.touchMove(finger, p);
    else if (a == "touch_up")
        in.touchUp(finger, p);
    else if (a == "axis")
        in.setSourceAxis(j["name"].get<std::string>(), j["value"].get<float>());
    else if (a == "tilt")
        in.setAcceleration({j["x"].get<float>(), j["y"].get<float>(), j["z"].get<float>()});
    else if (a == "back")
        in.pressBack();
    else if (a == "click")
        in.clickObject(j["object"].get<std::string>());
    else if (a == "key")
        in.setKey(j["name"].get<std::string>(), j["down"].get<bool>());
    // The application going to the background and coming back, as a phone reports it.
    else if (a == "app_pause")
        w.applicationPause(j["paused"].get<bool>());
}

}  // namespace app

/*
 * Turns clip JSON into checked AnimationClip objects, samples their tracks and keeps a folder of
 * them by name. The first find() or problems() call scans the folder, once; scan() passes each
 * clip object to parseAnimationClip(), which hands the key lists to readKeys(). These readers
 * return false with a message in error, and scan() files that message in problems_ and goes on, so
 * one bad clip leaves the others usable. Keys and events leave the parser sorted by time, an order
 * sample() relies on for the keys.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/loader.h"

namespace engine {

// "default" is a second spelling of once that wrapModeName() never writes back. An unknown word
// leaves out as it was.
bool wrapModeFromString(std::string_view s, WrapMode& out) {
    if (s == "once" || s == "default") return out = WrapMode::Once, true;
    if (s == "loop") return out = WrapMode::Loop, true;
    if (s == "pingPong") return out = WrapMode::PingPong, true;
    if (s == "clampForever") return out = WrapMode::ClampForever, true;
    return false;
}

const char* wrapModeName(WrapMode m) {
    switch (m) {
        case WrapMode::Once:
            return "once";
        case WrapMode::Loop:
            return "loop";
        case WrapMode::PingPong:
            return "pingPong";
        case WrapMode::ClampForever:
            return "clampForever";
    }
    return "once";
}

// Works on each component by itself: with 0 at time 0 and 90 at time 1, time 0.25 gives 22.5.
// Rotations take no shorter way round, so 350 to 10 degrees passes through 180 halfway. A track
// without keys gives zero.
Vec3 ClipTrack::sample(float t) const {
    if (keys.empty()) return Vec3(0);
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Few keys per track: a linear search beats a binary one here.
    size_t i = 1;
    while (keys[i].time < t) ++i;
    // Here a.time < t <= b.time: the early returns keep t strictly between the first and last key,
    // which also ends the search inside the list. Two middle keys at one time make a step: at
    // exactly that time the earlier one counts, just after it the later one.
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    float span = b.time - a.time;
    float f = span > 0 ? (t - a.time) / span : 1.0f;
    return a.value + (b.value - a.value) * f;
}

namespace {

bool finite(float v) { return std::isfinite(v); }

// Appends the keys of one property to out, which may hold some of them when this returns false.
// The length must be checked beforehand, since key times are tested against it.
bool readKeys(const nlohmann::json& j, const std::string& where, float length, std::vector<Keyframe>& out,
              std::string& error) {
    if (!j.is_array() || j.empty()) return error = where + ": expected a list of keys [time, x, y, z]", false;
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& k = j[i];
        // Named only for a message: a clip has many keys, and a whole project is read at start.
        auto at = [&] { return where + "[" + std::to_string(i) + "]"; };
        if (!k.is_array() || k.size() != 4) return error = at() + ": expected [time, x, y, z]", false;
        for (const auto& n : k)
            if (!n.is_number()) return error = at() + ": expected numbers", false;
        Keyframe key{k[0].get<float>(), {k[1].get<float>(), k[2].get<float>(), k[3].get<float>()}};
        // A number such as 1e39 is valid JSON but too large for a float.
        if (!finite(key.time) || !finite(key.value.x) || !finite(key.value.y) || !finite(key.value.z))
            return error = at() + ": not a finite number", false;
        // The slack lets a time rounded slightly past the end through: with length 1, a key at
        // 1.00005 passes and keeps its time.
        if (key.time < 0 || key.time > length + 1e-4f)
            return error = at() + ": time " + std::to_string(key.time) + " is outside the clip", false;
        out.push_back(key);
    }
    // The file may list keys in any order. The sort is stable so that keys sharing a time, which
    // make a step, keep their file order.
    std::stable_sort(out.begin(), out.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    return true;
}

}  // namespace

// Stops at the first fault, when out may be partly filled, so the caller must drop it on false as
// scan() does. The length is read before tracks and events because their times are checked against
// it.
bool parseAnimationClip(const nlohmann::json& j, AnimationClip& out, std::string& error) {
    if (!j.is_object()) return error = "a clip must be an object", false;
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        return error = "a clip needs a \"name\"", false;
    out = {};
    out.name = j["name"].get<std::string>();
    const std::string where = "clip \"" + out.name + "\"";
    if (!j.contains("length") || !j["length"].is_number())
        return error = where + ": \"length\" must be a number", false;
    out.length = j["length"].get<float>();
    if (!finite(out.length) || out.length <= 0) return error = where + ": \"length\" must be above 0", false;
    if (j.contains("wrap")) {
        if (!j["wrap"].is_string() || !wrapModeFromString(j["wrap"].get<std::string>(), out.wrapMode))
            return error = where + ": \"wrap\" must be \"once\", \"loop\", \"pingPong\" or \"clampForever\"", false;
    }
    // An unknown name is an error, so a misspelt "tracks" is reported instead of giving a clip
    // that moves nothing. "comment" is accepted and ignored.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "name" && it.key() != "length" && it.key() != "wrap" && it.key() != "tracks" &&
            it.key() != "events" && it.key() != "comment")
            return error = where + ": unknown field \"" + it.key() + "\"", false;
    if (j.contains("tracks")) {
        const auto& tracks = j["tracks"];
        if (!tracks.is_array()) return error = where + ": \"tracks\" must be a list", false;
        for (size_t i = 0; i < tracks.size(); ++i) {
            const auto& t = tracks[i];
            std::string at = where + ": tracks[" + std::to_string(i) + "]";
            if (!t.is_object()) return error = at + ": expected an object", false;
            std::string path;
            if (t.contains("path")) {
                if (!t["path"].is_string()) return error = at + ": \"path\" must be a string", false;
                path = t["path"].get<std::string>();
            }
            // Each property becomes a ClipTrack of its own with a copy of the path, so an entry
            // with position and scale adds two tracks. An entry with only a path is an error.
            bool any = false;
            for (auto it = t.begin(); it != t.end(); ++it) {
                TrackProperty p;
                if (it.key() == "path") continue;
                if (it.key() == "position")
                    p = TrackProperty::Position;
                else if (it.key() == "rotation")
                    p = TrackProperty::Rotation;
                else if (it.key() == "scale")
                    p = TrackProperty::Scale;
                else
                    return error = at + ": unknown field \"" + it.key() + "\"", false;
                ClipTrack track{path, p, {}};
                if (!readKeys(it.value(), at + "." + it.key(), out.length, track.keys, error)) return false;
                out.tracks.push_back(std::move(track));
                any = true;
            }
            if (!any) return error = at + ": no \"position\", \"rotation\" or \"scale\" keys", false;
        }
    }
    if (j.contains("events")) {
        const auto& events = j["events"];
        if (!events.is_array()) return error = where + ": \"events\" must be a list", false;
        for (size_t i = 0; i < events.size(); ++i) {
            const auto& e = events[i];
            std::string at = where + ": events[" + std::to_string(i) + "]";
            if (!e.is_object()) return error = at + ": expected an object", false;
            if (!e.contains("time") || !e["time"].is_number()) return error = at + ": \"time\" must be a number", false;
            if (!e.contains("method") || !e["method"].is_string() || e["method"].get<std::string>().empty())
                return error = at + ": \"method\" must be a method name", false;
            ClipEvent ev{e["time"].get<float>(), e["method"].get<std::string>(), {}};
            if (!finite(ev.time) || ev.time < 0 || ev.time > out.length + 1e-4f)
                return error = at + ": time is outside the clip", false;
            // Pulls a time that passed through the slack back to the end, 1.00005 to 1 for length
            // 1, so that no event lies beyond the clip.
            ev.time = std::min(ev.time, out.length);
            if (e.contains("arg")) {
                const auto& a = e["arg"];
                // An explicit null is refused too; a call without an argument leaves "arg" out.
                if (!a.is_boolean() && !a.is_number() && !a.is_string())
                    return error = at + ": \"arg\" must be a bool, a number or a string", false;
                ev.arg = methodArgFromJson(a);
            }
            out.events.push_back(std::move(ev));
        }
        // Events at the same time keep their file order.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    return true;
}

void ClipLibrary::scan() {
    // Set before the work, so a missing folder is not looked for again at each call. It gives an
    // empty library without a problem entry.
    scanned_ = true;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir_, ec)) return;
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(dir_, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified. Sorting makes it repeatable which of two clips with one name
    // is kept: the one from the earlier path.
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        nlohmann::json doc;
        std::string err;
        std::string file = f.filename().string();
        if (!readJsonFile(f, doc, err)) {
            problems_.push_back(err);
            // Also kept for the message of find(), since the names of the clips in such a file are
            // unknown. A clip that is read but fails to parse goes to problems_ only.
            unreadable_ += "; " + err;
            continue;
        }
        // These pointers reach into doc, so doc must stay alive and unchanged until the clips are
        // parsed.
        std::vector<const nlohmann::json*> list;
        if (doc.is_object() && doc.contains("clips")) {
            if (!doc["clips"].is_array()) {
                problems_.push_back("clips/" + file + ": \"clips\" must be a list");
                continue;
            }
            for (auto& c : doc["clips"]) list.push_back(&c);
        } else {
            list.push_back(&doc);
        }
        for (auto* c : list) {
            auto clip = std::make_shared<AnimationClip>();
            if (!parseAnimationClip(*c, *clip, err)) {
                problems_.push_back("clips/" + file + ": " + err);
                continue;
            }
            if (clips_.count(clip->name)) {
                problems_.push_back("clips/" + file + ": clip \"" + clip->name + "\" is defined twice");
                continue;
            }
            clips_[clip->name] = std::move(clip);
        }
    }
}

// The caller shares ownership, so a clip found here may outlive the library. On a miss the result
// is null and error is set; on a hit error is not touched.
std::shared_ptr<const AnimationClip> ClipLibrary::find(const std::string& name, std::string& error) {
    if (!scanned_) scan();
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    // A clip missing because its file is damaged (cut short, say) is reported by that file.
    error = "no clip \"" + name + "\" in " + dir_.string() + unreadable_;
    return nullptr;
}

// Scans if nothing has yet, so the list is complete even before the first find(), and it does not
// change afterwards.
const std::vector<std::string>& ClipLibrary::problems() {
    if (!scanned_) scan();
    return problems_;
}

}  // namespace engine

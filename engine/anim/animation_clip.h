#pragma once
// Animation clips: keyframed position, rotation (Euler degrees) and scale tracks for paths under
// the animated object, a wrap mode, and events at marked times that call methods by name.
//
// A clip file in assets/clips/ holds one clip, or {"clips": [clip, ...]}:
//   {"name": "InnerdoorOpen", "length": 1.0, "wrap": "once" | "loop" | "pingPong" | "clampForever",
//    "tracks": [{"path": "Leaf", "rotation": [[0, 0, 0, 0], [1, 0, 90, 0]]},
//               {"path": "", "position": [[t, x, y, z], ...], "scale": [[t, x, y, z], ...]}],
//    "events": [{"time": 0.5, "method": "step", "arg": 1}]}
// A key is [time, x, y, z]. The path "" is the animated object itself, "A/B" a descendant.

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/field_type.h"

namespace engine {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

// "once", "loop", "pingPong", "clampForever"; false for anything else.
bool wrapModeFromString(std::string_view s, WrapMode& out);
const char* wrapModeName(WrapMode m);

struct Keyframe {
    float time = 0;
    Vec3 value{0};
};

enum class TrackProperty { Position, Rotation, Scale };

struct ClipTrack {
    std::string path;  // "" = the animated object
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keys;  // sorted by time, at least one
    // Linear between keys, held before the first and after the last.
    Vec3 sample(float t) const;
};

struct ClipEvent {
    float time = 0;
    std::string method;
    MethodArg arg;
};

struct AnimationClip {
    static constexpr const char* kAssetKind = "clip";
    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  // sorted by time
};

// Reads one clip; false with a message naming the clip and the field when the data is wrong.
bool parseAnimationClip(const nlohmann::json& j, AnimationClip& out, std::string& error);

// Every clip of a folder of clip files, found by name. Files are read on first use; a file that
// cannot be read is reported (once) and its clips are absent.
class ClipLibrary {
public:
    explicit ClipLibrary(std::filesystem::path dir) : dir_(std::move(dir)) {}
    std::shared_ptr<const AnimationClip> find(const std::string& name, std::string& error);
    // The problems found while reading the folder.
    const std::vector<std::string>& problems();

private:
    void scan();
    std::filesystem::path dir_;
    bool scanned_ = false;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
    std::vector<std::string> problems_;
    std::string unreadable_;  // the files that could not be read, for the message of a missing clip
};

}  // namespace engine

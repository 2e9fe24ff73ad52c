#pragma once
// Watched fields and objects of a run: "Object/Path.Component.field" ("Object.Transform.position"
// too) writes a "watch" event at the start and whenever the value changes, and so does
// "Object/Path.tag" for the object's tag; a plain object path writes "active" events when the
// object is switched on or off. The world's own state that components change is watched the same
// way under "world.": timeScale, fog (on or off), fogEnd, fogColor, quality (the level's index),
// farClip (of the camera that draws) and scene (the name of the scene loaded).

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

class Watches {
public:
    // False, with the reason, for a "world." entry that names nothing.
    bool add(const std::string& entry, std::string* error = nullptr);
    bool empty() const { return fields_.empty() && objects_.empty() && world_.empty(); }
    // The names a "world." entry may take.
    static const std::vector<std::string>& worldValues();
    // Hooks the world's activation changes into its trace.
    void attach(engine::World& w);
    // Emits the fields that changed since the last check (all of them the first time).
    void check(engine::World& w);
    // The value of one entry now (null when it names nothing); a plain object path reads whether
    // the object is shown (active in the hierarchy).
    static nlohmann::json read(engine::World& w, const std::string& entry);

private:
    struct Field {
        std::string entry, objectPath, component, field;  // no component: the object's tag
        nlohmann::json last;
        bool seen = false;
    };
    struct WorldValue {
        std::string entry;
        nlohmann::json last;
        bool seen = false;
    };
    std::vector<Field> fields_;
    std::vector<WorldValue> world_;
    std::map<std::string, bool> objects_;
};

}  // namespace app

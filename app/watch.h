#pragma once
// Watched fields and objects of a run: "Object/Path.Component.field" writes a "watch" event at
// the start and whenever the value changes, and so does "Object/Path.tag" for the object's tag; a
// plain object path writes "active" events when the object is switched on or off.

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
    void add(const std::string& entry);
    bool empty() const { return fields_.empty() && objects_.empty(); }
    // Hooks the world's activation changes into its trace.
    void attach(engine::World& w);
    // Emits the fields that changed since the last check (all of them the first time).
    void check(engine::World& w);

private:
    struct Field {
        std::string entry, objectPath, component, field;  // no component: the object's tag
        nlohmann::json last;
        bool seen = false;
    };
    std::vector<Field> fields_;
    std::map<std::string, bool> objects_;
};

}  // namespace app

#include "app/watch.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace app {

void Watches::add(const std::string& v) {
    auto last = v.rfind('.');
    auto prev = last == std::string::npos || last == 0 ? std::string::npos : v.rfind('.', last - 1);
    if (prev != std::string::npos && v.find('/', last) == std::string::npos) {
        fields_.push_back(
            {v, v.substr(0, prev), v.substr(prev + 1, last - prev - 1), v.substr(last + 1), nullptr, false});
    } else if (last != std::string::npos && v.substr(last) == ".tag" && v.find('/', last) == std::string::npos) {
        fields_.push_back({v, v.substr(0, last), "", "tag", nullptr, false});
    } else {
        objects_[v] = true;
    }
}

void Watches::attach(engine::World& w) {
    if (objects_.empty()) return;
    w.setWatchActive([this, &w](engine::GameObject& o, bool on) {
        std::string p = o.path();
        if (objects_.count(p)) w.trace().emit("active", {{"object", p}, {"active", on}});
    });
}

void Watches::check(engine::World& w) {
    for (auto& f : fields_) {
        nlohmann::json v = nullptr;
        if (engine::GameObject* o = w.findPath(f.objectPath)) {
            if (f.component.empty())
                v = o->tag();
            else if (engine::Component* c = o->getComponent(f.component); c && c->classInfo())
                if (const engine::FieldInfo* fi = c->classInfo()->field(f.field)) v = fi->write(c);
        }
        if (!f.seen || v != f.last) {
            f.seen = true;
            f.last = v;
            w.trace().emit("watch", {{"path", f.entry}, {"value", v}});
        }
    }
}

}  // namespace app

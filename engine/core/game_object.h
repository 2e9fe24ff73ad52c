#pragma once
// A scene object: name, tag, layer, active flag, parent and children, ordered components.
// The first component is always its Transform.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class World;

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    World& world() const { return *world_; }
    Handle handle() const { return handle_; }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    Transform& transform() const { return *transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // "Root/Child/Leaf"
    std::string path() const;

    // Components in order; the Transform is first.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // Searches this object, then its children depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    // By registered class name.
    Component* getComponent(std::string_view className) const;

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c), nullptr, phasesOf<T>(), eventsOf<T>());
        return raw;
    }
    // Adds a component of a registered class by name; nullptr when the class is unknown.
    Component* addComponent(std::string_view className);

    // Calls the named method on every component that has it; false when none had it.
    bool sendMessage(std::string_view method);
    bool sendMessage(std::string_view method, const MethodArg& arg);

    bool destroyRequested() const { return destroyRequested_; }
    bool isTemplate() const { return isTemplate_; }
    bool keptAcrossLoads() const { return kept_; }
    uint64_t sequence() const { return sequence_; }

    // Low level: add an already-made component (the loader and the copier use it). Its phases
    // and events come from its registered class; one of no known class takes part in every phase
    // and hears every event.
    Component* attach(std::unique_ptr<Component> c, const ComponentClass* info, uint8_t phases = kAllPhases,
                      uint8_t events = kAllEvents);

private:
    friend class World;
    friend class Transform;
    friend class Component;
    GameObject(World* w, std::string name);

    World* world_;
    Handle handle_{};
    uint64_t sequence_ = 0;  // creation order, for "oldest first"
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool created_ = false;  // awake has run for this object
    bool destroyRequested_ = false;
    bool isTemplate_ = false;
    bool kept_ = false;
    bool indexed_ = false;  // present in the name and tag indexes
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
};

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto* c : children_)
        if (includeInactive || c->activeInHierarchy_)
            if (auto* t = c->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto visit = [&](auto& self, const GameObject* o) -> void {
        if (!includeInactive && !o->activeInHierarchy_) return;
        for (auto* t : o->getComponents<T>()) out.push_back(t);
        for (auto* c : o->children_) self(self, c);
    };
    visit(visit, this);
    return out;
}

}  // namespace engine

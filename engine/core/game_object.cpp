/*
 * Keeps an object's identity, active flag and components, and tells the world when a name, tag,
 * layer or active flag really changes. Adding a component ends in attach, which binds it to its
 * object and class before the world registers and activates it.
 */
#include "engine/core/game_object.h"

#include "engine/core/component_class.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World* w, std::string name) : world_(w), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setName(std::string name) {
    if (name == name_) return;
    // The new name is stored before the call, so the world needs the old one passed along.
    std::string old = name_;
    name_ = std::move(name);
    world_->renameIndexed(this, old, tag_);
}

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    std::string old = tag_;
    tag_ = std::move(tag);
    world_->renameIndexed(this, name_, old);
}

void GameObject::setLayer(int layer) {
    // Clamped to 0..31 before the comparison: 40 on an object at layer 31 changes nothing, and -3
    // becomes 0.
    int l = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
    if (l == layer_) return;
    layer_ = l;
    world_->layerWritten(*this);
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    world_->refreshActive(this);
}

std::string GameObject::path() const {
    if (!parent_) return name_;
    return parent_->path() + "/" + name_;
}

Component* GameObject::getComponent(std::string_view className) const {
    for (auto& c : components_)
        if (!c->destroyed_ && c->info_ && c->info_->name() == className) return c.get();
    return nullptr;
}

Component* GameObject::addComponent(std::string_view className) {
    const ClassCatalog* r = world_->registry();
    const ComponentClass* info = r ? r->find(className) : nullptr;
    if (!info) return nullptr;
    return attach(info->create(), info);
}

Component* GameObject::attach(std::unique_ptr<Component> c, const ComponentClass* info, uint8_t phases,
                              uint8_t events) {
    Component* raw = c.get();
    raw->object_ = this;
    raw->info_ = info;
    if (!raw->info_ && world_->registry()) raw->info_ = world_->registry()->find(typeid(*raw));
    // The class's masks are used only if it describes exactly this C++ type. A subclass may
    // override more than its registered base, so the caller's masks apply there.
    bool own = raw->info_ && raw->info_->type() == typeid(*raw);
    raw->phases_ = own ? raw->info_->phases() : phases;
    raw->events_ = own ? raw->info_->events() : events;
    components_.push_back(std::move(c));
    world_->registerComponent(raw);
    if (activeInHierarchy_) world_->componentActivated(raw);
    return raw;
}

bool GameObject::sendMessage(std::string_view method) { return sendMessage(method, MethodArg{}); }

bool GameObject::sendMessage(std::string_view method, const MethodArg& arg) {
    bool any = false;
    // A handler may add components; walk the ones present now, by index.
    size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        // The call stands before the ||, so one component that answers does not keep the later
        // ones from being called.
        any = c->call(method, arg) || any;
    }
    return any;
}

}  // namespace engine

/*
 * Owns the game objects and drives them frame by frame through step(), which runs starts, fixed
 * steps, updates, routines, delayed calls, late and GUI calls, destroys and scene loads in a fixed
 * order. Callbacks may change the world while it is being walked, so destroys, starts and scene
 * loads are queued, and references that must outlive a call are kept as generation-checked
 * handles. refreshActive() is the centre of the lifecycle: creating, re-parenting, copying and
 * destroying objects go through it to reach awake, onEnable and onDisable. Component order is a
 * cached depth-first walk of the roots, rebuilt after it is marked dirty.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/component_class.h"

namespace engine {

namespace detail {
// With a null world no handle resolves, and the time and counters below read as 0.
void* resolveHandle(const World* w, Handle h) { return w ? w->resolve(h) : nullptr; }
Handle handleOf(const GameObject* o) { return o->handle(); }
World* worldOf(const GameObject* o) { return &o->world(); }
double worldTime(const World* w) { return w ? w->time().time : 0; }
uint64_t worldFrame(const World* w) { return w ? w->time().frameCount : 0; }
uint64_t worldFixedCount(const World* w) { return w ? w->time().fixedStepCount : 0; }
}  // namespace detail

Handle detail::handleOf(const Component* c) { return c->handle(); }
World* detail::worldOf(const Component* c) { return &c->world(); }

World::World(const ClassCatalog* classes) : registry_(classes) {
    slots_.push_back({});  // index 0 is never used
    trace_.setTime(&time_);
}

World::~World() {
    // Tear down without callbacks: the components may reach each other in their destructors only
    // through handles, which read as empty from here on.
    for (auto& r : routines_)
        if (r.h) r.h.destroy();
    // Coroutine frames go before the objects, because their locals may still refer to them.
    routines_.clear();
    for (auto& s : slots_) {
        s.ptr = nullptr;
        ++s.generation;
    }
    owned_.clear();
    // Systems outlive the objects, so component destructors run while the systems still exist.
    systems_.clear();
}

// ---------------------------------------------------------------- handles and registration

Handle World::allocSlot(void* p) {
    uint32_t idx;
    // A reused slot keeps the generation that freeSlot raised: slot 7 freed at generation 3 is
    // handed out again as {7, 4}, and old handles {7, 3} no longer match.
    if (!freeSlots_.empty()) {
        idx = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        idx = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[idx].ptr = p;
    return {idx, slots_[idx].generation};
}

void World::freeSlot(Handle h) {
    if (h.index == 0 || h.index >= slots_.size()) return;
    Slot& s = slots_[h.index];
    // A stale or repeated free stops here, so an index cannot enter the free list twice and be
    // given to two owners.
    if (s.generation != h.generation) return;
    s.ptr = nullptr;
    ++s.generation;
    freeSlots_.push_back(h.index);
}

void World::registerObject(GameObject* o) {
    o->handle_ = allocSlot(o);
    // Sequence numbers only rise and are the keys inside the name and tag indexes, which keeps
    // objects of equal name apart.
    o->sequence_ = nextSequence_++;
    ++liveObjects_;
}

void World::registerComponent(Component* c) {
    c->handle_ = allocSlot(c);
    markOrderDirty();
}

// ---------------------------------------------------------------- objects

GameObject* World::createObject(std::string name, GameObject* parent) {
    auto up = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* o = up.get();
    // Remembers the position in owned_, so that destroyNow can remove the object without searching
    // the list.
    ownedIndex_[o] = owned_.size();
    owned_.push_back(std::move(up));
    registerObject(o);
    o->transform_ = static_cast<Transform*>(
        o->attach(std::make_unique<Transform>(), registry_ ? registry_->find(typeid(Transform)) : nullptr));
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o);
        // An object made under a template becomes part of that template and so stays inactive.
        o->isTemplate_ = parent->isTemplate_;
    } else {
        roots_.push_back(o);
        // Listing roots is enough while activation is held: their children stay inactive because
        // refreshActive looks at the parent's state.
        if (holdActivation_) heldRoots_.push_back(o);
    }
    markOrderDirty();
    if (!holdActivation_) refreshActive(o);
    return o;
}

// A template is listed in templates_ and not in roots_, so scene order and path searches do not
// reach it, and isTemplate_ keeps refreshActive from waking it. Scene-owned ones go with the next
// unloadScene; the others are marked as kept.
GameObject* World::createTemplate(std::string name, bool sceneOwned) {
    auto up = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* o = up.get();
    ownedIndex_[o] = owned_.size();
    owned_.push_back(std::move(up));
    registerObject(o);
    o->isTemplate_ = true;
    o->kept_ = !sceneOwned;
    o->transform_ = static_cast<Transform*>(
        o->attach(std::make_unique<Transform>(), registry_ ? registry_->find(typeid(Transform)) : nullptr));
    templates_.push_back(o);
    return o;
}

GameObject* World::findTemplate(std::string_view name) const {
    // The latest definition of a name wins, so that a scene can override a project template.
    for (auto it = templates_.rbegin(); it != templates_.rend(); ++it)
        if ((*it)->name() == name && !(*it)->destroyRequested_) return *it;
    return nullptr;
}

// Moves the object to the end of its new parent's children, or of the roots, which changes its
// place in scene order. Asking for the present parent changes nothing, not even the sibling order.
// The local pose is left alone and no version is stamped here; Transform::setParent does that.
void World::reparent(GameObject* o, GameObject* parent) {
    if (o->parent_ == parent) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == o) return;  // never under its own subtree
    if (o->parent_) {
        auto& ch = o->parent_->children_;
        ch.erase(std::remove(ch.begin(), ch.end(), o), ch.end());
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
    }
    o->parent_ = parent;
    if (parent)
        parent->children_.push_back(o);
    else
        roots_.push_back(o);
    markOrderDirty();
    // The new parent may be active where the old one was not, or the reverse, so the whole subtree
    // is brought up to date.
    refreshActive(o);
}

void World::dontDestroyOnLoad(GameObject* o) {
    if (!o) return;
    while (o->parent_) o = o->parent_;
    // The mark goes on the root because unloadScene tests roots and not their descendants.
    o->kept_ = true;
}

// ---------------------------------------------------------------- activation and lifecycle

void World::holdActivation() { ++holdActivation_; }

void World::releaseActivation() {
    // Holds nest, and the last release does the work: after two holds the first release goes from
    // 2 to 1 and returns. A release without a hold is ignored.
    if (holdActivation_ == 0 || --holdActivation_ > 0) return;
    // The list is emptied before anything wakes, because refreshActive keeps a root that is still
    // listed inactive if a callback holds activation again.
    auto held = std::move(heldRoots_);
    heldRoots_.clear();
    for (GameObject* o : held)
        if (resolve(o->handle_) == o) refreshActive(o);
}

// Brings the stored active state of the object and its subtree in line with its own flag, its
// template mark and its parent. Callbacks run where the state really changes, so calling it again
// without a change has no effect. Parents are handled before children, since a child reads its
// parent's result.
void World::refreshActive(GameObject* o) {
    bool should = o->activeSelf_ && !o->isTemplate_ && (o->parent_ ? o->parent_->activeInHierarchy_ : true);
    if (holdActivation_ && !o->parent_) {
        // A root created while activation is held waits for the release.
        if (std::find(heldRoots_.begin(), heldRoots_.end(), o) != heldRoots_.end()) should = false;
    }
    if (should != o->activeInHierarchy_) {
        // Set before the callbacks, so that a nested refresh from inside one sees the new state
        // and does not repeat the change.
        o->activeInHierarchy_ = should;
        if (should) {
            indexAdd(o);
            // On the first activation all components get awake before the first onEnable, so
            // onEnable can count on its siblings having been set up. Later activations skip this
            // block.
            if (!o->created_) {
                o->created_ = true;
                // Walks by index and reads the size each time, because awake may attach further
                // components to this object.
                for (size_t i = 0; i < o->components_.size(); ++i) {
                    Component* c = o->components_[i].get();
                    if (!c->awoken_ && !c->destroyed_) {
                        c->awoken_ = true;
                        c->awake();
                    }
                }
            }
            // An awake call may have switched the object off again, in which case no enable calls
            // follow.
            if (o->activeInHierarchy_)
                for (size_t i = 0; i < o->components_.size(); ++i) {
                    Component* c = o->components_[i].get();
                    if (c->enabled_ && !c->destroyed_ && !c->enableCalled_) componentActivated(c);
                    // The same can happen inside onEnable; the nested refresh has then already
                    // disabled the components enabled so far.
                    if (!o->activeInHierarchy_) break;
                }
        } else {
            indexRemove(o);
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->enableCalled_) componentDeactivated(c);
            }
            // Routines end for good on deactivation; activating the object again does not resume
            // them.
            killRoutinesOf(o);
        }
        // If a callback flipped the state back, the nested refresh has reported the final state
        // and this outdated one is left out.
        if (activeWatch_ && o->activeInHierarchy_ == should) activeWatch_(*o, should);
    }
    // Callbacks may add, move or remove children, so a copy is walked and a child that has since
    // changed parents is skipped.
    auto children = o->children_;
    for (GameObject* c : children)
        if (c->parent_ == o) refreshActive(c);
}

void World::componentActivated(Component* c) {
    // Reached by a component that was not present at the object's first activation. Its awake may
    // disable it or its object, and then onEnable must not follow.
    if (!c->awoken_) {
        c->awoken_ = true;
        c->awake();
        if (!c->object_->activeInHierarchy_ || !c->enabled_) return;
    }
    if (c->enableCalled_) return;
    // Set before the call so that re-entry cannot enable twice; componentDeactivated tests the
    // same flag, which pairs onEnable with onDisable.
    c->enableCalled_ = true;
    c->onEnable();
    queueStart(c);
}

void World::componentDeactivated(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    c->onDisable();
}

void World::queueStart(Component* c) {
    // A component is started once in its life and waits in the queue at most once. The queue holds
    // handles, so an entry whose component is destroyed in the meantime simply fails to resolve.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    pendingStarts_.push_back(c->handle_);
}

void World::runStarts() {
    // Starts may activate more objects; those start in this same pass, never inside the call
    // that activated them.
    for (int round = 0; round < 64 && !pendingStarts_.empty(); ++round) {
        auto due = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (Handle h : due) {
            auto* c = static_cast<Component*>(resolve(h));
            if (!c) continue;
            // Cleared before the test, so that a component found inactive here can be queued again
            // by its next activation.
            c->startQueued_ = false;
            if (c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->start();
        }
    }
}

// ---------------------------------------------------------------- search

void World::indexAdd(GameObject* o) {
    // Just active objects are in the indexes, so find and the tag searches do not see inactive
    // ones. The flag keeps adding and removing balanced.
    if (o->indexed_) return;
    o->indexed_ = true;
    byName_[o->name_][o->sequence_] = o;
    byTag_[o->tag_][o->sequence_] = o;
}

void World::indexRemove(GameObject* o) {
    if (!o->indexed_) return;
    o->indexed_ = false;
    auto drop = [o](auto& index, const std::string& key) {
        auto it = index.find(key);
        if (it == index.end()) return;
        it->second.erase(o->sequence_);
        // Empty entries are removed, so names that are no longer used do not pile up.
        if (it->second.empty()) index.erase(it);
    };
    drop(byName_, o->name_);
    drop(byTag_, o->tag_);
}

// Called when the object already carries its new name and tag. The old ones are put back for a
// moment, because indexRemove finds the entries by the object's current name and tag.
void World::renameIndexed(GameObject* o, const std::string& oldName, const std::string& oldTag) {
    if (!o->indexed_) return;
    std::string newName = o->name_, newTag = o->tag_;
    o->name_ = oldName;
    o->tag_ = oldTag;
    indexRemove(o);
    o->name_ = newName;
    o->tag_ = newTag;
    indexAdd(o);
}

GameObject* World::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    if (it == byName_.end() || it->second.empty()) return nullptr;
    return it->second.begin()->second;
}

GameObject* World::findWithTag(std::string_view tag) const {
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end() || it->second.empty()) return nullptr;
    return it->second.begin()->second;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return out;
    for (auto& [seq, o] : it->second) out.push_back(o);
    return out;
}

GameObject* World::findPath(std::string_view path) const { return findPathAmong(roots_, path); }

// For "A/B" the root part is "A" and "B" is looked up below it. If one root named "A" has no such
// child, the search goes on with the next root of that name. Inactive objects are found too, as
// this walks the tree and not the index.
GameObject* World::findPathAmong(const std::vector<GameObject*>& roots, std::string_view path) {
    size_t slash = path.find('/');
    std::string_view root = path.substr(0, slash);
    for (GameObject* r : roots) {
        if (r->name() != root || r->destroyRequested_) continue;
        if (slash == std::string_view::npos) return r;
        if (Transform* t = r->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

// Depth first, with an object's own components ahead of its children's: root A with child B,
// followed by root C, gives A, B, C. Inactive objects are included and filtered when a phase runs.
// The list holds raw pointers, so each change to the tree or to a component list must mark it
// dirty.
const std::vector<Component*>& World::sceneOrder() const {
    if (orderDirty_) {
        order_.clear();
        auto visit = [this](auto& self, GameObject* o) -> void {
            for (auto& c : o->components_) order_.push_back(c.get());
            for (GameObject* ch : o->children_) self(self, ch);
        };
        for (GameObject* r : roots_) visit(visit, r);
        orderDirty_ = false;
        ++orderVersion_;
    }
    return order_;
}

// ---------------------------------------------------------------- destroy

void World::destroy(GameObject* o, float delay) {
    if (!o || o->destroyRequested_) return;
    // The delay runs on scaled time, so it stands still at a time scale of 0. The object is not
    // marked as requested yet, which lets an immediate destroy still overtake the delayed one.
    if (delay > 0) {
        delayedDestroy_.push_back({o->handle_, time_.time + delay});
        return;
    }
    o->destroyRequested_ = true;
    pendingDestroy_.push_back(o);
}

void World::destroy(Component* c) {
    // The transform cannot be removed alone, because its object keeps a pointer to it for as long
    // as it lives.
    if (!c || c->destroyed_ || dynamic_cast<Transform*>(c)) return;
    // destroyed_ is set only when the destroy is carried out, so a repeated request has to be
    // found in the queue itself.
    if (std::find(pendingComponentDestroy_.begin(), pendingComponentDestroy_.end(), c->handle_) !=
        pendingComponentDestroy_.end())
        return;
    pendingComponentDestroy_.push_back(c->handle_);
}

void World::flushDestroys() {
    for (size_t i = 0; i < delayedDestroy_.size();) {
        if (time_.time >= delayedDestroy_[i].due) {
            auto* o = static_cast<GameObject*>(resolve(delayedDestroy_[i].object));
            delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
            if (o) destroy(o);
        } else {
            ++i;
        }
    }
    // Destroy callbacks may request more destroys, which the next round handles. After 16 rounds
    // the rest stays queued for the next flush.
    for (int round = 0; round < 16 && (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()); ++round) {
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (Handle h : comps)
            if (auto* c = static_cast<Component*>(resolve(h))) destroyComponentNow(c);
        auto objs = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // Handles are collected before the first destroy, because destroying a parent frees its
        // children too. If both were queued, the child's handle no longer resolves when its turn
        // comes, and it is skipped.
        std::vector<Handle> handles;
        for (GameObject* o : objs) handles.push_back(o->handle_);
        for (Handle h : handles)
            if (auto* o = static_cast<GameObject*>(resolve(h))) destroyNow(o);
    }
}

void World::destroyComponentNow(Component* c) {
    GameObject* o = c->object_;
    if (c->enableCalled_) componentDeactivated(c);
    // onDestroy is the counterpart of awake and is left out for a component that never woke.
    if (c->awoken_) c->onDestroy();
    c->destroyed_ = true;
    stopRoutines(*c);
    // The empty name matches every delayed call of the component.
    cancelInvoke(*c, "");
    freeSlot(c->handle_);
    auto& v = o->components_;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->get() == c) {
            // This frees the component, so it must stay the last use of c; the cached order still
            // points at it until it is rebuilt.
            v.erase(it);
            break;
        }
    markOrderDirty();
}

void World::destroyNow(GameObject* o) {
    // Deactivate the subtree first (disable calls, routines end), then destroy calls, children
    // before parents.
    if (o->activeInHierarchy_) {
        o->activeSelf_ = false;
        refreshActive(o);
    }
    // Each child removes itself from children_ while it is destroyed, so the loop needs a copy.
    auto children = o->children_;
    for (GameObject* c : children)
        if (resolve(c->handle_) == c) destroyNow(c);
    for (auto& c : o->components_)
        if (c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->onDestroy();
        }
    killRoutinesOf(o);
    // A second pass, so that during the onDestroy calls above the handles of sibling components
    // still resolve.
    for (auto& c : o->components_) {
        c->destroyed_ = true;
        cancelInvoke(*c, "");
        freeSlot(c->handle_);
    }
    indexRemove(o);
    if (o->parent_) {
        auto& ch = o->parent_->children_;
        ch.erase(std::remove(ch.begin(), ch.end(), o), ch.end());
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
        templates_.erase(std::remove(templates_.begin(), templates_.end(), o), templates_.end());
    }
    heldRoots_.erase(std::remove(heldRoots_.begin(), heldRoots_.end(), o), heldRoots_.end());
    freeSlot(o->handle_);
    --liveObjects_;
    markOrderDirty();
    auto it = ownedIndex_.find(o);
    if (it != ownedIndex_.end()) {
        size_t idx = it->second;
        ownedIndex_.erase(it);
        // Removal swaps with the last element: deleting index 1 of 5 moves the object at 4 to 1
        // and corrects its index. For the last element itself this is skipped, as it would put
        // back the index entry just erased.
        if (idx != owned_.size() - 1) {
            std::swap(owned_[idx], owned_.back());
            ownedIndex_[owned_[idx].get()] = idx;
        }
        owned_.pop_back();  // frees the object and its components
    }
}

// ---------------------------------------------------------------- templates

GameObject* World::copyTree(const GameObject& src, GameObject* parent, std::unordered_map<const void*, void*>& map,
                            std::vector<std::pair<Component*, const Component*>>& comps) {
    GameObject* o = createObject(src.name_, parent);
    o->tag_ = src.tag_;
    o->layer_ = src.layer_;
    o->activeSelf_ = src.activeSelf_;
    // The source may be a template, but its copy is a live object.
    o->isTemplate_ = false;
    // The map pairs each source object and component with its copy and is handed to copyFields
    // through the context.
    map[&src] = o;
    Transform& t = o->transform();
    // Written straight to the fields, so copying a pose stamps no version and reports no move.
    t.localPosition_ = src.transform_->localPosition_;
    t.localRotation_ = src.transform_->localRotation_;
    t.localScale_ = src.transform_->localScale_;
    map[src.transform_] = &t;
    for (auto& c : src.components_) {
        if (c.get() == src.transform_ || c->destroyed_) continue;
        if (!c->info_) continue;  // only registered classes can be copied
        auto copy = c->info_->create();
        copy->enabled_ = c->enabled_;
        Component* raw = o->attach(std::move(copy), c->info_);
        map[c.get()] = raw;
        // Fields are copied after the whole tree exists, since a component may refer to one that
        // is created later in the walk.
        comps.emplace_back(raw, c.get());
    }
    for (GameObject* ch : src.children_) copyTree(*ch, o, map, comps);
    return o;
}

GameObject* World::instantiate(const GameObject& source, GameObject* parent) {
    // The copy is built with activation held, so that its fields and references are all in
    // place before its created and enabled calls run.
    holdActivation();
    std::unordered_map<const void*, void*> map;
    std::vector<std::pair<Component*, const Component*>> comps;
    GameObject* root = copyTree(source, parent, map, comps);
    // The name can be set directly because the copy is not active yet and so not in the name
    // index.
    root->name_ = source.name_ + "(Clone)";
    CopyContext ctx{&map, this};
    for (auto& [dst, src] : comps) src->info_->copyFields(dst, src, ctx);
    if (parent && std::find(heldRoots_.begin(), heldRoots_.end(), root) == heldRoots_.end()) heldRoots_.push_back(root);
    releaseActivation();
    if (parent) refreshActive(root);
    return root;
}

GameObject* World::instantiate(const GameObject& source, Vec3 position, Quat rotation, GameObject* parent) {
    // Place the copy before it wakes, so that its created calls see where it is.
    holdActivation();
    GameObject* o = instantiate(source, parent);
    // Position and rotation are world values, which the setters convert when there is a parent;
    // the scale stays that of the source.
    o->transform().setPosition(position);
    o->transform().setRotation(rotation);
    releaseActivation();
    if (resolve(o->handle_) == o) refreshActive(o);
    return o;
}

// ---------------------------------------------------------------- routines

RoutineId World::startRoutine(Component& host, Routine r) {
    // An inactive object cannot host a routine, and the empty id is returned. A disabled component
    // on an active object can.
    if (!r.valid() || !host.object_->activeInHierarchy_ || host.destroyed_) return {};
    RoutineRec rec;
    rec.id = nextRoutineId_++;
    rec.host = host.handle_;
    rec.hostObject = host.object_;
    // Ownership of the coroutine passes to the record here; from now on the World has to destroy
    // the frame.
    rec.h = r.release();
    rec.h.promise().world = this;
    rec.h.promise().id = rec.id;
    // Kept apart from the record, which is moved into a list that may reallocate during the first
    // run.
    uint64_t id = rec.id;
    routines_.push_back(std::move(rec));
    // Run at once up to the first wait.
    for (auto& x : routines_)
        if (x.id == id) {
            resumeRoutine(x);
            break;
        }
    // resumeRoutine may have grown the list; remove finished ones lazily.
    return {id};
}

void World::resumeRoutine(RoutineRec& rec) {
    if (rec.killed || !rec.h || rec.h.done()) return;
    // Id and handle are copied because rec may dangle once the body has run.
    uint64_t id = rec.id;
    Routine::Handle h = rec.h;
    rec.running = true;
    // Cleared before the body goes on, so that a wait already served cannot be taken for a new
    // one.
    h.promise().waitKind = WaitKind::None;
    h.resume();
    // The list may have been reallocated by routines started inside; find the record again.
    for (auto& x : routines_)
        if (x.id == id) {
            x.running = false;
            // A routine stopped while it ran was merely marked, since a coroutine may not be
            // destroyed unless it is suspended. Its frame is destroyed here, like that of one that
            // has finished.
            if (x.killed || h.done()) {
                h.destroy();
                x.h = {};
                x.killed = true;
            }
            break;
        }
}

void World::stopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id.value && !r.killed) {
            r.killed = true;
            // A routine that stops itself is still running here, so it is just marked and
            // resumeRoutine frees it afterwards.
            if (!r.running && r.h) {
                r.h.destroy();
                r.h = {};
            }
        }
}

void World::stopRoutines(const Component& host) {
    for (auto& r : routines_)
        if (r.host == host.handle_ && !r.killed) {
            r.killed = true;
            if (!r.running && r.h) {
                r.h.destroy();
                r.h = {};
            }
        }
}

void World::killRoutinesOf(GameObject* o) {
    for (auto& r : routines_)
        if (r.hostObject == o && !r.killed) {
            r.killed = true;
            if (!r.running && r.h) {
                r.h.destroy();
                r.h = {};
            }
        }
}

// Finished and stopped routines count as not running, and so does an id whose record has been
// swept away.
bool World::routineRunning(RoutineId id) const {
    for (auto& r : routines_)
        if (r.id == id.value) return !r.killed;
    return false;
}

size_t World::routineCount() const {
    size_t n = 0;
    for (auto& r : routines_) n += r.killed ? 0 : 1;
    return n;
}

void World::runRoutines() {
    // The count is fixed up front: routines started during this pass have already run to their
    // first wait and are looked at again next frame.
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineRec& r = routines_[i];
        if (r.killed || r.running || !r.h) continue;
        auto& p = r.h.promise();
        bool due = false;
        switch (p.waitKind) {
            case WaitKind::Seconds:
                // Both tests must hold, so even a wait of 0 seconds lasts until a later frame.
                due = time_.time >= p.due && time_.frameCount > p.frameAfter;
                break;
            case WaitKind::Frame:
                due = time_.frameCount > p.frameAfter;
                break;
            case WaitKind::Routine:
                // If the awaited routine stands earlier in the list and ends in this pass, the
                // waiting one goes on in the same frame; if it stands later, one frame after.
                due = !routineRunning({p.waitRoutine});
                break;
            case WaitKind::Condition:
                due = !p.condition || p.condition();
                break;
            // Fixed-step waits are served by runFixedStepRoutines and are left alone here.
            case WaitKind::FixedStep:
            case WaitKind::None:
                break;
        }
        // Indexed anew, because a condition may have started a routine and moved the list.
        if (due) resumeRoutine(routines_[i]);
    }
    // Records are erased after the loop, never inside it, because the walk goes by index. One that
    // is still running stays, since resumeRoutine looks it up again.
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(), [](const RoutineRec& r) { return r.killed && !r.running; }),
        routines_.end());
}

void World::runFixedStepRoutines() {
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineRec& r = routines_[i];
        if (r.killed || r.running || !r.h) continue;
        auto& p = r.h.promise();
        // With fixedAfter at 10 the routine resumes in step 11, so each pass through such a wait
        // takes one step.
        if (p.waitKind == WaitKind::FixedStep && time_.fixedStepCount > p.fixedAfter) resumeRoutine(routines_[i]);
    }
}

// ---------------------------------------------------------------- delayed calls

void World::invoke(Component& c, std::string method, float delay, float rate, bool repeating) {
    // The due time is on the scaled clock, and a negative delay counts as 0. The method is kept by
    // name and looked up when the call is made.
    if (c.destroyed_) return;
    invokes_.push_back(
        {nextInvokeId_++, c.handle_, std::move(method), time_.time + std::max(0.0f, delay), rate, repeating});
}

void World::cancelInvoke(const Component& c, std::string_view method) {
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [&](const InvokeRec& r) {
                                      return r.component == c.handle_ && (method.empty() || r.method == method);
                                  }),
                   invokes_.end());
}

bool World::isInvoking(const Component& c, std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeRec& r) {
        return r.component == c.handle_ && (method.empty() || r.method == method);
    });
}

void World::runInvokes() {
    // Take the due ones first: a call may add or cancel others.
    std::vector<InvokeRec> due;
    for (size_t i = 0; i < invokes_.size();) {
        if (!resolve(invokes_[i].component)) {
            invokes_.erase(invokes_.begin() + static_cast<long>(i));
            continue;
        }
        // A repeating call fires at most once per frame. With due 1.0, rate 0.1 and time 1.35 it
        // runs once and moves to 1.1, so missed repeats are caught up one per frame.
        if (time_.time >= invokes_[i].due) {
            due.push_back(invokes_[i]);
            if (invokes_[i].repeating) {
                // A rate of 0 repeats every frame.
                if (invokes_[i].rate > 0)
                    invokes_[i].due += invokes_[i].rate;
                else
                    invokes_[i].due = time_.time + 1e-9;
                ++i;
            } else {
                invokes_.erase(invokes_.begin() + static_cast<long>(i));
            }
        } else {
            ++i;
        }
    }
    // Calls run in order of due time, and those due together in the order they were registered.
    std::sort(due.begin(), due.end(),
              [](const InvokeRec& a, const InvokeRec& b) { return a.due != b.due ? a.due < b.due : a.id < b.id; });
    for (auto& r : due) {
        // Cancelled by an earlier call of this frame?
        bool stillThere =
            !r.repeating || std::any_of(invokes_.begin(), invokes_.end(), [&](auto& x) { return x.id == r.id; });
        if (!stillThere) continue;
        if (auto* c = static_cast<Component*>(resolve(r.component))) c->call(r.method);
    }
}

// ---------------------------------------------------------------- the frame

namespace {
// The index has to match the bit position by which phaseList fills its lists.
int phaseIndex(Phase p) {
    switch (p) {
        case kFixedUpdatePhase:
            return 0;
        case kUpdatePhase:
            return 1;
        case kLateUpdatePhase:
            return 2;
        case kGuiPhase:
            return 3;
        default:
            return 4;
    }
}
}  // namespace

const std::vector<Component*>& World::phaseList(Phase phase) const {
    // Fetched first, because rebuilding the order raises orderVersion_, which is what tells that
    // the phase lists are out of date.
    const auto& order = sceneOrder();
    if (phaseListsVersion_ != orderVersion_) {
        for (auto& l : phaseLists_) l.clear();
        for (Component* c : order)
            for (uint8_t bit = 1, i = 0; i < kPhaseCount; bit <<= 1, ++i)
                if (c->phases_ & bit) phaseLists_[static_cast<size_t>(i)].push_back(c);
        phaseListsVersion_ = orderVersion_;
    }
    return phaseLists_[static_cast<size_t>(phaseIndex(phase))];
}

template <class Call>
void World::runPhase(Phase phase, Call call) {
    auto run = [&](Component* c) {
        // Tested right before each call, so a component that an earlier one disabled in the same
        // phase is passed over.
        if (!c->destroyed_ && c->started_ && c->enabled_ && c->object_->activeInHierarchy_) call(c);
    };
    // Calls may create, destroy or move objects: the list is only rebuilt between phases, and
    // components destroyed during the phase keep their memory until the end of the frame. A
    // phase started inside another (rare) walks a copy of its own.
    std::vector<Component*> nested;
    const std::vector<Component*>* list;
    if (phasesRunning_ == 0) {
        list = &phaseList(phase);
    } else {
        // phaseList could rebuild the very list that the outer phase is walking, so it is not used
        // here.
        for (Component* c : sceneOrder())
            if (c->phases_ & phase) nested.push_back(c);
        list = &nested;
    }
    ++phasesRunning_;
    if (reverseOrder_)
        for (auto it = list->rbegin(); it != list->rend(); ++it) run(*it);
    else
        for (Component* c : *list) run(c);
    --phasesRunning_;
}

void World::step(float dt) {
    if (dt < 0) dt = 0;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    // Only scaled time is cut: a frame of 0.5 s with a maximum of 1/3 and a time scale of 0.5
    // gives about 0.167 s, while unscaledTime grows by the full 0.5.
    float scaled = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = scaled;
    time_.time += scaled;
    ++time_.frameCount;

    // 1. input
    if (sampleInput_) sampleInput_(input_.get(), time_.unscaledTime);
    for (auto& s : systems_) s->frameBegin();
    // 2. starts
    runStarts();
    // 3. fixed steps
    if (time_.timeScale > 0) {
        int guard = 0;
        // Fixed time catches up in whole steps: at time 0.05 with steps of 0.02, two steps reach
        // 0.04 and 0.01 is left for later frames. The small tolerance keeps rounding from delaying
        // a step. At most 64 steps run per frame, and the rest carries over.
        while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-7 && guard++ < 64) {
            time_.fixedTime += time_.fixedDeltaTime;
            ++time_.fixedStepCount;
            time_.inFixedStep = true;
            // Code that reads deltaTime during the step gets the fixed length; the frame's own
            // value is put back afterwards.
            float keep = time_.deltaTime;
            time_.deltaTime = time_.fixedDeltaTime;
            runPhase(kFixedUpdatePhase, [dt = time_.fixedDeltaTime](Component* c) { c->fixedUpdate(dt); });
            // Systems step after the components, so they see what fixedUpdate wrote in this very
            // step.
            for (auto& s : systems_) s->fixedStep(time_.fixedDeltaTime);
            runFixedStepRoutines();
            time_.deltaTime = keep;
            time_.inFixedStep = false;
        }
    }
    // 4. UI events
    for (auto& s : systems_) s->uiEvents();
    // 5. per-frame calls
    runStarts();
    // The second round of starts just before this lets objects activated by fixed steps or UI
    // events start before their first update.
    runPhase(kUpdatePhase, [dt = time_.deltaTime](Component* c) { c->update(dt); });
    // 6. routines, then delayed calls
    if (time_.timeScale > 0) {
        // A time scale of 0 freezes routines altogether, even those that wait for just a frame or
        // a condition.
        runRoutines();
        runInvokes();
    }
    // 7. animation
    for (auto& s : systems_) s->animate(time_.deltaTime);
    // 8. late calls, then the immediate-mode pass
    runPhase(kLateUpdatePhase, [dt = time_.deltaTime](Component* c) { c->lateUpdate(dt); });
    for (auto& s : systems_) s->guiBegin();
    runPhase(kGuiPhase, [](Component* c) { c->onGUI(); });
    for (auto& s : systems_) s->guiEnd();
    // 9. destroys, then a requested scene load
    flushDestroys();
    for (auto& s : systems_) s->frameEnd();
    // Loaded at the very end, when none of this frame's phases is still walking component lists.
    if (pendingScene_) {
        std::string name = std::move(*pendingScene_);
        // Cleared before loading, so that a load requested by the new scene's own callbacks is
        // kept for the next frame.
        pendingScene_.reset();
        loadSceneNow(name);
    }
}

void World::applicationPause(bool paused) {
    runPhase(kPausePhase, [paused](Component* c) { c->onApplicationPause(paused); });
}

// ---------------------------------------------------------------- scenes

void World::loadScene(std::string name) { pendingScene_ = std::move(name); }

int World::sceneIndex() const {
    for (size_t i = 0; i < sceneList_.size(); ++i)
        if (sceneList_[i] == sceneName_) return static_cast<int>(i);
    return -1;
}

void World::unloadScene() {
    // Destroys requested before the load happen first, as at the end of a frame: an object kept
    // across loads (a second instance that removes itself) would otherwise never go.
    flushDestroys();
    for (auto& s : systems_) s->sceneUnloading();
    // destroyNow takes roots out of roots_, so a copy is walked. The handle test skips roots that
    // a callback has already removed.
    auto roots = roots_;
    for (GameObject* r : roots)
        if (!r->kept_ && resolve(r->handle_) == r) destroyNow(r);
    auto tmpl = templates_;
    for (GameObject* t : tmpl)
        if (!t->kept_ && resolve(t->handle_) == t) destroyNow(t);
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
    // Delayed destroys of objects that survive the load stay in force.
    delayedDestroy_.erase(std::remove_if(delayedDestroy_.begin(), delayedDestroy_.end(),
                                         [this](const DelayedDestroy& d) { return !resolve(d.object); }),
                          delayedDestroy_.end());
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(), [](const RoutineRec& r) { return r.killed && !r.running; }),
        routines_.end());
}

bool World::loadSceneNow(const std::string& name) {
    unloadScene();
    // Set before the loader runs, so the new objects' awake calls already see the new name.
    sceneName_ = name;
    bool ok = true;
    if (sceneLoader_) {
        // Held during loading, so that the whole scene exists before the first awake runs.
        holdActivation();
        ok = sceneLoader_(*this, name);
        releaseActivation();
    }
    if (trace_.enabled()) trace_.emit("scene", {{"name", name}, {"ok", ok}});
    // Systems are told even if the loader reported failure, which is passed on through the return
    // value. Without a loader the result is true.
    for (auto& s : systems_) s->sceneLoaded(name);
    return ok;
}

void World::transformWritten(Transform& t) {
    // Each object is listed once per epoch: a hundred writes between two calls of takeMovedObjects
    // give one entry.
    if (t.listedEpoch_ == movedEpoch_) return;
    t.listedEpoch_ = movedEpoch_;
    movedObjects_.push_back(t.gameObject().handle());
}

void World::layerWritten(GameObject& o) {
    // A layer change is reported like a move, so that readers of the moved list notice it, but the
    // transform keeps its own version stamp.
    ++transformCounter_;
    transformWritten(o.transform());
}

void World::takeMovedObjects(std::vector<Handle>& out) {
    out.clear();
    // Swapping hands the caller's emptied buffer back for reuse. Raising the epoch then lets every
    // object be listed again on its next write. The handles may be stale by the time they are
    // read.
    out.swap(movedObjects_);
    ++movedEpoch_;
}

}  // namespace engine

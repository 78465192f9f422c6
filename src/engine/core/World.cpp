/*
 * Keeps the objects in a map that owns them and drives their components through wake-up, start,
 * per-frame passes and removal. RefreshActivation is the hub: creation, activity changes and
 * finished builds all reach it, and it compares each component's flags with the state it should
 * have. Enabled components wait in starting_ until RunStarts moves them to the hook lists that
 * RunPass walks. Leaving a list only nulls the entry, and Compact closes the gaps when nothing
 * iterates. Destroy merely queues; FlushDestroys later does the removal.
 */
#include "World.h"

#include <algorithm>

#include "GameObject.h"
#include "Routines.h"
#include "Scene.h"
#include "SceneManager.h"
#include "engine/util/Format.h"
#include "engine/util/Invariant.h"
#include "engine/util/Log.h"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

Scene* World::survivorScene() {
    // Made on first use; after Clear drops it, the next call makes a new one.
    if (!survivors_) survivors_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return survivors_.get();
}

std::vector<Transform*>& World::RootsOf(Scene* scene) {
    return scene->roots_;
}

GameObject* World::NewObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    objects_.emplace(go, std::move(owned));
    // A parent's scene wins over the build target, and the active scene is the last resort.
    Scene* scene = parent ? parent->gameObject()->scene() : buildTarget_;
    if (!scene) scene = SceneManager::GetActiveScene();
    go->scene_ = scene;
    go->transform_.parent_ = parent;
    (parent ? parent->children_ : scene->roots_).push_back(&go->transform_);
    if (buildDepth_ > 0) {
        // The flag holds back RefreshActivation until EndBuild, so no component wakes while its
        // tree is half built.
        go->waking_ = true;
        pendingWake_.push_back(go);
    }
    return go;
}

void World::AttachComponent(GameObject* go, std::unique_ptr<Component> c) {
    c->owner_ = go;
    go->components_.push_back(std::move(c));
    // Outside a build, Awake and OnEnable can run before this returns, provided the object is
    // active in the hierarchy.
    if (!go->waking_) RefreshActivation(go);
}

void World::SetActive(GameObject* go, bool active) {
    if (go->active_ == active) return;
    go->active_ = active;
    RefreshActivation(go);
}

void World::SetEnabled(Component* c, bool enabled) {
    if (c->enabled_ == enabled) return;
    c->enabled_ = enabled;
    if (c->owner_ && !c->owner_->waking_) RefreshActivation(c->owner_);
}

// Safe to call repeatedly: awoken_ and enabledCalled_ record what has been delivered, so only
// differences cause calls. An inactive object's components get no Awake until it first becomes
// active.
void World::RefreshActivation(GameObject* go) {
    if (go->waking_ || go->destroyPending()) return;
    auto& comps = go->components_;
    // Indexed, with the size read anew on each turn, because Awake or OnEnable may attach
    // components to this same object.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (c->destroyPending()) continue;
        if (go->activeInHierarchy() && !c->awoken_) {
            // Set before the call, since Awake can lead back into RefreshActivation for this
            // object and must not run twice.
            c->awoken_ = true;
            c->Awake();
        }
        // Worked out after Awake, which may have switched off the component or its object or asked
        // for destruction.
        bool should = go->activeInHierarchy() && c->enabled_ && !c->destroyPending();
        if (should && !c->enabledCalled_)
            EnableComponent(c);
        else if (!should && c->enabledCalled_)
            DisableComponent(c);
    }
    // A copy, so that callbacks that reparent or add children do not disturb the loop.
    auto children = go->transform_.children();
    for (Transform* t : children) RefreshActivation(t->gameObject());
}

void World::List(Component* c, int list) {
    c->slots_[list] = int(lists_[list].size());
    lists_[list].push_back(c);
}

void World::EnableComponent(Component* c) {
    c->enabledCalled_ = true;
    List(c, kEnabled);
    // A component that has already started goes straight back to its hook lists; Start is not
    // repeated.
    if (c->started_)
        ListStarted(c);
    else
        starting_.push_back(c);
    c->OnEnable();
}

void World::ListStarted(Component* c) {
    // Indexed by the list enumerators, so the order here must match kUpdate, kFixedUpdate,
    // kLateUpdate.
    static constexpr unsigned kHookOf[] = {kHookUpdate, kHookFixedUpdate, kHookLateUpdate};
    for (int list = kUpdate; list <= kLateUpdate; ++list)
        if (c->hooks_ & kHookOf[list]) List(c, list);
}

void World::DisableComponent(Component* c) {
    c->enabledCalled_ = false;
    // Unlisted before OnDisable, so a callback that enables the component again gets fresh entries
    // that stay.
    Unlist(c);
    // Deactivating the object (not just the component) stops its routines.
    if (!c->owner_->activeInHierarchy() || c->destroyPending()) Routines::Get().StopAll(c);
    c->OnDisable();
}

void World::Unlist(Component* c) {
    for (int list = 0; list < kLists; ++list) {
        int& slot = c->slots_[list];
        if (slot < 0) continue;
        // Erasing here would shift later entries, making their slots wrong and causing a running
        // pass to skip one.
        lists_[list][slot] = nullptr;
        slot = -1;
        hasHoles_ = true;
    }
    auto it = std::find(starting_.begin(), starting_.end(), c);
    if (it != starting_.end()) *it = nullptr;
}

void World::Compact() {
    if (!hasHoles_ || iterating_ > 0) return;
    hasHoles_ = false;
    for (int list = 0; list < kLists; ++list) {
        auto& v = lists_[list];
        std::erase(v, nullptr);
        // Closing gaps moves entries, so slots are renumbered: in [A, null, B], B goes from slot 2
        // to 1.
        for (size_t i = 0; i < v.size(); ++i) v[i]->slots_[list] = int(i);
    }
}

void World::BeginBuild(Scene* target) {
    // Builds nest; only the outermost one chooses the target, and only its EndBuild wakes the
    // objects.
    if (buildDepth_++ == 0) buildTarget_ = target;
}

void World::EndBuild() {
    if (--buildDepth_ > 0) return;
    buildTarget_ = nullptr;
    // Taken out of the member first, so a build started by a wake-up callback collects its own
    // objects separately.
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    // The tops of the new hierarchies; walking their subtrees visits objects in order.
    std::vector<GameObject*> tops;
    for (GameObject* go : pending) {
        Transform* parent = go->transform_.parent();
        bool parentIsNew = parent && std::find(pending.begin(), pending.end(),
                                               parent->gameObject()) != pending.end();
        if (!parentIsNew && objects_.count(go)) tops.push_back(go);
    }
    // Must precede clearing waking_, because Validate uses that flag to tell new objects from old
    // ones.
    for (GameObject* go : tops) Validate(go);
    // Cleared on all new objects before the first Awake, so one object's callback can activate
    // another.
    for (GameObject* go : pending) go->waking_ = false;
    for (GameObject* go : tops)
        if (objects_.count(go)) RefreshActivation(go);
}

void World::Validate(GameObject* go) {
    if (go->waking_)
        for (auto& c : go->components_)
            if (!c->destroyPending()) c->Validate();
    for (Transform* t : go->transform_.children()) Validate(t->gameObject());
}

void World::Destroy(Object* object) {
    if (!object || object->destroyPending()) return;
    object->MarkDestroyPending();
    // The shared flag outlives the object, letting the flush see that an entry died earlier, for
    // instance along with its parent.
    destroyQueue_.push_back({object, object->aliveFlag()});
}

void World::Collect(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* t : go->transform_.children()) Collect(t->gameObject(), out);
}

void World::DestroyNow(GameObject* go) {
    if (!objects_.count(go)) return;
    std::vector<GameObject*> tree;
    Collect(go, tree);
    // Marking the whole tree first stops RefreshActivation from waking or enabling parts of it
    // during the callbacks below.
    for (GameObject* g : tree) g->MarkDestroyPending();
    for (GameObject* g : tree)
        for (auto& c : g->components_)
            if (c->enabledCalled_) DisableComponent(c.get());
    // A separate pass, so every OnDisable in the tree comes before the first OnDestroy. Components
    // that never woke get no OnDestroy.
    for (GameObject* g : tree) {
        for (auto& c : g->components_) {
            Routines::Get().StopAll(c.get());
            if (c->awoken_) c->OnDestroy();
        }
    }
    go->transform_.Detach();
    // Collect lists parents before children, so going backwards frees children first.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) objects_.erase(*it);
}

void World::DestroyComponent(Component* c) {
    GameObject* go = c->owner_;
    if (c->enabledCalled_) DisableComponent(c);
    Routines::Get().StopAll(c);
    if (c->awoken_) c->OnDestroy();
    // Frees the component; c must not be used after this.
    std::erase_if(go->components_, [c](const auto& p) { return p.get() == c; });
}

void World::FlushDestroys() {
    // Indexed because OnDestroy may queue more objects, which are then destroyed in this same
    // flush.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        // Copied out of the queue, whose storage may move when a callback adds to it.
        auto [object, alive] = destroyQueue_[i];
        if (!*alive) continue;
        if (auto* go = dynamic_cast<GameObject*>(object))
            DestroyNow(go);
        else
            DestroyComponent(static_cast<Component*>(object));
    }
    destroyQueue_.clear();
    ENGINE_INVARIANT(ListFault());
}

std::string World::ListFault() const {
    static constexpr const char* kNames[] = {"update", "fixed update", "late update", "enabled"};
    for (int list = 0; list < kLists; ++list) {
        const auto& v = lists_[list];
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i] && !hasHoles_)
                return Format("{0} list: a hole at {1} nobody will compact", kNames[list], i);
            if (v[i] && v[i]->slots_[list] != int(i))
                return Format("{0} list: {1} at {2} thinks it is at {3}", kNames[list],
                              v[i]->className(), i, v[i]->slots_[list]);
        }
    }
    return {};
}

void World::SetSceneOfTree(GameObject* go, Scene* scene) {
    go->scene_ = scene;
    for (Transform* t : go->transform_.children()) SetSceneOfTree(t->gameObject(), scene);
}

void World::MoveToScene(GameObject* go, Scene* scene) {
    if (go->scene_ == scene) return;
    // Only top objects are listed in a scene's roots_; a child needs just its scene pointer
    // changed.
    if (!go->transform_.parent()) {
        std::erase(go->scene_->roots_, &go->transform_);
        scene->roots_.push_back(&go->transform_);
    }
    SetSceneOfTree(go, scene);
}

void World::RunStarts() {
    // Components enabled by a Start join the end of starting_ and start in this same call.
    for (size_t i = 0; i < starting_.size(); ++i) {
        Component* c = starting_[i];
        if (!c) continue;
        // Emptied before the callbacks, so the entry is finished with even if they disable the
        // component.
        starting_[i] = nullptr;
        c->started_ = true;
        ListStarted(c);
        // As on a phone: each component hears once, as it starts, that the app is running.
        c->OnApplicationPause(false);
        c->Start();
    }
    starting_.clear();
}

void World::RunPass(int list, void (Component::*hook)()) {
    ++iterating_;
    auto& v = lists_[list];
    // The count is fixed at the start: with 5 entries, a sixth added by a hook waits for the next
    // pass. Entries are still read live, so one nulled midway is skipped.
    for (size_t i = 0, n = v.size(); i < n; ++i)
        if (Component* c = v[i]) (c->*hook)();
    --iterating_;
    Compact();
}

void World::RunFixedUpdate() {
    RunPass(kFixedUpdate, &Component::FixedUpdate);
}
void World::RunUpdate() {
    RunPass(kUpdate, &Component::Update);
}
void World::RunLateUpdate() {
    RunPass(kLateUpdate, &Component::LateUpdate);
}

void World::Clear() {
    Routines::Get().Clear();
    std::vector<GameObject*> roots;
    for (auto& [go, owned] : objects_)
        if (!go->transform_.parent()) roots.push_back(go);
    // The map has no useful order; sorting by instance id makes the order of the callbacks
    // repeatable.
    std::sort(roots.begin(), roots.end(),
              [](auto* a, auto* b) { return a->instanceId() < b->instanceId(); });
    for (GameObject* go : roots) DestroyNow(go);
    objects_.clear();
    for (auto& list : lists_) list.clear();
    starting_.clear();
    destroyQueue_.clear();
    pendingWake_.clear();
    survivors_.reset();
    buildTarget_ = nullptr;
    buildDepth_ = 0;
    hasHoles_ = false;
}

}  // namespace engine

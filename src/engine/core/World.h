#pragma once
// Owns every object and drives the lifecycle: activation, the per-frame hooks, deferred
// destruction. Internal to the engine; game code uses GameObject, Component and SceneManager.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;
class Component;
class GameObject;
class Scene;
class Transform;

class World {
public:
    static World& Get();

    GameObject* NewObject(std::string name, Transform* parent);
    void AttachComponent(GameObject* go, std::unique_ptr<Component> c);
    void SetActive(GameObject* go, bool active);
    void SetEnabled(Component* c, bool enabled);
    // Brings every component of go and its subtree in line with its active state.
    void RefreshActivation(GameObject* go);

    void Destroy(Object* object);
    // Destroys at once; for scene unloads and the end-of-frame pass.
    void DestroyNow(GameObject* go);
    void FlushDestroys();

    // While a build runs, new objects wait; at its end they wake in hierarchy order.
    void BeginBuild(Scene* target);
    void EndBuild();
    Scene* buildTarget() const { return buildTarget_; }

    std::vector<Transform*>& RootsOf(Scene* scene);
    void MoveToScene(GameObject* go, Scene* scene);
    Scene* survivorScene();

    // Per-frame hooks over the started components; components enabled during a pass wait for
    // the next one.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    template <typename F>
    void ForEachEnabled(F&& fn);

    // The first fault in the per-frame lists ("" when sound): every listed component knows its
    // place, and an unlisted one leaves a hole that is marked for compaction.
    std::string ListFault() const;

    void Clear();
    size_t objectCount() const { return objects_.size(); }
    size_t enabledCount() const { return lists_[kEnabled].size(); }

private:
    friend struct WorldProbe;  // tests break the lists on purpose
    void Wake(GameObject* go);
    // Calls Validate on the components of the new objects in go's subtree, in hierarchy order.
    void Validate(GameObject* go);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void Unlist(Component* c);
    void DestroyComponent(Component* c);
    void Compact();
    void RunPass(int list, void (Component::*hook)());
    void List(Component* c, int list);
    void ListStarted(Component* c);
    void Collect(GameObject* go, std::vector<GameObject*>& out);
    void SetSceneOfTree(GameObject* go, Scene* scene);

    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
    // Started components by the hooks they override, and every enabled component.
    enum { kUpdate, kFixedUpdate, kLateUpdate, kEnabled, kLists };
    std::vector<Component*> lists_[kLists];
    std::vector<Component*> starting_;  // enabled, Start pending
    struct Doomed {
        Object* object;
        std::shared_ptr<bool> alive;
    };
    std::vector<Doomed> destroyQueue_;
    std::vector<GameObject*> pendingWake_;
    int iterating_ = 0;
    std::unique_ptr<Scene> survivors_;
    Scene* buildTarget_ = nullptr;
    int buildDepth_ = 0;
    bool hasHoles_ = false;
};

template <typename F>
void World::ForEachEnabled(F&& fn) {
    ++iterating_;
    auto& enabled = lists_[kEnabled];
    for (size_t i = 0, n = enabled.size(); i < n; ++i)
        if (Component* c = enabled[i]) fn(c);
    --iterating_;
    Compact();
}

}  // namespace engine

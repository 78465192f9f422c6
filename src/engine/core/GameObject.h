#pragma once
// A named object in a scene: an active flag, a transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Component.h"
#include "Object.h"
#include "Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // A new object under parent, or a root of the scene being built (else the active scene).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The first active object with that name, in hierarchy order.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const { return scene_; }
    // The scene's name, then the names from the root down to this object: "Game/Mouth/Tooth".
    std::string HierarchyPath() const;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* c = owned.get();
        Attach(std::move(owned), HooksOf<T>());
        return c;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : transform_.children())
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c, unsigned hooks);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto* child : transform_.children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }

    std::string name_;
    bool active_ = true;
    bool waking_ = false;  // created during a build that has not ended yet
    Scene* scene_ = nullptr;
    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
};

// Every component of type T on active objects of the loaded scenes, in hierarchy order.
template <typename T>
std::vector<T*> FindObjectsOfType();

// Destroys an object (and its children) or a component at the end of the frame.
void Destroy(Object* object);
template <typename T>
void Destroy(const Ref<T>& ref) {
    if (auto* p = ref.get()) Destroy(static_cast<Object*>(p));
}
// Keeps a root object (or the root of its hierarchy) across single-scene loads.
void DontDestroyOnLoad(GameObject* object);

std::vector<Scene*> LoadedScenesForSearch();
const std::vector<Transform*>& SceneRoots(Scene* scene);

template <typename T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (Scene* scene : LoadedScenesForSearch())
        for (Transform* root : SceneRoots(scene))
            for (T* c : root->gameObject()->GetComponentsInChildren<T>()) out.push_back(c);
    return out;
}

template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine

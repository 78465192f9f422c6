/*
 * Finds objects by name and works out their active state and path by walking the transform tree,
 * while creation, activation, scene moves and destruction go through the World.
 */
#include "GameObject.h"

#include "Scene.h"
#include "SceneManager.h"
#include "World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Get().NewObject(std::move(name), parent);
}

namespace {
GameObject* FindIn(Transform* t, std::string_view name) {
    GameObject* go = t->gameObject();
    // An inactive object, or one awaiting destruction, hides its whole subtree from the search,
    // even children that are active themselves.
    if (!go->activeSelf() || go->destroyPending()) return nullptr;
    if (go->name() == name) return go;
    for (Transform* c : t->children())
        if (auto* found = FindIn(c, name)) return found;
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    for (Scene* scene : LoadedScenesForSearch())
        for (Transform* root : SceneRoots(scene))
            if (auto* found = FindIn(root, name)) return found;
    return nullptr;
}

bool GameObject::activeInHierarchy() const {
    // The walk starts at the object itself, so its own flag counts along with those of its
    // ancestors.
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject()->active_) return false;
    return true;
}

std::string GameObject::HierarchyPath() const {
    // For C under B under A in a scene Main, the path grows from C to B/C to A/B/C, and the scene
    // name makes it Main/A/B/C.
    std::string path = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent())
        path = t->gameObject()->name_ + "/" + path;
    return scene_ ? scene_->name() + "/" + path : path;
}

void GameObject::SetActive(bool active) {
    World::Get().SetActive(this, active);
}

void GameObject::Attach(std::unique_ptr<Component> c, unsigned hooks) {
    // Must precede the next call, since the move leaves c empty.
    c->hooks_ = hooks;
    World::Get().AttachComponent(this, std::move(c));
}

std::vector<Scene*> LoadedScenesForSearch() {
    return SceneManager::LoadedScenes();
}
const std::vector<Transform*>& SceneRoots(Scene* scene) {
    return scene->roots();
}

void Destroy(Object* object) {
    World::Get().Destroy(object);
}

void DontDestroyOnLoad(GameObject* object) {
    // The whole tree moves, so calling this on a child also keeps its ancestors and siblings.
    Transform* root = object->transform()->root();
    World::Get().MoveToScene(root->gameObject(), World::Get().survivorScene());
}

}  // namespace engine

/*
 * Stores factories by name and runs them between the world's BeginBuild and EndBuild, so the new
 * tree is complete before its components wake.
 */
#include "Template.h"

#include <map>

#include "GameObject.h"
#include "World.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
// The transparent comparator lets Find look up a string_view without building a string.
std::map<std::string, Template, std::less<>>& Registry() {
    static std::map<std::string, Template, std::less<>> registry;
    return registry;
}
}  // namespace

void Templates::Register(std::string name, Template factory) {
    // Registering a name again replaces its factory.
    Registry()[std::move(name)] = std::move(factory);
}

const Template* Templates::Find(std::string_view name) {
    auto it = Registry().find(name);
    if (it != Registry().end()) return &it->second;
    Log::Warning("No template named '{0}'", name);
    return nullptr;
}

void Templates::Clear() {
    Registry().clear();
}

GameObject* Instantiate(const Template& factory, Transform* parent) {
    World::Get().BeginBuild(nullptr);
    GameObject* go = factory(parent);
    World::Get().EndBuild();
    return go;
}

// An unknown name gives null and starts no build.
GameObject* Instantiate(std::string_view templateName, Transform* parent) {
    const Template* t = Templates::Find(templateName);
    return t ? Instantiate(*t, parent) : nullptr;
}

}  // namespace engine

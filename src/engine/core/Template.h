#pragma once
// Templates: named factories that build an object tree, and Instantiate.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

// Builds an object tree under parent (or at the root) and returns its top object.
using Template = std::function<GameObject*(Transform* parent)>;

class Templates {
public:
    static void Register(std::string name, Template factory);
    // Null, with a warning, when nothing has that name.
    static const Template* Find(std::string_view name);
    static void Clear();
};

// Components of the new tree wake (Awake, OnEnable) once the whole tree exists.
GameObject* Instantiate(const Template& factory, Transform* parent = nullptr);
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);

}  // namespace engine

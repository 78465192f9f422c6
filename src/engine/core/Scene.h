#pragma once
// A loaded scene: its name, build index and root objects in hierarchy order.
#include <string>
#include <vector>

namespace engine {

class Transform;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    // -1 for scenes outside the build order (the one that keeps survivors).
    int buildIndex() const { return buildIndex_; }
    const std::vector<Transform*>& roots() const { return roots_; }

private:
    friend class World;
    friend class SceneManager;
    std::string name_;
    int buildIndex_;
    std::vector<Transform*> roots_;
};

}  // namespace engine

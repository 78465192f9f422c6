#pragma once
// Generic helpers of the cross-promotion module.
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/util/Random.h"

namespace Quillomar::CrossPromo {

class Utilities {
public:
    // Fisher-Yates from the end.
    template <typename T>
    static void Shuffle(std::vector<T>& values) {
        for (int k = int(values.size()) - 1; k >= 1; --k)
            std::swap(values[engine::Random::Range(0, k + 1)], values[k]);
    }
    // Direct children of parent, in child order, that carry a T.
    template <typename T>
    static std::vector<T*> GetImmediateChildrenWithComponent(engine::Transform* parent) {
        std::vector<T*> out;
        for (engine::Transform* child : parent->children())
            if (T* c = child->gameObject()->GetComponent<T>()) out.push_back(c);
        return out;
    }
};

}  // namespace Quillomar::CrossPromo

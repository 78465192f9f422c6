#pragma once
// Small helpers shared by scenes and services.
#include <functional>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"

namespace Quillomar {

class Utility {
public:
    static void DestroyAllChildren(engine::Transform* parent);
    // The world rectangle the camera sees.
    static engine::Rect CameraWorldRect(const engine::Camera* camera);
    // A UI rectangle in world units: its first corner and its size times its accumulated scale.
    static engine::Rect ToWorldRect(const engine::RectTransform* screenRect);
    static engine::Transform* GetFirstInactiveChildren(engine::Transform* trParent);
    // Whether the pointer is over an interface element.
    static bool IsOverGUI();
    // Waits (game time) for the length of the animator's current state, read at the start.
    static engine::Routine WaitForAnimation(engine::Animator* animator);
    // Lets `frameCount` frames pass, then calls fn; with 0 it calls at once.
    static engine::Routine CallAfterFrames(int frameCount, std::function<void()> fn);

    // Uniform shuffle in place: element i swaps with one drawn from [i, size - 1].
    template <typename T>
    static std::vector<T>& Shuffle(std::vector<T>& values) {
        for (int i = 0; i + 1 < int(values.size()); ++i)
            std::swap(values[i], values[engine::Random::Range(i, int(values.size()))]);
        return values;
    }
};

}  // namespace Quillomar

#pragma once
// The patient's mouth: its teeth, its candies and the rinse water. Setting it up gives every
// tooth a random state, so each treatment differs.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/util/Math.h"
#include "framework/foundation/Singleton.h"

namespace game {

class Diente;
class Gominola;

class Boca
    : public Quillomar::Singleton<Boca, Quillomar::SingletonPolicy::FirstWinsDestroyDuplicates> {
public:
    // Scene data.
    engine::Ref<engine::GameObject> tf_dientes;  // parent of all teeth (its transform)
    engine::Ref<engine::GameObject> _Agua;       // the rinse water image
    std::vector<engine::Ref<Diente>> _Dientes;   // in scene order
    std::vector<engine::Ref<Gominola>> _Gominolas;
    void Validate() const override;

    // Water level in [0, 1].
    float _waterAmount = 0;

    // Raised on every change request of the water level, changed or not.
    static inline engine::Event<> OnWaterFilled;

    const std::vector<engine::Ref<Diente>>& Dientes() const { return _Dientes; }
    void SetDientes(std::vector<engine::Ref<Diente>> dientes) { _Dientes = std::move(dientes); }
    const std::vector<engine::Ref<Gominola>>& Gominolas() const { return _Gominolas; }
    void SetGominolas(std::vector<engine::Ref<Gominola>> gominolas) {
        _Gominolas = std::move(gominolas);
    }

    // Records the water's rest position, empties the mouth and draws every tooth's state.
    void Init();
    // Adds fillValue to the level (clamped to [0, 1]) and moves the water: at once when direct,
    // else over 1 s. Level 1 is the water's scene position, level 0 one unit below it.
    void FillWater(float fillValue, bool direct);

protected:
    void Start() override;

private:
    engine::Vector2 _AguaStartPosition;
};

}  // namespace game

#pragma once
// Binds a button to a scene change through the scene loader.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Quillomar {

class ButtonLoadScene : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::Button> button;
    bool showInterstitial = false;
    int selectLoadingScreen = -1;
    std::string sceneName;
    void Validate() const override;

    void LoadScene();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quillomar

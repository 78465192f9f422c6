#pragma once
// A strip of the catalogue's bar games in the app's own screens, as many as fit its length, in
// bar-position order. It shows a loading indicator until the catalogue is ready.
#include <vector>

#include "CrossPromoBarGameBox.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Quillomar::CrossPromo {

enum class Orientation { HORIZONTAL = 0, VERTICAL = 1 };

class CrossPromoBar : public engine::Component {
public:
    // Scene data.
    BannerGameClickAction m_redirectTo = BannerGameClickAction::STORE;
    Orientation m_orientation = Orientation::HORIZONTAL;
    float m_gameBoxSizeRatio = 0.75f;
    float m_gameBoxSpaceRatio = 0.01f;
    engine::Ref<engine::GameObject> m_gridGO;
    engine::Ref<engine::GameObject> m_loadingGO;

    float m_totalHeight = 0, m_totalWidth = 0, m_gameBoxSize = 0, m_gameBoxSpacing = 0;
    int m_maxGameBoxAmount = 0;
    bool m_maxGameBoxAmountComputed = false;
    bool m_attentionAlreadyDrawn = false;
    std::vector<engine::Ref<CrossPromoBarGameBox>> m_gameBoxList;

    void Initialize();
    void SetItemsTransforms(bool orientationChanged);
    void SetLoadingSpriteSize();
    void SetGridSizes();
    void ComputeMaxGameBoxAmount();
    void InitAssetHandler();
    void DrawAttention();

    // The most tiles of `size` with `spacing` between them that fit strictly inside `length`.
    static int TilesThatFit(float length, float size, float spacing);

    void Validate() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine WaitForRawDataAndRequestItems();
    engine::Routine CR_ShowItems();
};

}  // namespace Quillomar::CrossPromo

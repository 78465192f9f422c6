#pragma once
// The store scene's controller: a header (home button, logo, the localized "More Games"), and a
// scrolling body with the featured game's banner on top and every other game in rows of three.
// The home button goes back to the scene that opened the store.
#include <vector>

#include "Utilities.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Math.h"

namespace Quillomar::CrossPromo {

class CrossPromoStoreManager : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> m_gridGO;
    float m_headerSize = 0.1f;
    float m_gridMargin = 0.025f;
    engine::Ref<engine::RectTransform> m_SafeAreaRT, m_homeButtonRT, m_headerRT, m_logoRT, m_bodyRT,
        m_scrollAreaRT;
    engine::Ref<engine::Text> m_moreGamesText;

    std::vector<engine::Ref<engine::GameObject>> m_gameBoxList;
    float m_totalWidth = 0;
    engine::Vector2 m_cellSize, m_featuredSize;
    float m_gameBoxSpacing = 0;
    LanguageCode m_language = LanguageCode::EN;

    LanguageCode Language() const { return m_language; }
    void SetCanvas();
    void SetGridSizes();
    void SetCanvasAndGridSizes();
    void UpdateCanvasAndGridSizes(float duringSeconds);
    void SetMoreGamesText();
    void InitAssetHandler();
    void ClickBackButton();
    // The one step that leaves the app: the publisher's page through the address opener.
    void ClickMoreGames();

    // The horizontal margin of the scroll area as a share of the width `w`, keeping the content
    // at most `widest` wide.
    static float HorizontalMargin(float w, float gridMargin, bool orientationChanged,
                                  float widest = 1000);

    void Validate() const override;

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Routine WaitForRawDataAndRequestItems();
    engine::Routine CR_CreateGrid();
    engine::Routine CR_UpdateCanvasAndGridSizes(float duringSeconds);
    void LoadFeaturedCoroutine();
    engine::RectTransform* NewRow();
    engine::Vector2 laidOutScreen_;
    std::vector<engine::Ref<engine::RectTransform>> rows_;
};

}  // namespace Quillomar::CrossPromo

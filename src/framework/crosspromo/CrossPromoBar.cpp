/*
 * Fills a strip with game tiles once the catalogue is ready. Enabling the bar sizes the grid,
 * works out how many tiles fit and shows the loading indicator, then waits on
 * CrossPromoInfoLoader. InitAssetHandler creates the tiles, and a routine reveals them at the end
 * of the frame and picks one to stand out. Disabling undoes this, except that the computed tile
 * limit is kept.
 */
#include "CrossPromoBar.h"

#include <algorithm>
#include <cmath>

#include "CrossPromoInfoLoader.h"
#include "engine/core/Template.h"
#include "engine/util/Random.h"

namespace Quillomar::CrossPromo {

void CrossPromoBar::Validate() const {
    Require(m_gridGO, "m_gridGO");
    Require(m_loadingGO, "m_loadingGO");
}

void CrossPromoBar::OnEnable() {
    Initialize();
}

void CrossPromoBar::Initialize() {
    // Sizes come before the wait, because InitAssetHandler may run as soon as the routine starts
    // and needs m_maxGameBoxAmount.
    SetItemsTransforms(false);
    if (m_loadingGO) m_loadingGO->SetActive(true);
    StartRoutine(WaitForRawDataAndRequestItems());
}

void CrossPromoBar::OnDisable() {
    // The bar may be disabled before the catalogue arrives; a handler left behind would create
    // tiles for a disabled bar.
    CrossPromoInfoLoader::OnRawDataRetrieved.Remove(this, &CrossPromoBar::InitAssetHandler);
    for (auto& box : m_gameBoxList)
        if (box) engine::Destroy(box->gameObject());
    // InitAssetHandler creates tiles only while the list is shorter than the limit, so a list left
    // full would block the next enabling.
    m_gameBoxList.clear();
    m_attentionAlreadyDrawn = false;
}

void CrossPromoBar::SetItemsTransforms(bool) {
    SetLoadingSpriteSize();
    SetGridSizes();
}

void CrossPromoBar::SetLoadingSpriteSize() {
    auto* loading = m_loadingGO ? engine::RectTransform::Of(m_loadingGO.get()) : nullptr;
    if (!loading) return;
    if (m_orientation == Orientation::HORIZONTAL)
        loading->SetAnchors({0, 0.25f}, {1, 0.75f});
    else
        loading->SetAnchors({0.25f, 0}, {0.75f, 1});
    // With a zero size delta the rectangle matches its anchors: the full length of the bar and the
    // middle half of its thickness.
    loading->SetSizeDelta({0, 0});
    loading->SetAnchoredPosition({0, 0});
}

void CrossPromoBar::SetGridSizes() {
    auto* bar = engine::RectTransform::Of(gameObject());
    auto* gridRect = m_gridGO ? engine::RectTransform::Of(m_gridGO.get()) : nullptr;
    auto* grid = m_gridGO ? m_gridGO->GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (!bar || !gridRect || !grid) return;
    m_totalWidth = bar->rect().width;
    m_totalHeight = bar->rect().height;
    bool horizontal = m_orientation == Orientation::HORIZONTAL;
    // Tile size follows the bar's thickness, while spacing follows the grid's length. A horizontal
    // bar 100 high with a grid 800 wide gets tiles of 75 and gaps of 8 at the default ratios.
    float thickness = horizontal ? m_totalHeight : m_totalWidth;
    float length = horizontal ? gridRect->rect().width : gridRect->rect().height;
    m_gameBoxSize = thickness * m_gameBoxSizeRatio;
    m_gameBoxSpacing = length * m_gameBoxSpaceRatio;
    grid->SetStartAxis(horizontal ? engine::GridLayoutGroup::Axis::Horizontal
                                  : engine::GridLayoutGroup::Axis::Vertical);
    grid->SetConstraint(horizontal ? engine::GridLayoutGroup::Constraint::FixedRowCount
                                   : engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(1);
    grid->SetCellSize({m_gameBoxSize, m_gameBoxSize});
    grid->SetSpacing({m_gameBoxSpacing, m_gameBoxSpacing});
    ComputeMaxGameBoxAmount();
}

// The estimate comes from a float division, so the two loops correct it by testing the real
// widths. For length 100, size 30 and spacing 5 the result is 2: three tiles would take exactly
// 100, which is not strictly inside.
int CrossPromoBar::TilesThatFit(float length, float size, float spacing) {
    if (size + spacing <= 0) return 0;
    // The smallest n with (n + 1) S + n P >= L.
    int n = std::max(0, int(std::ceil((length - size) / (size + spacing))));
    while (n > 0 && float(n) * size + float(n - 1) * spacing >= length) --n;
    while (float(n + 1) * size + float(n) * spacing < length) ++n;
    return n;
}

void CrossPromoBar::ComputeMaxGameBoxAmount() {
    // Computed once; InitAssetHandler may later lower the value to the number of bar games.
    if (m_maxGameBoxAmountComputed) return;
    auto* gridRect = m_gridGO ? engine::RectTransform::Of(m_gridGO.get()) : nullptr;
    if (!gridRect) return;
    float length =
        m_orientation == Orientation::HORIZONTAL ? gridRect->rect().width : gridRect->rect().height;
    if (length <= 0) return;  // not laid out yet: computed on the next enabling
    m_maxGameBoxAmount = TilesThatFit(length, m_gameBoxSize, m_gameBoxSpacing);
    m_maxGameBoxAmountComputed = true;
}

engine::Routine CrossPromoBar::WaitForRawDataAndRequestItems() {
    co_await CrossPromoInfoLoader::WhenReady(this, &CrossPromoBar::InitAssetHandler);
}

void CrossPromoBar::InitAssetHandler() {
    // Removed first, so that a later catalogue event cannot run this again; when WhenReady called
    // it directly, it was not added by that call.
    CrossPromoInfoLoader::OnRawDataRetrieved.Remove(this, &CrossPromoBar::InitAssetHandler);
    auto* loader = CrossPromoInfoLoader::Instance();
    if (!loader) return;
    m_maxGameBoxAmount = std::min(m_maxGameBoxAmount, loader->BarGamesAmount());
    for (int i = 0; int(m_gameBoxList.size()) < m_maxGameBoxAmount; ++i) {
        engine::GameObject* go =
            engine::Instantiate(Utilities::_crossPromoBarGameBoxName, m_gridGO->transform());
        auto* box = go ? go->GetComponent<CrossPromoBarGameBox>() : nullptr;
        // Without this break a failed instantiation would loop forever, since the list would not
        // grow.
        if (!box) break;
        m_gameBoxList.push_back(box->Initialize(i, m_redirectTo));
    }
    StartRoutine(CR_ShowItems());
}

engine::Routine CrossPromoBar::CR_ShowItems() {
    co_await engine::EndOfFrame();
    if (m_loadingGO) m_loadingGO->SetActive(false);
    for (auto& box : m_gameBoxList)
        if (box) box->Show();
    DrawAttention();
}

// Picks among tiles that still have an icon, so one whose image has already failed is passed over.
// The flag is set even when there is no candidate.
void CrossPromoBar::DrawAttention() {
    if (m_attentionAlreadyDrawn) return;
    std::vector<CrossPromoBarGameBox*> candidates;
    for (auto& box : m_gameBoxList)
        if (box && box->HasIcon()) candidates.push_back(box.get());
    if (!candidates.empty())
        candidates[size_t(engine::Random::Range(0, int(candidates.size())))]->DrowAttention();
    m_attentionAlreadyDrawn = true;
}

}  // namespace Quillomar::CrossPromo

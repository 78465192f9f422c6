/*
 * Lays out the store screen and fills it once the catalogue is there. Start sizes the canvas and
 * grid first, because the rows and banner made later copy the stored sizes, then waits for the
 * data; InitAssetHandler answers it and CR_CreateGrid builds the items. LateUpdate repeats the
 * layout when the screen size differs from the last one laid out, and SetGridSizes then also
 * resizes what was already built. The banner, when there is one, has to be the front entry of
 * m_gameBoxList, since later steps look for it there.
 */
#include "CrossPromoStoreManager.h"

#include <algorithm>

#include "CrossPromoInfoLoader.h"
#include "CrossPromoStoreFeatured.h"
#include "CrossPromoStoreGameBox.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/events/EventManager.h"
#include "framework/parental/AgeVerification.h"
#include "framework/scenes/SceneNames.h"

namespace Quillomar::CrossPromo {

using engine::RectTransform;
using engine::Vector2;

namespace {
constexpr float kWidestContent = 1000;
}

void CrossPromoStoreManager::Validate() const {
    Require(m_gridGO, "m_gridGO");
    Require(m_SafeAreaRT, "m_SafeAreaRT");
    Require(m_homeButtonRT, "m_homeButtonRT");
    Require(m_headerRT, "m_headerRT");
    Require(m_logoRT, "m_logoRT");
    Require(m_bodyRT, "m_bodyRT");
    Require(m_scrollAreaRT, "m_scrollAreaRT");
    Require(m_moreGamesText, "m_moreGamesText");
}

void CrossPromoStoreManager::Start() {
    m_language = Utilities::CaptionLanguage();
    SetCanvasAndGridSizes();
    auto* loader = CrossPromoInfoLoader::Instance();
    // After a turn the rectangles may take some frames to settle, so the layout is repeated for
    // five seconds instead of being trusted once.
    if (loader && loader->OrientationChanged()) UpdateCanvasAndGridSizes(5);
    SetMoreGamesText();
    StartRoutine(WaitForRawDataAndRequestItems());
}

void CrossPromoStoreManager::OnDisable() {
    // Data that arrives after the store is disabled must not start building a grid in it.
    CrossPromoInfoLoader::OnRawDataRetrieved.Remove(this,
                                                    &CrossPromoStoreManager::InitAssetHandler);
}

// The back key goes home, as the home button does.
void CrossPromoStoreManager::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) ClickBackButton();
}

// A window changes shape whenever its user likes: the layout follows.
void CrossPromoStoreManager::LateUpdate() {
    Vector2 screen{float(engine::Screen::width()), float(engine::Screen::height())};
    if (screen != laidOutScreen_) SetCanvasAndGridSizes();
}

// Returns the plain grid margin while the content fits, else the margin that centres content of
// the widest size. With w = 2000, margin 0.025 and widest 1000, 1900 is too wide, so the result is
// 1000 * 0.5 / 2000 = 0.25. With w = 800, 760 fits and 0.025 stays. A turned screen takes the
// centring branch regardless, where a width below the widest gives a negative share that is raised
// to 0.
float CrossPromoStoreManager::HorizontalMargin(float w, float gridMargin, bool orientationChanged,
                                               float widest) {
    if (w <= 0) return gridMargin;
    if (w * (1 - 2 * gridMargin) > widest || orientationChanged)
        return std::max((w - widest) * 0.5f / w, 0.f);
    return gridMargin;
}

// Places header, logo, body and scroll area in that order. The body's anchors have to be set
// before its height is read, as both the content width in landscape and the vertical margin come
// from that height.
void CrossPromoStoreManager::SetCanvas() {
    if (!m_SafeAreaRT || !m_headerRT || !m_bodyRT || !m_scrollAreaRT) return;
    float w = m_SafeAreaRT->rect().width;
    m_headerRT->SetAnchors({0, 1 - m_headerSize}, {1, 1});
    m_headerRT->SetSizeDelta({0, 0});
    if (m_logoRT && m_homeButtonRT) {
        // The home button's width and offset are taken off both sides, so the centred logo cannot
        // run under it: 1000 wide with a button of 100 at offset 20 leaves 1000 - 2 * 120 = 760.
        float logoWidth =
            w - 2 * (m_homeButtonRT->rect().width + m_homeButtonRT->anchoredPosition().x);
        m_logoRT->SetAnchors({0.5f, 0}, {0.5f, 1});
        m_logoRT->SetSizeDelta({std::max(logoWidth, 0.f), 0});
        m_logoRT->SetAnchoredPosition({0, 0});
    }
    m_bodyRT->SetAnchors({0, 0}, {1, 1 - m_headerSize});
    m_bodyRT->SetSizeDelta({0, 0});
    auto* loader = CrossPromoInfoLoader::Instance();
    bool turned = loader && loader->OrientationChanged();
    float bodyHeight = m_bodyRT->rect().height;
    // A window cannot turn to portrait: a landscape one keeps the content as narrow as the body
    // is high, so the banner and the first row show together.
    bool landscape = w > m_SafeAreaRT->rect().height;
    // A landscape body 900 high limits the content to 0.85 * 900 = 765; from about 1177 high the
    // fixed 1000 is the smaller limit.
    float widest = landscape ? std::min(kWidestContent, 0.85f * bodyHeight) : kWidestContent;
    float m = HorizontalMargin(w, m_gridMargin, turned, widest);
    // Anchors are shares of the body's height, so the margin is converted to keep the same length
    // as the unadjusted side margin: w = 1000 at 0.025 is 25 units, which is 0.0125 of a body 2000
    // high.
    float v = bodyHeight > 0 ? w * m_gridMargin / bodyHeight : 0;
    m_scrollAreaRT->SetAnchors({m, v}, {1 - m, 1 - v});
    m_scrollAreaRT->SetSizeDelta({0, 0});
    m_scrollAreaRT->SetAnchoredPosition({0, 0});
}

// Derives the item sizes from the grid's current width, so SetCanvas must have run before. A width
// of 1000 gives a spacing of 50, cells of (1000 - 4 * 50) / 3, about 267 wide and 347 high, and a
// banner 2 * 50 + 3 * 267 = 900 wide, which lines up with the three cells and the two gaps between
// them.
void CrossPromoStoreManager::SetGridSizes() {
    auto* grid = m_gridGO ? RectTransform::Of(m_gridGO.get()) : nullptr;
    auto* layout = m_gridGO ? m_gridGO->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
    if (!grid) return;
    float g = grid->rect().width;
    m_totalWidth = g;
    m_gameBoxSpacing = 0.05f * g;
    float s = m_gameBoxSpacing;
    float c = (g - 4 * s) / 3;
    m_cellSize = {c, 1.3f * c};
    float f = 2 * s + 3 * c;
    m_featuredSize = {f, f * Utilities::_featuredImageAspectRatio * 1.2f};
    if (layout) {
        layout->SetPadding({int(s), int(s), int(s), 400});
        layout->SetSpacing(s);
    }
    // Items made before a new layout take the new sizes.
    for (auto& row : rows_) {
        if (!row) continue;
        row->SetSizeDelta({g, m_cellSize.y});
        if (auto* cells = row->GetComponent<engine::GridLayoutGroup>()) {
            cells->SetCellSize(m_cellSize);
            cells->SetSpacing({s, s});
        }
    }
    // The front entry is the banner only when one was made; otherwise it is an ordinary tile or
    // the list is empty, and there is no banner to resize.
    auto* featured = m_gameBoxList.empty() || !m_gameBoxList.front()
                         ? nullptr
                         : m_gameBoxList.front()->GetComponent<CrossPromoStoreFeatured>();
    if (featured) RectTransform::Of(featured->gameObject())->SetSizeDelta(m_featuredSize);
}

void CrossPromoStoreManager::SetCanvasAndGridSizes() {
    // Recorded before the layout so that LateUpdate finds the sizes equal and does not lay out
    // again on the next frame.
    laidOutScreen_ = {float(engine::Screen::width()), float(engine::Screen::height())};
    SetCanvas();
    SetGridSizes();
}

void CrossPromoStoreManager::UpdateCanvasAndGridSizes(float duringSeconds) {
    StartRoutine(CR_UpdateCanvasAndGridSizes(duringSeconds));
}

engine::Routine CrossPromoStoreManager::CR_UpdateCanvasAndGridSizes(float duringSeconds) {
    double end = engine::Time::realtimeAsDouble() + duringSeconds;
    while (engine::Time::realtimeAsDouble() < end) {
        // Waiting for the end of the frame lets the engine update its rectangles before they are
        // measured again.
        co_await engine::EndOfFrame();
        SetCanvasAndGridSizes();
    }
}

void CrossPromoStoreManager::SetMoreGamesText() {
    if (m_moreGamesText) m_moreGamesText->SetText(Utilities::MoreGamesCaption(m_language));
}

engine::Routine CrossPromoStoreManager::WaitForRawDataAndRequestItems() {
    co_await CrossPromoInfoLoader::WhenReady(this, &CrossPromoStoreManager::InitAssetHandler);
}

void CrossPromoStoreManager::InitAssetHandler() {
    // Unsubscribing first keeps a later announcement of the data from appending a second set of
    // items.
    CrossPromoInfoLoader::OnRawDataRetrieved.Remove(this,
                                                    &CrossPromoStoreManager::InitAssetHandler);
    StartRoutine(CR_CreateGrid());
}

// Adds an empty row of three columns under the grid object, which must exist. The row is also kept
// in rows_, through which SetGridSizes reaches it when the layout changes.
RectTransform* CrossPromoStoreManager::NewRow() {
    auto* go = engine::GameObject::Create("Row", m_gridGO->transform());
    auto* row = go->AddComponent<RectTransform>();
    row->SetAnchors({0.5f, 1}, {0.5f, 1});
    row->SetPivot({0.5f, 1});
    row->SetSizeDelta({m_totalWidth, m_cellSize.y});
    auto* cells = go->AddComponent<engine::GridLayoutGroup>();
    cells->SetStartCorner(engine::GridLayoutGroup::Corner::UpperLeft);
    cells->SetStartAxis(engine::GridLayoutGroup::Axis::Horizontal);
    cells->SetChildAlignment(engine::TextAnchor::UpperCenter);
    cells->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    cells->SetConstraintCount(3);
    cells->SetCellSize(m_cellSize);
    cells->SetSpacing({m_gameBoxSpacing, m_gameBoxSpacing});
    rows_.push_back(row);
    return row;
}

engine::Routine CrossPromoStoreManager::CR_CreateGrid() {
    while (!CrossPromoInfoLoader::Instance()) co_await engine::NextFrame();
    auto* loader = CrossPromoInfoLoader::Instance();
    bool featured = loader->FeaturedGamesIndexes().has_value();
    if (featured) {
        engine::GameObject* banner =
            engine::Instantiate(Utilities::_crossPromoStoreFeaturedName, m_gridGO->transform());
        if (banner) {
            RectTransform::Of(banner)->SetSizeDelta(m_featuredSize);
            // Pushed before the tiles, which makes it the front entry that SetGridSizes and
            // LoadFeaturedCoroutine expect.
            m_gameBoxList.push_back(banner);
        }
        // A featured index chosen earlier is kept; a negative one means no choice yet and takes
        // the first candidate.
        if (loader->m_featuredIndex < 0)
            loader->m_featuredIndex = loader->FeaturedGamesIndexes()->front();
    }
    int tiles = 0;
    RectTransform* row = nullptr;
    for (int i = 0; i < int(loader->m_gameInfoList.size()); ++i) {
        // The featured game goes to the banner and does not count as a tile, so it leaves no gap.
        // With seven games and index 2 featured, the rows hold 0, 1, 3 and 4, 5, 6.
        if (featured && i == loader->m_featuredIndex) {
            LoadFeaturedCoroutine();
            continue;
        }
        if (tiles % 3 == 0) row = NewRow();
        engine::GameObject* go =
            engine::Instantiate(Utilities::_crossPromoStoreGameBoxName, row->transform());
        auto* box = go ? go->GetComponent<CrossPromoStoreGameBox>() : nullptr;
        if (!box) continue;
        box->Initialize(i, m_language);
        m_gameBoxList.push_back(go);
        ++tiles;
    }
}

void CrossPromoStoreManager::LoadFeaturedCoroutine() {
    auto* loader = CrossPromoInfoLoader::Instance();
    int k = loader ? loader->m_featuredIndex : -1;
    CrossPromoGameInfo* game = loader ? loader->Game(k) : nullptr;
    if (!game || m_gameBoxList.empty() || !m_gameBoxList.front()) return;
    // The banner's address is worked out once per game and reused on later visits, until a
    // language change calls for a new one. The change flag is used up here.
    if (loader->m_languageJustChanged || !game->m_isFeaturedReady) {
        loader->m_languageJustChanged = false;
        game->m_featuredSpriteURL = loader->GetFeaturedURL(k, m_language);
        game->m_isFeaturedReady = true;
    }
    if (auto* banner = m_gameBoxList.front()->GetComponent<CrossPromoStoreFeatured>())
        banner->Initialize(k, m_language);
}

void CrossPromoStoreManager::ClickBackButton() {
    std::string back = engine::Prefs::GetString(Utilities::_PP_backSceneKey);
    // A scene name that is missing or has no place in the build cannot be loaded, so the character
    // selection takes over.
    if (back.empty() || engine::SceneManager::BuildIndexOf(back) < 0)
        back = SceneNames::CharacterSelection;
    engine::SceneManager::LoadScene(back);
}

void CrossPromoStoreManager::ClickMoreGames() {
    auto* loader = CrossPromoInfoLoader::Instance();
    bool fromBar = loader && loader->storeThrough() == StoreThrough::BannerGame;
    std::string from = fromBar ? loader->ClickedBannerGame() : "StoreButton";
    // The tap is reported even when there is no store address to open.
    if (auto* events = EventManager::Instance()) events->Send("MoreGamesClick", "From", from);
    if (loader && !loader->GetStoreURL().empty())
        AgeVerification::OpenOutsideLink(loader->GetStoreURL());
}

}  // namespace Quillomar::CrossPromo

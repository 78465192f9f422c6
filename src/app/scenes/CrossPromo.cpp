/*
 * Builds the cross-promotion interface: a corner button added to a given canvas, a store scene,
 * and four templates registered by name. Each builder lays out its UI objects and passes the parts
 * to a framework component through public fields. The store scene starts with an empty scrolling
 * grid, which goes to the store manager along with the header and body. The header buttons get
 * their click handlers here; the buttons of the game boxes and the corner are handed to their
 * components instead.
 */
#include "CrossPromo.h"

#include "Common.h"
#include "Ui.h"
#include "app/Services.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/crosspromo/AdaptingEventSystemDragThreshold.h"
#include "framework/crosspromo/CrossPromoBarGameBox.h"
#include "framework/crosspromo/CrossPromoInfoLoader.h"
#include "framework/crosspromo/CrossPromoStoreButton.h"
#include "framework/crosspromo/CrossPromoStoreFeatured.h"
#include "framework/crosspromo/CrossPromoStoreGameBox.h"
#include "framework/crosspromo/CrossPromoStoreManager.h"
#include "framework/crosspromo/LocalRotateUI.h"
#include "framework/crosspromo/SafeAreaResizer.h"

namespace app::scenes {

using namespace engine;
using namespace Quillomar::CrossPromo;

namespace {

const Color kInk = Color::Hex(0x3a2a4a);
// The menu's corner: a small store button where the settings gear is on the other side, the
// size of the parents' lock button, and the lock on it.
constexpr engine::Vector2 kStoreButtonSize = ui::kCornerButtonSize * 0.8f;
constexpr engine::Vector2 kLockBadgeSize{44, 44};
// The store's header, as a share of the screen's height, and its buttons.
constexpr float kHeaderShare = 0.16f;
constexpr Vector2 kHeaderButton{100, 100};
constexpr float kHeaderInset = 16;

GameObject* BuildLoader(Transform* parent) {
    auto* go = GameObject::Create(Utilities::_crossPromoInfoLoaderName, parent);
    go->AddComponent<CrossPromoInfoLoader>();
    return go;
}

// Returns the stretched box, not the 64-unit picture inside it. Only the picture carries the
// rotation, so a caller can switch the whole box on or off while the box itself stays still.
RectTransform* Spinner(const std::string& name, Transform* parent) {
    auto* box = ui::Fill(name, parent);
    auto* spinner = ui::Box("Spinner", box->transform(), {0.5f, 0.5f}, {}, {64, 64});
    ui::Picture(spinner, "crosspromo/spinner");
    spinner->gameObject()->AddComponent<LocalRotateUI>();
    return box;
}

GameObject* BuildBarGameBox(Transform* parent) {
    auto* rect =
        ui::Box(Utilities::_crossPromoBarGameBoxName, parent, {0.5f, 0.5f}, {}, {100, 100});
    Canvas* canvas = rect->gameObject()->AddComponent<Canvas>();
    rect->gameObject()->AddComponent<GraphicRaycaster>();
    auto* group = rect->gameObject()->AddComponent<CanvasGroup>();
    auto* frame = ui::Picture(ui::Fill("Frame", rect->transform()), "crosspromo/tile");
    frame->preserveAspect = false;
    auto* iconBox = ui::Fill("Icon", rect->transform());
    // Margins of 8% leave 84% of each side, so 84 units on the 100-unit box. The zero size delta
    // below adds nothing to that span, so the icon keeps its share when the box is resized.
    iconBox->SetAnchors({0.08f, 0.08f}, {0.92f, 0.92f});
    iconBox->SetSizeDelta({0, 0});
    auto* icon = iconBox->gameObject()->AddComponent<Image>();
    icon->SetSprite(Utilities::GetDefaultIcon());
    icon->preserveAspect = true;
    auto* button = ui::Clickable(rect->gameObject());
    button->targetGraphic = frame;
    auto* box = rect->gameObject()->AddComponent<CrossPromoBarGameBox>();
    box->m_canvas = canvas;
    box->m_gameIcon = icon;
    box->m_group = group;
    box->m_button = button;
    return rect->gameObject();
}

// A tile or banner: the game's colour behind its picture, the title in the strip below, and a
// cover on top until the picture is in (a waiting card, or the default banner).
template <typename Item>
GameObject* BuildStoreItem(const char* name, Transform* parent, Vector2 pictureMin, float titleTop,
                           float titleSize, const std::string& coverSprite) {
    auto* rect = ui::Box(name, parent, {0.5f, 1}, {}, {300, 390});
    auto* background = ui::Picture(ui::Fill("Background", rect->transform()), "crosspromo/tile");
    background->preserveAspect = false;
    auto* pictureBox = ui::Fill("Picture", rect->transform());
    // The left margin is mirrored on the right: with pictureMin.x at 0.06 the picture runs from
    // 0.06 to 0.94, or 264 of the 300 units. Its top stays at 0.96 for both kinds of item.
    pictureBox->SetAnchors(pictureMin, {1 - pictureMin.x, 0.96f});
    pictureBox->SetSizeDelta({0, 0});
    auto* picture = pictureBox->gameObject()->AddComponent<Image>();
    picture->preserveAspect = true;
    auto* titleBox = ui::Fill("Title", rect->transform());
    titleBox->SetAnchors({0, 0}, {1, titleTop});
    titleBox->SetSizeDelta({0, 0});
    auto* title = ui::Label(titleBox, "", titleSize, Color::white());
    // Created after the picture and the title because later siblings draw on top; made earlier, it
    // would not hide them.
    auto* cover = ui::Picture(ui::Fill("Cover", rect->transform()), coverSprite);
    cover->preserveAspect = false;
    auto* button = ui::Clickable(rect->gameObject());
    button->targetGraphic = picture;
    // Item can be any component with the five fields set below; a type lacking one of them fails
    // to compile.
    auto* item = rect->gameObject()->AddComponent<Item>();
    item->m_gameIcon = picture;
    item->m_background = background;
    item->m_gameNameText = title;
    item->m_fadeImg = cover;
    item->m_button = button;
    return rect->gameObject();
}

// The title strip ends at 23% and the picture starts at 26%, which leaves a gap of about 12 units
// on the 390-unit height.
GameObject* BuildStoreGameBox(Transform* parent) {
    return BuildStoreItem<CrossPromoStoreGameBox>(Utilities::_crossPromoStoreGameBoxName, parent,
                                                  {0.06f, 0.26f}, 0.23f, 22,
                                                  "crosspromo/tile_cover");
}

GameObject* BuildStoreFeatured(Transform* parent) {
    return BuildStoreItem<CrossPromoStoreFeatured>(
        Utilities::_crossPromoStoreFeaturedName, parent, {0.03f, 0.22f}, 0.2f, 32,
        std::string("crosspromo/") + Utilities::_DefaultFeaturedName);
}

// `side` is 0 for the left end of the header and 1 for the right, and serves as both anchor and
// pivot. Any value but 0 gets the inset to the left. The button comes back through `button`, its
// rectangle as the result.
RectTransform* HeaderButton(const std::string& name, Transform* header, float side,
                            const std::string& sprite, Button*& button) {
    button = ui::PictureButton(name, header, {side, 0.5f}, {}, kHeaderButton, sprite);
    auto* rect = RectTransform::Of(button->gameObject());
    // The pivot has to sit on the same edge as the anchor for the inset to be a margin. With a
    // centred pivot, an inset of 16 would push half of the 100-unit width past the edge, 34 units
    // outside.
    rect->SetPivot({side, 0.5f});
    rect->SetAnchoredPosition({side == 0 ? kHeaderInset : -kHeaderInset, 0});
    return rect;
}

}  // namespace

// The names come from the same constants the builders give their objects, so a template and what
// it creates share one name. Register them before anything asks for one.
void RegisterCrossPromoTemplates() {
    Templates::Register(Utilities::_crossPromoInfoLoaderName, BuildLoader);
    Templates::Register(Utilities::_crossPromoBarGameBoxName, BuildBarGameBox);
    Templates::Register(Utilities::_crossPromoStoreGameBoxName, BuildStoreGameBox);
    Templates::Register(Utilities::_crossPromoStoreFeaturedName, BuildStoreFeatured);
}

void BuildCrossPromoStore() {
    MakeCamera(Color::Hex(0xbfe8ff));
    AddServiceInstancer();
    Canvas* canvas = ui::MakeCanvas("CrossPromoStore", 0);
    auto* root = canvas->transform();
    ui::Picture(ui::Fill("Background", root), "menu/background")->preserveAspect = false;
    // The background above hangs on the canvas root and so ignores the safe area; the header and
    // the body go under this box and follow it.
    auto* safeArea = ui::Fill("SafeArea", root);
    safeArea->gameObject()->AddComponent<SafeAreaResizer>();
    auto* storeObject = GameObject::Create("CrossPromoStore");
    storeObject->AddComponent<AdaptingEventSystemDragThreshold>();
    auto* store = storeObject->AddComponent<CrossPromoStoreManager>();
    store->m_SafeAreaRT = safeArea;
    store->m_headerSize = kHeaderShare;

    auto* header = ui::Fill("Header", safeArea->transform());
    ui::Tint(header, Color(1, 1, 1, 0.85f));
    // HeaderButton fills this pointer, so it must run before the click handler is added.
    Button* home = nullptr;
    store->m_homeButtonRT = HeaderButton("Home", header->transform(), 0, "ui/home", home);
    home->onClick.Add(store, &CrossPromoStoreManager::ClickBackButton);
    Button* moreGames = nullptr;
    HeaderButton("MoreGames", header->transform(), 1, "crosspromo/more_games", moreGames);
    moreGames->onClick.Add(store, &CrossPromoStoreManager::ClickMoreGames);
    auto* logo = ui::Fill("Logo", header->transform());
    store->m_logoRT = logo;
    auto* mark = ui::Box("Mark", logo->transform(), {0, 0.5f}, {60, 0}, {100, 100});
    ui::Picture(mark, "crosspromo/logo");
    auto* caption = ui::Fill("Caption", logo->transform());
    caption->SetAnchors({0, 0}, {1, 1});
    // Makes the caption 260 units narrower than the logo box, and the next line shifts it right by
    // 40. With a centred pivot that leaves 170 units on the left, where the mark sits, and 90 on
    // the right.
    caption->SetSizeDelta({-260, 0});
    caption->SetAnchoredPosition({40, 0});
    store->m_moreGamesText = ui::Label(caption, "More Games", 52, kInk);
    store->m_headerRT = header;

    auto* body = ui::Fill("Body", safeArea->transform());
    store->m_bodyRT = body;
    auto* scrollArea = ui::Fill("ScrollArea", body->transform());
    scrollArea->gameObject()->AddComponent<RectMask>();
    store->m_scrollAreaRT = scrollArea;
    auto* content =
        GameObject::Create("Grid", scrollArea->transform())->AddComponent<RectTransform>();
    // Stretched along the top edge with its pivot there too, so the grid takes the scroll area's
    // width and grows downwards as rows come in.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetChildAlignment(TextAnchor::UpperCenter);
    // Takes the height from the layout's preferred size. Both vertical anchors are 1 and the size
    // delta is 0, so without the fitter the grid would stay at zero height with nothing to scroll.
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    scrollArea->gameObject()->AddComponent<ScrollRect>()->content = content;
    store->m_gridGO = content->gameObject();
}

// Sits at the top left of the canvas, with the vertical inset negative because y points up. The
// children are made from back to front: clouds, logo, spinner, lock, caption.
void AddCrossPromoCorner(Transform* canvas) {
    auto* buttonRect = ui::Box("CrossPromoStoreButton", canvas, {0, 1},
                               {ui::kCornerInset, -ui::kCornerInset}, kStoreButtonSize);
    auto* clouds = ui::Picture(ui::Fill("Clouds", buttonRect->transform()), "crosspromo/clouds");
    auto* logo = ui::Fill("Logo", buttonRect->transform());
    ui::Picture(logo, "crosspromo/more_games");
    auto* loading = Spinner("Loading", buttonRect->transform());
    // The parents' lock on its corner: like the lock button, this one asks a grown-up first.
    ui::Picture(ui::Box("Lock", buttonRect->transform(), {1, 1}, {-12, -12}, kLockBadgeSize),
                "ui/parents");
    auto* captionBox = ui::Box("Caption", buttonRect->transform(), {0.5f, 0}, {0, -14}, {170, 40});
    auto* storeButton = buttonRect->gameObject()->AddComponent<CrossPromoStoreButton>();
    storeButton->m_cloudsIMG = clouds;
    storeButton->m_logoGO = logo->gameObject();
    storeButton->m_loadingGO = loading->gameObject();
    storeButton->m_moreGamesText = ui::Label(captionBox, "More Games", 22, kInk);
    auto* button = ui::Clickable(buttonRect->gameObject());
    button->targetGraphic = clouds;
    // No click handler is added here; the store button component receives the button and has to
    // act on it.
    storeButton->m_button = button;
}

}  // namespace app::scenes

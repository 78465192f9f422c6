// A debug scene that shows what the engine draws: sprites on several sorting layers, turned,
// flipped and faded; particles; texts in three scripts; the UI widgets; and a sound.
#include <cmath>
#include <utility>

#include "Scenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace app::scenes {

namespace {

using namespace engine;

// Turns its object at a steady speed, on game time.
class Spin : public Component {
public:
    float degreesPerSecond = 90;
    void Update() override {
        // Scaling by the frame's duration keeps the speed the same at any frame rate: at 90
        // degrees per second a frame of 0.02 s adds 1.8 degrees.
        transform()->SetLocalRotation(transform()->localRotation() +
                                      degreesPerSecond * Time::deltaTime());
    }
};

// Breathes the alpha of its sprite in and out, to show fading.
class Pulse : public Component {
public:
    void Update() override {
        // Pulse needs a SpriteRenderer on its own object. BuildSprites adds it to an object from
        // Place, which already has one.
        auto* renderer = GetComponent<SpriteRenderer>();
        Color c = renderer->color();
        // The cosine runs from -1 to 1, so alpha stays between 0.1 and 1 and the germ never
        // vanishes completely. One breath takes 2π / 2.5, about 2.5 seconds. Red, green and blue
        // are read back and written unchanged, so a tint set elsewhere survives.
        c.a = 0.55f + 0.45f * std::cos(Time::time() * 2.5f);
        renderer->SetColor(c);
    }
};

// Takes the bare picture name, without folder, as Place and the UI builders pass it.
std::shared_ptr<Sprite> Art(const char* name) {
    return Sprite::Load(std::string("sprites/showcase/") + name);
}

// `name` is both the new object's name and its picture's name, so several objects may share one
// name, as the stars do. The renderer is returned so that callers can chain a flip, a colour or,
// through gameObject(), another component.
SpriteRenderer* Place(const char* name, Vector2 at, const char* layer, int order,
                      float rotation = 0, float scale = 1) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetRotation(rotation);
    go->transform()->SetLocalScale({scale, scale, 1});
    auto* renderer = go->AddComponent<SpriteRenderer>(Art(name));
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
    return renderer;
}

void BuildSprites() {
    // The tooth brush lies behind the tooth (an earlier layer), the germ overlaps it (a higher
    // order on the same layer), the star covers both (a later layer).
    Place("toothbrush", {-5.6f, 1.6f}, "Background", 0, -18)->SetFlipX(true);
    Place("tooth", {-5.2f, 0.4f}, "Default", 0, -8, 1.3f);
    Place("germ", {-3.9f, -0.6f}, "Default", 1, 12)->SetColor({1, 1, 1, 0.8f});
    Place("star", {-6.6f, -1.4f}, "Foreground", 0, 20);
    // A row of stars fading out and turning.
    for (int i = 0; i < 4; ++i)
        Place("star", {-7.4f + 1.25f * float(i), -3.7f}, "Default", i, 15.0f * float(i), 0.7f)
            ->SetColor({1, 1, 1, 1 - 0.25f * float(i)});
    Place("star", {-1.6f, 3.3f}, "Foreground", 0, 0, 0.8f)->gameObject()->AddComponent<Spin>();
    Place("germ", {-1.4f, -3.4f}, "Default", 0, -10, 0.7f)->gameObject()->AddComponent<Pulse>();
}

// Sparkles is a child of Bubbles and gets no position of its own, so moving the burst moves both.
// The only Play call is on the parent emitter, and it comes last, once both emitters are set up.
void BuildParticles() {
    GameObject* burst = GameObject::Create("Bubbles");
    burst->transform()->SetPosition({-2.6f, 1.2f});
    auto* bubbles = burst->AddComponent<ParticleEmitter>();
    bubbles->sprite = Art("bubble");
    bubbles->SetSortingLayerName("Foreground");
    bubbles->looping = true;
    bubbles->duration = 1.5f;
    bubbles->burstCount = 16;
    bubbles->speed = {1.5f, 3.5f};
    bubbles->lifetime = {1.0f, 1.4f};
    bubbles->startSize = {0.25f, 0.5f};
    bubbles->gravity = {0, -2.5f};
    bubbles->endScale = 1.6f;

    GameObject* sparkle = GameObject::Create("Sparkles", burst->transform());
    auto* stars = sparkle->AddComponent<ParticleEmitter>();
    stars->sprite = Art("star");
    stars->SetSortingLayerName("Foreground");
    // Both emitters draw on the Foreground layer, so the sorting order has to decide which of them
    // lies on top.
    stars->SetSortingOrder(1);
    stars->looping = true;
    stars->duration = 1.5f;
    stars->burstCount = 6;
    stars->direction = 90;
    stars->spread = 70;
    stars->speed = {2.0f, 3.0f};
    stars->lifetime = 1.2f;
    stars->startSize = 0.5f;
    stars->endScale = 0.5f;
    stars->angularVelocity = {-180, 180};
    stars->startColor = Color::Hex(0xFFE066);
    // The second argument is the alpha: the end colour is fully transparent, so the stars fade out
    // as they change colour.
    stars->endColor = Color::Hex(0xFF7EB6, 0);
    bubbles->Play();
}

const Color kInk = Color::Hex(0x3B2C5A);

// A rectangle centred on its parent's centre, offset by `at`.
RectTransform* Box(const char* name, Transform* parent, Vector2 at, Vector2 size) {
    // Anchors and pivot are not set here, so the centring relies on what a new RectTransform
    // starts with. The sibling helper in Ui.cpp sets both itself.
    RectTransform* rect = RectTransform::Of(GameObject::Create(name, parent));
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// The text also becomes the object's name. `size` is only the box that the text is aligned and
// wrapped in; the height of the letters comes from `fontSize`.
Text* Label(Transform* parent, const char* text, Vector2 at, Vector2 size, float fontSize,
            Color color = kInk, TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto* label = Box(text, parent, at, size)->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    return label;
}

// `sprite` may be null: the progress bar's two parts pass nullptr and show only their colour.
// Proportions are kept by default, so callers that stretch the panel picture to a given box switch
// preserveAspect off afterwards.
Image* Picture(const char* name, Transform* parent, Vector2 at, Vector2 size,
               std::shared_ptr<Sprite> sprite, Color color = Color::white()) {
    auto* image = Box(name, parent, at, size)->gameObject()->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    image->preserveAspect = true;
    return image;
}

// The card covers x from 20 to 630 and y from -30 to 280 around the canvas centre, and the labels
// at x 330 lie inside it. The title, at y 322 and 76 high, reaches from 284 to 360, just above the
// card and up to the top edge of the 720-unit layout.
void BuildTexts(Transform* canvas) {
    Picture("Card", canvas, {325, 125}, {610, 310}, Art("panel"))->preserveAspect = false;
    Label(canvas, "Showcase", {0, 322}, {1200, 76}, 56, Color::white());
    Label(canvas, "Brush your teeth!", {330, 235}, {560, 56}, 40);
    Label(canvas, "¡Hola, ñandú! Cepíllate", {330, 180}, {560, 56}, 40);
    Label(canvas, "Привет, зубки!", {330, 125}, {560, 56}, 40);
    Label(canvas,
          "Wrapped text keeps to its box, line after line.\nAnd a line break starts a new one.",
          {330, 38}, {470, 84}, 22, kInk, TextAnchor::UpperLeft);
}

// Moves a progress bar back and forth, to show the fill amount.
class Fill : public Component {
public:
    void Update() override {
        // The sine runs from -1 to 1, so the amount covers exactly 0 to 1. It starts at one half
        // and repeats every 2π / 1.5, about 4.2 seconds.
        GetComponent<Image>()->SetFillAmount(0.5f + 0.5f * std::sin(Time::time() * 1.5f));
    }
};

// `sound` is borrowed: the click handler keeps the raw pointer, so the source must live as long as
// the button. BuildShowcase puts both in the same scene.
void BuildControls(Transform* canvas, AudioSource* sound) {
    auto* play = Picture("Play", canvas, {110, -70}, {170, 70}, Art("panel"), Color::Hex(0xFF7EB6));
    play->preserveAspect = false;
    auto* button = play->gameObject()->AddComponent<Button>();
    Label(play->transform(), "¡Jugar!", {0, 0}, {170, 70}, 30, Color::white());
    auto click = AudioClip::Load("audio/click");
    // The clip is loaded once and captured by the handler, so a tap does not load it again.
    button->onClick.Add([sound, click] { sound->PlayOneShot(click); });

    auto* box = Picture("Sound", canvas, {245, -70}, {60, 60}, Art("panel"));
    box->preserveAspect = false;
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->graphic = Picture("Check", box->transform(), {0, 0}, {48, 48}, Art("star"));
    // The caption belongs to the canvas, not to the toggle's box. Its left edge, 330 - 55 = 275,
    // meets the box's right edge, 245 + 30, so the left-aligned text starts right beside it. Move
    // both together.
    Label(canvas, "Sound", {330, -70}, {110, 50}, 24, kInk, TextAnchor::MiddleLeft);

    // Track and bar share one place and size. Only the bar gets Fill, so the pale track stays
    // whole and shows where the bar is empty: at an amount of 0.25 the bar covers 50 of the 200
    // units.
    Picture("Track", canvas, {510, -70}, {200, 28}, nullptr, Color::Hex(0xFFFFFF, 0.7f));
    auto* bar = Picture("Bar", canvas, {510, -70}, {200, 28}, nullptr, Color::Hex(0x7ED957));
    bar->gameObject()->AddComponent<Fill>();
}

void BuildList(Transform* canvas) {
    // Three pages in a snapping list, with arrows.
    RectTransform* view = Box("Pages", canvas, {170, -190}, {240, 90});
    auto* snap = view->gameObject()->AddComponent<ScrollSnap>();
    RectTransform* content = Box("Content", view->transform(), {0, 0}, {240, 90});
    const char* pages[] = {"Uno", "Dos", "Tres"};
    for (const char* page : pages) {
        // The cards are all created at the same spot; it is the page width set below that keeps
        // them apart.
        auto* card = Picture(page, content->transform(), {0, 0}, {220, 86}, Art("panel"),
                             Color::Hex(0xBDEBFF));
        card->preserveAspect = false;
        Label(card->transform(), page, {0, 0}, {220, 86}, 30);
    }
    // With the view centred at x 170 and pages 1300 apart, the neighbours' centres are at 1470 and
    // -1130. A card is 220 wide, so its nearest edges are at 1360 and -1020, well outside the
    // layout's 640 units to each side.
    snap->content = content;
    snap->startingScreen = 1;
    // Nothing clips the list, so the pages beside the centred one wait off the screen.
    snap->pageWidth = 1300;
    // The sign of x picks everything for an arrow: -150 gives the previous button and "<", 150 the
    // next button and ">". An arrow's inner edge is 128 from the centre and a card's edge 110,
    // which leaves a gap of 18.
    for (auto [name, x] : {std::pair{"Previous", -150.0f}, std::pair{"Next", 150.0f}}) {
        auto* arrow = Picture(name, view->transform(), {x, 0}, {44, 44}, Art("bubble"));
        (x < 0 ? snap->previousButton : snap->nextButton) =
            arrow->gameObject()->AddComponent<Button>();
        Label(arrow->transform(), x < 0 ? "<" : ">", {0, 2}, {44, 44}, 26);
    }

    // A grid of teeth.
    auto* grid =
        Box("Grid", canvas, {500, -190}, {220, 100})->gameObject()->AddComponent<GridLayoutGroup>();
    // Four cells take 4 * 44 + 3 * 8 = 200 of the 220 units and a fifth would need 252, so the
    // eight teeth fit as two rows of four, 96 units high in a box of 100.
    grid->SetCellSize({44, 44});
    grid->SetSpacing({8, 8});
    grid->SetChildAlignment(TextAnchor::MiddleCenter);
    for (int i = 0; i < 8; ++i) Picture("Tooth", grid->transform(), {}, {44, 44}, Art("tooth"));
}

void BuildRows(Transform* canvas) {
    // A row of stars fading out with its canvas group, and a column sized to its texts.
    RectTransform* row = Box("Row", canvas, {170, -295}, {300, 60});
    row->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.6f;
    // Five stars with four gaps take 5 * 52 + 4 * 6 = 284 units, which fits the row's 300. The
    // stars are given no position because the layout group places them.
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(6);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    for (int i = 0; i < 5; ++i) Picture("Star", row->transform(), {}, {52, 52}, Art("star"));

    RectTransform* column = Box("Column", canvas, {490, -295}, {280, 60});
    auto* list = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->SetChildAlignment(TextAnchor::MiddleCenter);
    auto* fitter = column->gameObject()->AddComponent<ContentSizeFitter>();
    // Only the height follows the content; the width stays at the 280 given above, and the 60 is
    // just a starting height.
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Label(column->transform(), "Vertical list", {}, {280, 30}, 22);
    Label(column->transform(), "Вертикальный список", {}, {280, 30}, 22);
}

}  // namespace

// The camera object comes first because it also carries the audio source, which BuildControls
// needs for its click handler. The world sprites and particles are placed in world units, while
// everything under the canvas is measured in units of its 1280 by 720 layout.
void BuildShowcase() {
    GameObject* camera = GameObject::Create("Main Camera");
    auto* cam = camera->AddComponent<Camera>();
    cam->isMain = true;
    cam->backgroundColor = Color::Hex(0x8FD3FF);
    BuildSprites();
    BuildParticles();

    auto* sound = camera->AddComponent<AudioSource>();
    sound->SetClip(AudioClip::Load("audio/sparkle"));
    sound->Play();

    GameObject* canvas = GameObject::Create("Canvas");
    auto* c = canvas->AddComponent<Canvas>();
    c->referenceResolution = {1280, 720};
    c->matchWidthOrHeight = 1;
    canvas->AddComponent<GraphicRaycaster>();
    BuildTexts(canvas->transform());
    BuildControls(canvas->transform(), sound);
    BuildList(canvas->transform());
    BuildRows(canvas->transform());
}

}  // namespace app::scenes

#pragma once
// What a store tile and the store's featured banner share: a picture under a white cover that
// lifts once the picture has loaded, the game's title on its colour, and a tap that opens the
// game's store link tagged with where the visit came from. A picture that fails (offline) gives
// way to the packaged default picture, revealed like any other, so every item answers a tap.
#include <string>

#include "Utilities.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillomar::CrossPromo {

class CrossPromoStoreItem : public engine::Component {
public:
    // Scene data (the template's).
    engine::Ref<engine::Image> m_gameIcon;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Text> m_gameNameText;
    engine::Ref<engine::Image> m_fadeImg;
    engine::Ref<engine::Button> m_button;

    int Index = 0;
    LanguageCode m_systemLanguage = LanguageCode::EN;

    int index() const { return Index; }
    void Initialize(int index, LanguageCode systemLanguage);
    void ResizeGameNameBox();
    void Click();
    // The one step that leaves the app: the game's store link through the address opener.
    void OpenStoreLink();

    void Validate() const override;

protected:
    static constexpr float kRevealSeconds = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    engine::Routine CR_FadeIn(float duration);
    // The title sets and the picture request of a kind of item.
    virtual void LoadData() = 0;
    // The top of the title strip, as a share of the item's height.
    virtual float NameAreaTop() const = 0;
    // Clears the item's has-picture flag when its picture fails.
    virtual void SetHasImage(bool has) = 0;
    // Reveals the item once its picture is in.
    virtual void Show() = 0;
    // The picture at `url` into the item (`placeholder` and `warn` when it fails), then its
    // title and colour.
    void LoadPictureAndTitle(const std::string& url, std::shared_ptr<engine::Sprite> placeholder,
                             void (*warn)(const std::string&));

private:
    engine::Routine ResizeAfterFirstFrame();
};

}  // namespace Quillomar::CrossPromo

#pragma once
// A picture button that promotes one game: a built-in picture and link until remote
// configuration gives others, whose link is adopted only once its picture has loaded.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Quillomar::CrossPromo {

class CrossPromotionButton : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::Sprite> default_sprite;
    std::string default_android_link;
    std::string default_ios_link;  // the other mobile platform's; not read here

    std::string link;

    const std::string& default_link() const { return default_android_link; }
    void Init();
    void DownloadImageCached(const std::string& link, const std::string& img_url);
    // The tap, and the one step that leaves the app: `link` through the address opener.
    virtual void OpenLink();

    void Validate() const override;

protected:
    // The remote link and picture address; false when remote configuration has none.
    virtual bool GetRemoteConfigInfo(std::string& link, std::string& img_url) = 0;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quillomar::CrossPromo

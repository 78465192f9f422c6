#pragma once
// Shows the sprite listed for the current language, and again after every language change; a
// language without an entry keeps the sprite shown.
#include <memory>
#include <vector>

#include "SystemLanguage.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Quillomar {

struct LanguageImage {
    SystemLanguage language;
    std::shared_ptr<engine::Sprite> sprite;
};

class LocalizedImage : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::Image> image;
    std::vector<LanguageImage> localizations;
    void Validate() const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
};

}  // namespace Quillomar

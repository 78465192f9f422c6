#pragma once
// The names of the app's scenes, one constant each: the build order pairs them with their
// builders, and every scene change names its target through them, so a renamed scene fails to
// build instead of failing to load.
namespace Quillomar {

struct SceneNames {
    static constexpr const char* Splash = "Splash";
    static constexpr const char* Loader = "Loader";
    static constexpr const char* LoadingScene = "LoadingScene";
    static constexpr const char* CharacterSelection = "CharacterSelection";
    static constexpr const char* Game = "Game";
    static constexpr const char* CrossPromoStore = "QLM_CrossPromoStore";
    static constexpr const char* Empty = "Empty";
    static constexpr const char* Showcase = "Showcase";
};

}  // namespace Quillomar

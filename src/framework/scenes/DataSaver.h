#pragma once
// Saves the preferences when the application is paused or quits, and announces saves.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace Quillomar {

class DataSaver : public engine::Component {
public:
    static inline engine::Event<> OnSavePlayerPrefs;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Save();
    void OnSceneChange(std::string current, std::string next);
};

}  // namespace Quillomar

/*
 * Writes the preferences out on pause and on quit, first invoking a static event so that listeners
 * can put their values in before the write. A scene change invokes the event without a write.
 */
#include "DataSaver.h"

#include "SceneLoader.h"
#include "engine/io/Prefs.h"
#include "engine/util/Log.h"

namespace Quillomar {

void DataSaver::Awake() {
    if (auto* loader = SceneLoader::Instance())
        loader->OnSceneChange.Add(this, &DataSaver::OnSceneChange);
}

void DataSaver::OnDestroy() {
    if (auto* loader = SceneLoader::Instance())
        loader->OnSceneChange.Remove(this, &DataSaver::OnSceneChange);
}

void DataSaver::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void DataSaver::OnApplicationQuit() {
    Save();
}

void DataSaver::Save() {
    OnSavePlayerPrefs.Invoke();
    bool saved = engine::Prefs::Save();
    if (saved)
        engine::Log::Info("[DataSaver] Preferences saved");
    else
        engine::Log::Warning("[DataSaver] Preferences could not be saved");
}

// SceneLoader invokes this before it starts loading, while the scene being left is still there.
void DataSaver::OnSceneChange(std::string, std::string) {
    OnSavePlayerPrefs.Invoke();
}

}  // namespace Quillomar

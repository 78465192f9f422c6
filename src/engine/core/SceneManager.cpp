/*
 * Keeps the build order and the loaded scenes, and turns load requests into scene changes.
 * LoadScene and LoadSceneAsync only check the index and queue a request; ProcessPending later
 * hands the due ones to Load, while LoadSceneNow calls Load directly. Load clears out the old
 * scenes for a single load, runs the registered builder between the world's BeginBuild and
 * EndBuild, then raises the events. A build index is a position in the registry, so a scene must
 * be registered before it can be requested.
 */
#include "SceneManager.h"

#include <algorithm>

#include "GameObject.h"
#include "World.h"
#include "engine/util/Format.h"
#include "engine/util/Invariant.h"
#include "engine/util/Log.h"

namespace engine {

Event<Scene*, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene*> SceneManager::sceneUnloaded;
Event<Scene*, Scene*> SceneManager::activeSceneChanged;

namespace {
struct Entry {
    std::string name;
    SceneManager::Builder builder;
};
struct Request {
    int index;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;  // null for synchronous loads
};
// Owns the loaded scenes; active only borrows one of them and is null until a single load,
// SetActiveScene or GetActiveScene sets it.
struct State {
    std::vector<Entry> registry;
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene* active = nullptr;
    std::vector<Request> pending;
};
// Made on first use, so scenes can be registered even from static initialisers.
State& S() {
    static State s;
    return s;
}

void Unload(Scene* scene) {
    // A copy, so the loop holds even if destroying a root changes the scene's own list.
    auto roots = scene->roots();
    for (Transform* root : roots) World::Get().DestroyNow(root->gameObject());
    SceneManager::sceneUnloaded.Invoke(scene);
}

void Load(int index, LoadSceneMode mode) {
    auto& s = S();
    Scene* previous = s.active;
    // Unloaded scenes stay readable until the change has been announced.
    std::vector<std::unique_ptr<Scene>> old;
    if (mode == LoadSceneMode::Single) {
        old = std::move(s.loaded);
        // A moved-from vector is not guaranteed to be empty, so it is cleared explicitly.
        s.loaded.clear();
        s.active = nullptr;
        for (auto& scene : old) Unload(scene.get());
    }
    s.loaded.push_back(std::make_unique<Scene>(s.registry[index].name, index));
    Scene* scene = s.loaded.back().get();
    // Objects made while the scene wakes (by an instancer, say) belong to it too.
    if (mode == LoadSceneMode::Single) s.active = scene;
    World::Get().BeginBuild(scene);
    s.registry[index].builder();
    World::Get().EndBuild();
    // An additive load leaves the active scene as it was, so it announces no change. On the first
    // load previous may be null.
    if (mode == LoadSceneMode::Single) SceneManager::activeSceneChanged.Invoke(previous, scene);
    Log::Info("Scene loaded: {0}", scene->name());
    SceneManager::sceneLoaded.Invoke(scene, mode);
}

// Returns -1 for an unknown name; ValidIndex refuses that, so the queued loads need no check of
// their own.
int Resolve(std::string_view name) {
    int index = SceneManager::BuildIndexOf(name);
    if (index < 0) Log::Error("Scene '{0}' is not in the build order", name);
    return index;
}

bool ValidIndex(int index) {
    if (index >= 0 && index < SceneManager::sceneCountInBuildSettings()) return true;
    Log::Error("No scene with build index {0}", index);
    return false;
}

std::shared_ptr<AsyncOperation> Queue(int index, LoadSceneMode mode, bool async) {
    auto op = std::make_shared<AsyncOperation>(async ? SceneManager::kAsyncFrames : 0);
    // A null op marks the request as synchronous, so ProcessPending runs it on its next call
    // without counting frames.
    S().pending.push_back({index, mode, async ? op : nullptr});
    return op;
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    S().registry.push_back({std::move(name), std::move(builder)});
}
void SceneManager::ClearRegistry() {
    S().registry.clear();
}
int SceneManager::sceneCountInBuildSettings() {
    return int(S().registry.size());
}

// When a name is registered twice, the first entry wins.
int SceneManager::BuildIndexOf(std::string_view name) {
    auto& r = S().registry;
    auto it = std::find_if(r.begin(), r.end(), [&](const Entry& e) { return e.name == name; });
    return it == r.end() ? -1 : int(it - r.begin());
}

std::string SceneManager::NameOfBuildIndex(int buildIndex) {
    auto& r = S().registry;
    return buildIndex >= 0 && buildIndex < int(r.size()) ? r[buildIndex].name : std::string();
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return LoadScene(Resolve(name), mode);
}
bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (!ValidIndex(buildIndex)) return false;
    Queue(buildIndex, mode, false);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    return LoadSceneAsync(Resolve(name), mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (!ValidIndex(buildIndex)) return nullptr;
    return Queue(buildIndex, mode, true);
}

bool SceneManager::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    int index = Resolve(name);
    // Load indexes the registry unchecked, so an unknown name has to stop here.
    if (index < 0) return false;
    Load(index, mode);
    return true;
}

Scene* SceneManager::GetActiveScene() {
    auto& s = S();
    if (!s.active) {
        // Objects made before any load live in an untitled scene, as at an editor's start.
        s.loaded.push_back(std::make_unique<Scene>("Untitled", -1));
        s.active = s.loaded.back().get();
    }
    return s.active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    auto& s = S();
    // Null and the survivor scene are refused too, since neither is in the loaded list.
    bool loaded =
        std::any_of(s.loaded.begin(), s.loaded.end(), [&](auto& p) { return p.get() == scene; });
    if (!loaded) return false;
    Scene* previous = std::exchange(s.active, scene);
    // Choosing the scene that is already active succeeds without raising the event.
    if (previous != scene) activeSceneChanged.Invoke(previous, scene);
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& p : S().loaded)
        if (p->name() == name) return p.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& p : S().loaded) out.push_back(p.get());
    // The world holds the survivor scene outside the loaded list, so it is added here, last, even
    // when nothing else is loaded.
    out.push_back(World::Get().survivorScene());
    return out;
}

std::string SceneManager::SceneFault() {
    auto& s = S();
    // No active scene is no fault: that is the state before the first load and after Reset.
    if (s.active && std::none_of(s.loaded.begin(), s.loaded.end(),
                                 [&](auto& p) { return p.get() == s.active; }))
        return "the active scene is not loaded";
    for (const Request& request : s.pending)
        if (request.index < 0 || request.index >= int(s.registry.size()))
            return Format("a pending load names build index {0} of {1}", request.index,
                          s.registry.size());
    return {};
}

void SceneManager::ProcessPending() {
    auto& s = S();
    if (s.pending.empty()) return;
    ENGINE_INVARIANT(SceneFault());
    // Requests made while these loads run wait for the next frame.
    auto pending = std::move(s.pending);
    s.pending.clear();
    for (auto& request : pending) {
        auto& op = request.op;
        // With 15 frames, the first call leaves 14 and sets progress to 0.9 * 1 / 15 = 0.06, the
        // fourteenth leaves 1 and sets 0.84, and the fifteenth reaches 0 and loads.
        if (op && --op->framesLeft_ > 0) {
            op->progress_ = 0.9f * float(kAsyncFrames - op->framesLeft_) / float(kAsyncFrames);
            // op refers into the request being moved, so it must not be used after this line.
            s.pending.push_back(std::move(request));
            continue;
        }
        // The build order changed under the request: a release build drops it, logged.
        if (!ValidIndex(request.index)) continue;
        Load(request.index, request.mode);
        if (op) {
            op->progress_ = 1;
            // Set before the event, so handlers already see the operation as done; sceneLoaded has
            // been raised by then.
            op->done_ = true;
            op->completed.Invoke(op.get());
        }
    }
}

// Keeps the registry and the event subscriptions, and raises no sceneUnloaded.
void SceneManager::Reset() {
    auto& s = S();
    s.loaded.clear();
    s.active = nullptr;
    s.pending.clear();
}

}  // namespace engine

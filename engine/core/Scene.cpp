/*
 * Keeps the active scene and carries out scene switches in two stages. A request only records a
 * name, in the pending slot or the background slot, and taking one slot empties the other, so the
 * latest request wins. ProcessPending later picks the request up and passes it to LoadNow, which
 * unloads the old objects, builds the new ones from JSON, resolves their references, finishes
 * their construction and then raises the loaded event.
 */
#include "engine/core/Scene.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/core/UnusableResources.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A non-null async marks a background load in progress; pending counts only while hasPending is
// set.
struct SceneState {
    std::vector<std::string> buildList;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> kept;
    std::string pending;
    bool hasPending = false;
    std::shared_ptr<AsyncOperation> async;
    std::string asyncName;
    int asyncFrames = 0;
    Event<Scene*> loaded;
};

SceneState& State() {
    // Built on first use, so callers running during static initialization find it ready.
    static SceneState state;
    return state;
}

}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    // Walks every object in the world, so the cost grows with the whole world and not with this
    // scene.
    for (GameObject* go : World::Get().objects())
        if (go->scene() == this && !go->transform()->parent() && !go->destroyed()) roots.push_back(go);
    return roots;
}

void SceneManager::SetBuildList(std::vector<std::string> names) {
    State().buildList = std::move(names);
}
const std::vector<std::string>& SceneManager::buildList() {
    return State().buildList;
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(State().buildList.size());
}

Scene* SceneManager::activeScene() {
    SceneState& s = State();
    // Before any load an unnamed scene with build index -1 stands in, so the result is never null.
    // The pointer is good only until LoadNow replaces the scene.
    if (!s.active) {
        s.active = std::make_unique<Scene>();
        s.active->name_ = "";
        s.active->loaded_ = true;
    }
    return s.active.get();
}

Scene* SceneManager::keptScene() {
    SceneState& s = State();
    if (!s.kept) {
        s.kept = std::make_unique<Scene>();
        s.kept->name_ = "DontDestroyOnLoad";
        s.kept->loaded_ = true;
    }
    return s.kept.get();
}

int SceneManager::IndexOf(const std::string& name) {
    auto& list = State().buildList;
    // The first match wins. With the list A, B, A, loading index 2 goes by name and gives a scene
    // whose build index is 0.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (IndexOf(name) < 0) {
        Log::Error("scene not in the build list: " + name);
        return false;
    }
    SceneState& s = State();
    // The newer request wins: a background load still running is dropped and never reports done.
    s.async.reset();
    s.pending = name;
    s.hasPending = true;
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    auto& list = State().buildList;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Log::Error("scene index not in the build list: " + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(list[buildIndex]);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (IndexOf(name) < 0) {
        Log::Error("scene not in the build list: " + name);
        // Already done, so code waiting on the operation does not wait forever for an unknown
        // scene.
        op->isDone = true;
        return op;
    }
    SceneState& s = State();
    s.hasPending = false;  // the newer request wins over a switch not yet made
    s.async = op;
    s.asyncName = name;
    s.asyncFrames = 0;
    return op;
}

Event<Scene*>& SceneManager::sceneLoaded() {
    return State().loaded;
}

bool SceneManager::ProcessPending() {
    SceneState& s = State();
    if (s.async && !s.hasPending) {
        // Progress climbs to 0.9 over a few frames, then the switch happens.
        ++s.asyncFrames;
        // With kAsyncFrames at 4 the calls give 0.225, 0.45, 0.675 and 0.9. The count keeps rising
        // while activation is held back, hence the cap on the next line.
        float p = 0.9f * static_cast<float>(s.asyncFrames) / kAsyncFrames;
        s.async->progress = p < 0.9f ? p : 0.9f;
        if (s.asyncFrames >= kAsyncFrames && s.async->allowSceneActivation) {
            // Operation and name are copied and the slot is emptied before loading, because a
            // loaded handler may request another background load, which must neither be cleared
            // nor change the name in use.
            auto op = s.async;
            std::string name = s.asyncName;
            s.async.reset();
            LoadNow(name);
            op->progress = 1;
            op->isDone = true;
            return true;
        }
    }
    if (!s.hasPending) return false;
    // Cleared before the load, so a request made by a loaded handler survives until the next call.
    s.hasPending = false;
    return LoadNow(s.pending);
}

bool SceneManager::LoadNow(const std::string& name) {
    SceneState& s = State();
    // A name outside the build list still loads here, with index -1.
    int index = IndexOf(name);
    auto doc = Resources::LoadJson("Scenes/" + name);
    // Runs while the old Scene still exists, since its objects point to it. A missing document
    // does not stop the switch: an empty scene with the requested name becomes active and the
    // event is still raised.
    World::Get().UnloadSceneObjects(nullptr);
    auto scene = std::make_unique<Scene>();
    scene->name_ = name;
    scene->buildIndex_ = index;
    scene->loaded_ = true;
    s.active = std::move(scene);
    if (Trace::Enabled()) Trace::Line("scene", name);
    if (!doc) {
        Log::Error("scene file missing or unreadable: Scenes/" + name);
        s.loaded.Raise(s.active.get());
        return false;
    }
    std::vector<GameObject*> roots;
    const std::string file = "Scenes/" + name;
    if (doc->contains("objects") && (*doc)["objects"].is_array()) {
        // One context gathers the fields of all roots, and Resolve runs once after the loop, when
        // objects from later roots exist too.
        FieldContext ctx{file, {}};
        for (auto& node : (*doc)["objects"]) {
            GameObject* go = TemplateBuilder::BuildInto(node, file, doc, s.active.get(), ctx);
            if (go) roots.push_back(go);
        }
        TemplateBuilder::Resolve(ctx, s.active.get());
    } else {
        Log::Error(file + ": no \"objects\" list");
        UnusableResources::Report(file, "has no \"objects\" list");
    }
    // Kept apart from building so that no object is finished before the references of the whole
    // scene are resolved.
    for (GameObject* go : roots) World::Get().FinishConstruction(go);
    s.loaded.Raise(s.active.get());
    return true;
}

void SceneManager::Reset() {
    SceneState& s = State();
    s.buildList.clear();
    // The scenes are freed without touching the world's objects, so objects still pointing to them
    // must not be used afterwards.
    s.active.reset();
    s.kept.reset();
    s.pending.clear();
    s.hasPending = false;
    s.async.reset();
    s.loaded.Clear();
}

}  // namespace engine

#pragma once
// Scenes by build index and name, built from JSON files under Scenes/, loaded as the frame after the
// request begins.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;

class Scene {
  public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    // Root objects of this scene in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;

  private:
    friend class SceneManager;
    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = false;
};

// Progress of an asynchronous load; `progress` rises over several frames, then `isDone`.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    // When false the load holds at 0.9 until it is set.
    bool allowSceneActivation = true;
};

class SceneManager {
  public:
    // The build list: scene names, each read from "Scenes/<name>.json".
    static void SetBuildList(std::vector<std::string> names);
    static const std::vector<std::string>& buildList();
    static int sceneCountInBuildSettings();

    static Scene* activeScene();
    // The holding scene of objects kept across loads.
    static Scene* keptScene();

    // Takes effect as the next frame begins. False (and a log line) for an unknown scene. Each request
    // replaces one not yet carried out, whether made at once or in the background.
    static bool LoadScene(const std::string& name);
    static bool LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    // Fired after a scene's objects are made and enabled: (scene).
    static Event<Scene*>& sceneLoaded();

    // Frame driver: performs a pending switch. Returns true when a scene was loaded.
    static bool ProcessPending();
    // Loads at once (start-up and tests).
    static bool LoadNow(const std::string& name);
    static void Reset();

    // Frames an asynchronous load takes before activation.
    static constexpr int kAsyncFrames = 4;

  private:
    static int IndexOf(const std::string& name);
};

}  // namespace engine

#pragma once
// The loading scene's component: loads the target scene asynchronously by name and feeds the live
// loading panel the progress each frame.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
struct AsyncOperation;
}

class SyncLoadScene : public engine::Component {
  public:
    // The scene to load; the value set in the scene stays when the identifier has no scene.
    std::string m_strLoadSceneName;

    void Start() override;
    void Update() override;

    static void Register();

  private:
    engine::Routine LoadScene();

    std::shared_ptr<engine::AsyncOperation> _oAsync;
};

#pragma once
// Start-up of a level scene: builds the scene's models (fewer on small phones) and the in-level
// manager's template; its object becomes "SceneParent".
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

class StartUpScene : public engine::Component {
  public:
    // Where police reinforcements come from; read by the in-level manager.
    std::vector<engine::Handle<engine::Transform>> m_listNPCSpawnPoint;

    // Builds one scene model.
    void LoadSceneModel(const std::string& path, bool bStaticBatching);

    void Awake() override;

    static void Register();
};

#pragma once
// What each scene identifier stands for: the scene the loading scene loads and the scene models a
// level scene builds.
#include <string_view>
#include <vector>

#include "foundation/flow/EuScene.h"

class SceneInfo {
  public:
    struct SceneModel {
        const char* path;
        bool bStaticBatching;   // combined for batched drawing
        bool bNotOnSmallPhone;  // left out on small phones
    };

    // Null for an identifier without a scene (eu_restaurant, eu_default).
    static const char* GetSceneName(EuScene scene);
    // The models of a loaded scene by its name, in build order; none for other names.
    static std::vector<SceneModel> GetSceneModels(std::string_view sceneName);
};

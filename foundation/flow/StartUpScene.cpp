#include "foundation/flow/StartUpScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/common/CommonData.h"
#include "foundation/flow/SceneInfo.h"
#include "foundation/stores/GameDataMgr.h"

void StartUpScene::Awake() {
    const std::string& sceneName = engine::SceneManager::activeScene()->name();
    GameDataMgr::GetInstance();  // the store classifies the device when it is made
    bool smallPhone = GameDataMgr::g_euPhoneConfig == EuPhoneConfiguration::eu_config_smallphone;
    for (const SceneInfo::SceneModel& model : SceneInfo::GetSceneModels(sceneName)) {
        if (model.bNotOnSmallPhone && smallPhone) continue;
        LoadSceneModel(model.path, model.bStaticBatching);
    }
    gameObject()->SetName(std::string(CommonData::SCENE_PARENT_NAME));
    engine::Instantiate("GameManager");
}

void StartUpScene::LoadSceneModel(const std::string& path, bool /*bStaticBatching*/) {
    // The engine keeps loaded templates cached and draws the boxes one by one, so there is nothing to
    // drop and nothing to combine yet.
    engine::Instantiate(path);
}

void StartUpScene::Register() {
    engine::TypeBuilder<StartUpScene>("StartUpScene")
        .Attr("m_listNPCSpawnPoint", &StartUpScene::m_listNPCSpawnPoint);
}

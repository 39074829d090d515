/*
 * Records the time and target of a scene change, resets the loading panel and then loads the
 * intermediate scene, never the target directly. The target travels in LoadedScene::g_euCurScene,
 * so that field must be set before the load is requested.
 */
#include "foundation/flow/ShiftScene.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/common/CommonData.h"
#include "foundation/flow/LoadedScene.h"
#include "foundation/screens/LoadingUI.h"
#include "foundation/screens/UIMgr.h"

void ShiftScene::EntryScene(EuScene euScene) {
    if (euScene == EuScene::eu_default) return;
    m_fLastLeaveTime = engine::Time::time();
    // Between two level scenes the panel shows without its bar.
    EuScene cur = LoadedScene::g_euCurScene;
    // Uses the scene being left, so it has to run before g_euCurScene is overwritten. Dormitory to
    // outdoor gives false; any change from eu_default or to or from eu_ui gives true.
    LoadingUI::g_bShowLoadingBar =
        euScene == EuScene::eu_ui || cur == EuScene::eu_ui || cur == EuScene::eu_default;
    if (UIMgr* mgr = UIMgr::GetInstance())
        if (LoadingUI* loading = mgr->ActiveLoadingUI()) loading->SetContent(0);
    LoadedScene::g_euCurScene = euScene;
    engine::SceneManager::LoadScene(std::string(CommonData::LOADING_SCENE));
}

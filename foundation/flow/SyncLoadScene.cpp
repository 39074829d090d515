/*
 * Start turns the current scene identifier into a name and starts a coroutine that keeps the load
 * operation in _oAsync. Update polls that same operation for the panel's progress, so it returns
 * early until the coroutine has stored it.
 */
#include "foundation/flow/SyncLoadScene.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/flow/LoadedScene.h"
#include "foundation/flow/SceneInfo.h"
#include "foundation/screens/LoadingUI.h"

void SyncLoadScene::Start() {
    if (const char* name = SceneInfo::GetSceneName(LoadedScene::g_euCurScene)) {
        m_strLoadSceneName = name;
    } else {
        // Not a return: a name set in the scene data is still loaded below.
        engine::Log::Info("no scene " + EnumToString(LoadedScene::g_euCurScene));
    }
    if (!m_strLoadSceneName.empty()) StartCoroutine(LoadScene());
}

engine::Routine SyncLoadScene::LoadScene() {
    _oAsync = engine::SceneManager::LoadSceneAsync(m_strLoadSceneName);
    co_await engine::WaitFor(_oAsync);
}

void SyncLoadScene::Update() {
    if (!_oAsync) return;
    if (LoadingUI* loading = LoadingUI::GetInstance()) loading->SetContent(_oAsync->progress);
}

void SyncLoadScene::Register() {
    engine::TypeBuilder<SyncLoadScene>("SyncLoadScene")
        .Attr("m_strLoadSceneName", &SyncLoadScene::m_strLoadSceneName);
}

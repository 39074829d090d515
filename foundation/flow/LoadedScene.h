#pragma once
// The scene that is loaded or being loaded, apart from the in-level manager so that the scene flow
// and the screens that only read it do not pull in the level. GameMgr derives from it, so
// `GameMgr::g_euCurScene` names the same field.
#include "engine/core/Globals.h"
#include "foundation/flow/EuScene.h"

struct LoadedScene {
    static inline EuScene g_euCurScene = EuScene::eu_default;
    RESET_WITH_ENGINE(g_euCurScene);
};

// The level-4 hint about the yard's surveillance camera, in the shipped level: the view stands on the
// first surveillance camera with its sweep held at the end, until a tap lets the camera follow the
// player again and the sweep go on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/camera/CameraFollow.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/flow/SceneInfo.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "levels/NormalModeLevel.h"
#include "levels/world/MonitorMoveAnim.h"
#include "support/GameFixture.h"
#include "support/TutorialOverlay.h"

class MonitorHintTest : public GameTest {};

TEST_F(MonitorHintTest, TheViewHoldsOnTheHeldSweepUntilATap) {
    GameDataMgr* data = GameDataMgr::GetInstance();
    data->m_iTutorialCompleteFlag = 1;
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
    data->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(3);
    LoadScene(SceneInfo::GetSceneName(data->m_oNormalModeLevel->GetSceneType()));
    Seconds(0.8f);
    ASSERT_NE(cellblock_test::TutorialHint().find("There is a security camera."), std::string::npos);
    CameraFollow* camera = CameraFollow::GetInstance();
    ASSERT_NE(camera, nullptr);
    MonitorMoveAnim* monitor = data->m_oNormalModeLevel->GetMonitor(0);
    ASSERT_NE(monitor, nullptr);
    engine::AnimationState* sweep =
        monitor->_objSectorParent->GetComponent<engine::Animation>()->state(monitor->strAnimName);
    ASSERT_NE(sweep, nullptr);
    for (int check = 0; check < 2; ++check) {  // as it opens, and a second later
        SCOPED_TRACE(check);
        EXPECT_FALSE(camera->enabled());
        EXPECT_LT((camera->transform()->position() - engine::Vector3(11.6f, 1.3f, 4.75f)).magnitude(), 0.01f);
        EXPECT_NEAR(camera->transform()->eulerAngles().x, 25, 0.1f);
        EXPECT_NEAR(camera->transform()->eulerAngles().y, 180, 0.1f);
        EXPECT_FALSE(sweep->enabled());
        EXPECT_FLOAT_EQ(sweep->normalizedTime(), 1);
        Seconds(1);
    }
    Tap(std::string(cellblock_test::kTutorialOverlay) + "/SpriteBg");
    EXPECT_FALSE(cellblock_test::TutorialOverlayOpen());
    EXPECT_TRUE(camera->enabled());
    EXPECT_TRUE(sweep->enabled());
    EXPECT_TRUE(GuideProgressMgr::GetInstance()->IsFinishedMonitorGuide());
}

// The tutorial-progress store: steps, their saves and flushes, the tutorial's end and one-shot guides.
#include <gtest/gtest.h>

#include "StoreFixture.h"

using engine::Prefs;
using Main = GuideProgressMgr::EuGudie;
using Success = GuideProgressMgr::EuSuccessGuide;
using Failed = GuideProgressMgr::EuFailedGuid;

// Restart() discards what was set only in memory, so these tests ask Guide() and Store() for the
// store again after it instead of holding a pointer across it.
class GuideProgressMgrTest : public StoreTest {};

TEST_F(GuideProgressMgrTest, FreshStoreStartsEveryGuide) {
    GuideProgressMgr* guide = Guide();
    EXPECT_EQ(guide->GetCurGuide(), Main::eu_story_mode_first_ui);
    EXPECT_EQ(guide->GetCurGuideInSuccessUI(), Success::eu_level1_openbox);
    EXPECT_EQ(guide->GetCurGuideInFailedUI(), Failed::eu_upgrade);
    for (bool done :
         {guide->IsFinishedNeedleUnlockGuide(), guide->IsFinishedRotateDataUnlockGuide(),
          guide->IsFinishedGuessDataUnlockGuide(), guide->IsFinishedTrimthreadGuide(),
          guide->IsFinishedMonitorGuide(), guide->IsFinishMonitorGuide_2(),
          guide->IsFinishedShiftAttackTypeGuide(), guide->IsFinishSigninGuide(),
          guide->IsFinishUpgradeGuide(), guide->IsFinishSkillGuide(), guide->IsFinishedRepeatSneakGuide()})
        EXPECT_FALSE(done);
    // The attack guide is checked apart from the one-shot flags because its answer follows from
    // how far the main step has come, not from a key of its own.
    EXPECT_FALSE(guide->IsFinishedAttackGuide());
}

TEST_F(GuideProgressMgrTest, MainStepIsFlushedAtEachSaveButSetOnlyInMemory) {
    Guide()->SetCurGuide(Main::eu_melee_attack_control_ui);
    // Setting step 5 makes it the current step, not a completed one, so the attack guide still
    // counts as open.
    EXPECT_FALSE(Guide()->IsFinishedAttackGuide());  // step 5
    Restart();
    EXPECT_EQ(Guide()->GetCurGuide(), Main::eu_story_mode_first_ui);  // lost without a save

    Guide()->SetCurGuide(Main::eu_melee_attack_control_ui);
    // SaveCurGuide() completes the current step: it moves from 5 to 6, writes the new step and
    // flushes it. That is why the restart below comes back at the minimap step and not at the
    // melee step that was set.
    Guide()->SaveCurGuide();
    EXPECT_TRUE(Guide()->IsFinishedAttackGuide());  // step 6
    EXPECT_FALSE(Guide()->IsFinishedFastGuide());
    EXPECT_FALSE(Prefs::dirty());
    Restart();
    EXPECT_EQ(Guide()->GetCurGuide(), Main::eu_minimap_control_ui);

    // The other two steps wait for the end of their guide (or a focus loss save).
    Guide()->SaveSuccessGuideProgress();
    // Two saves advance the success step twice, but only in memory. After the restart the guide is
    // back at its first step.
    Guide()->SaveSuccessGuideProgress();
    Restart();
    EXPECT_EQ(Guide()->GetCurGuideInSuccessUI(), Success::eu_level1_openbox);
    Guide()->SaveFailedGuideProgress();  // its only step: the end of the failed-screen guide
    // Read without a restart in between, so this shows that the key was written, not that it was
    // flushed.
    EXPECT_EQ(Prefs::GetInt("failedUIGuide"), 1);
}

TEST_F(GuideProgressMgrTest, TutorialEndsWhenBothMainAndSuccessGuidesAreOver) {
    // Success guide finished first: the last main step finishes the tutorial.
    Guide()->m_iSuccessUIGuide = static_cast<int>(Success::eu_level3_quit);
    // Saving the last step moves the counter past it, to 6, and that is how a finished success
    // guide is stored.
    Guide()->SaveSuccessGuideProgress();
    EXPECT_EQ(Prefs::GetInt("successUIGuide"), 6);
    // One finished guide is not enough; the main guide is still at its first step here.
    EXPECT_FALSE(Store()->IsFinishedTutorial());
    Guide()->SetCurGuide(Main::eu_equip_armor);
    Guide()->SaveCurGuide();
    EXPECT_EQ(Prefs::GetInt("mainGuide"), 21);
    EXPECT_TRUE(Store()->IsFinishedTutorial());
    // The flag must reach the disk together with the last main step, or the restart below would
    // bring the tutorial back.
    EXPECT_FALSE(Prefs::dirty());
    Restart();
    EXPECT_TRUE(Store()->IsFinishedTutorial());

    // Main guide first: the flag waits for the success guide's last step.
    Prefs::DeleteAll();
    // DeleteAll() clears the keys, but the stores already built still hold the finished state.
    // They have to be dropped so that the second half starts from empty keys.
    DropStores();
    Guide()->SetCurGuide(Main::eu_equip_armor);
    Guide()->SaveCurGuide();
    EXPECT_FALSE(Store()->IsFinishedTutorial());
    Guide()->m_iSuccessUIGuide = static_cast<int>(Success::eu_level3_quit);
    Guide()->SaveSuccessGuideProgress();
    EXPECT_TRUE(Store()->IsFinishedTutorial());
    Restart();
    EXPECT_TRUE(Store()->IsFinishedTutorial());
}

TEST_F(GuideProgressMgrTest, OneShotGuidesWriteTheirKeyAndWaitForAFlush) {
    // Flushes whatever the setup left pending, so that dirty() after the loop can only come from
    // the one-shot saves.
    ASSERT_TRUE(Prefs::Save());
    // Pairs each save method with the key it must write. A new one-shot guide needs a row here and
    // a getter in the fresh-store test.
    struct Case {
        void (GuideProgressMgr::*save)();
        const char* key;
    };
    for (Case c : {Case{&GuideProgressMgr::SaveFinishedNeedleUnlockGuide, "needleUnlockGame"},
                   Case{&GuideProgressMgr::SaveFinishedRotateDataUnlockGuide, "RotateDataUnlockGame"},
                   Case{&GuideProgressMgr::SaveFinishedGuessDataUnlockGuide, "GUESSDataUnlockGame"},
                   Case{&GuideProgressMgr::SaveFinishedTrimthreadGuide, "trimthreadUnlockGame"},
                   Case{&GuideProgressMgr::SaveMonitorGuide, "monitorGuide"},
                   Case{&GuideProgressMgr::SaveMonitorGuide_2, "monitorGuide_2"},
                   Case{&GuideProgressMgr::SaveShiftAttackTypeGuide, "shiftAttackTypeGuide"},
                   Case{&GuideProgressMgr::SaveSigninGuide, "signinGuide"},
                   Case{&GuideProgressMgr::SaveUpgradeGuide, "upgradeWeaponGuide"},
                   Case{&GuideProgressMgr::SaveSkillGuide, "skillGuide"},
                   Case{&GuideProgressMgr::SaveRepeatSneakGuide, "repeatSneakGuide"}}) {
        (Guide()->*c.save)();
        // Streaming the key names the guide that failed, since the loop shares one assertion.
        EXPECT_EQ(Prefs::GetInt(c.key), 1) << c.key;
    }
    EXPECT_TRUE(Guide()->IsFinishedGuessDataUnlockGuide());
    EXPECT_TRUE(Prefs::dirty());
    Restart();
    EXPECT_FALSE(Guide()->IsFinishSkillGuide());  // never flushed
}

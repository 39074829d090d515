#include <cmath>

#include "foundation/stores/GameDataMgr.h"
#include "hud/TutorialUI.h"
#include "levels/minigames/LockChip.h"
#include "levels/minigames/Needle.h"
#include "levels/minigames/SmallGameFixture.h"
#include "levels/minigames/UnLockUI.h"

class NeedleLockTest : public SmallGameTest {
  protected:
    UnLockUI* OpenLock() {
        lock = Open<UnLockUI>(EuSmallGameType::eu_needle_unlock);
        needle = lock ? lock->m_oNeedle.Get() : nullptr;
        return lock;
    }
    float NeedleX() const { return needle->transform()->localPosition().x; }
    float PinX(int i) const { return lock->_arrLockChip[i]->transform()->localPosition().x; }
    // Waits for the needle to come within `window` of x, then taps the lock.
    void StrikeAt(float x, float window = 3) {
        for (int i = 0; i < 600 && std::fabs(NeedleX() - x) >= window; ++i) Frame();
        TapObject(ChildOf(lock, "TriggerCollide"));
        Seconds(0.6f);  // the strike and the gate
    }
    int OpenPins() const {
        int n = 0;
        for (auto& pin : lock->_arrLockChip) n += pin->IsOpen();
        return n;
    }
    UnLockUI* lock = nullptr;
    Needle* needle = nullptr;
};

TEST_F(NeedleLockTest, PinsStandFortySixApartByTheLevelBand) {
    FinishGuides();
    struct Case {
        int levelId;
        std::vector<float> xs;
    };
    for (const Case& c : {Case{10, {-52, -6, 40, 86, 132}}, Case{11, {-83, -37, 9, 55, 101, 147}},
                          Case{21, {-102, -56, -10, 36, 82, 128, 174}}}) {
        SelectLevelUI::g_iCurSelectedLevelId = c.levelId;
        OpenLock();
        ASSERT_EQ(lock->_arrLockChip.size(), c.xs.size()) << c.levelId;
        for (size_t i = 0; i < c.xs.size(); ++i) EXPECT_EQ(PinX(static_cast<int>(i)), c.xs[i]) << c.levelId;
    }
}

TEST_F(NeedleLockTest, AStrikeOpensTheFirstClosedPinLessThanTenAway) {
    FinishGuides();
    OpenLock();
    struct Case {
        float offset;
        bool opens;
    };
    int opened = 0;
    for (Case c : {Case{10, false}, Case{-10, false}, Case{9.9f, true}, Case{-9.9f, true}}) {
        int pin = opened;  // a fresh closed pin each time
        lock->UpHitChip(PinX(pin) + c.offset);
        EXPECT_EQ(lock->_arrLockChip[pin]->IsOpen(), c.opens) << c.offset;
        opened += c.opens;
    }
    // Under an open pin only, a strike misses.
    int misses = Heard(EuAudioType::eu_hit_lock_chip_miss);
    lock->UpHitChip(PinX(0));
    EXPECT_EQ(OpenPins(), 2);
    EXPECT_EQ(Heard(EuAudioType::eu_hit_lock_chip_miss), misses + 1);
    EXPECT_EQ(Heard(EuAudioType::eu_hit_lock_chip_in), 2);
}

TEST_F(NeedleLockTest, TapsWithinHalfASecondOfAStrikeAreIgnored) {
    FinishGuides();
    OpenLock();
    engine::GameObject* area = ChildOf(lock, "TriggerCollide");
    TapObject(area);
    EXPECT_TRUE(needle->_bTrigger);
    Seconds(0.3f);  // the strike is over, the gate still shut
    ASSERT_FALSE(needle->_bTrigger);
    TapObject(area);
    EXPECT_FALSE(needle->_bTrigger);
    Seconds(0.3f);
    TapObject(area);
    EXPECT_TRUE(needle->_bTrigger);
}

TEST_F(NeedleLockTest, StrikingUnderEveryPinOpensTheLock) {
    FinishGuides();
    OpenLock();
    const float shut = ChildOf(lock, "LockRightPart")->transform()->localPosition().x;
    for (int i = 0; i < 5; ++i) StrikeAt(PinX(i));
    EXPECT_EQ(OpenPins(), 5);
    EXPECT_FALSE(lock->m_bComplete);  // the last pin still rises
    lock->UpHitChip(PinX(1));         // the next strike reaches the top meanwhile: the lock opens once
    Seconds(0.2f);
    EXPECT_TRUE(lock->m_bComplete);
    EXPECT_GT(ChildOf(lock, "LockRightPart")->transform()->localPosition().x, 40);  // sliding open
    EXPECT_TRUE(results.empty());
    Seconds(1.6f);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(GameDataMgr::GetInstance()->GetNeedleUnlockTimes(), 1);
    EXPECT_EQ(Heard(EuAudioType::eu_game_pass), 1);
    EXPECT_NEAR(ChildOf(lock, "LockRightPart")->transform()->localPosition().x, shut + 55, 0.5f);
}

TEST_F(NeedleLockTest, MissesCostOnlyTimeUntilTheClockRunsOut) {
    FinishGuides();
    OpenLock();
    StrikeAt(-180);  // far from every pin
    EXPECT_EQ(OpenPins(), 0);
    Frames(940, 0.1f);  // 90 ticks from the first second on, then the 2 s hand-back
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(NeedleLockTest, TheFirstLockWaitsAtTheFirstPinForTheTap) {
    OpenLock();
    Seconds(3);  // the needle reaches the first pin and stops there
    ASSERT_TRUE(lock->m_bActiveTutorial);
    float stopped = NeedleX();
    EXPECT_LT(std::fabs(stopped - PinX(0)), 4);
    Seconds(2);
    EXPECT_EQ(NeedleX(), stopped);
    EXPECT_EQ(TextOf(lock, "SpriteTime/LabelRemianTime"), "90");  // the clock holds too
    TutorialUI* overlay = TutorialUI::GetInstance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->m_bShowNeedleGuide);
    TapObject(ChildOf(lock, "TriggerCollide"));  // on the overlay's faint dimmer above the lock
    Seconds(0.5f);
    EXPECT_TRUE(lock->_arrLockChip[0]->IsOpen());
    EXPECT_TRUE(GuideProgressMgr::GetInstance()->IsFinishedNeedleUnlockGuide());
    EXPECT_FALSE(overlay->m_bShowNeedleGuide);
    EXPECT_FALSE(overlay->clickEvent);  // the overlay took the tap and ran the strike
}

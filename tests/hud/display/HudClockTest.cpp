#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/player/PlayerMgr.h"
#include "engine/ui/UILabel.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/HudFixture.h"
#include "levels/NormalModeLevel.h"

// A story level whose clock starts at 12 s and runs down with the level manager's frames.
class HudClockTest : public ControlUITest {
  protected:
    void Prepare() override {
        GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
        GameDataMgr::GetInstance()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
        Story()->m_fLeftTime = 12;
    }
    static NormalModeLevel* Story() { return GameDataMgr::GetInstance()->m_oNormalModeLevel.get(); }
    engine::UILabel* Clock() const { return Find(Path("LabelLeftTime"))->GetComponent<engine::UILabel>(); }

    // Each text the clock shows, with its colour and the largest scale it pulsed to meanwhile.
    struct Tick {
        std::string text;
        bool red;
        float scale;
    };
    std::vector<Tick> RunClock(float seconds, int* reviveOpenings) {
        std::vector<Tick> ticks;
        engine::UILabel* lab = Clock();
        bool reviveOpen = false;
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            Frame();
            const bool open = mgr->GetUIInstance(EuUIType::eu_revive_ui) &&
                              mgr->GetUIInstance(EuUIType::eu_revive_ui)->activeSelf();
            if (open && !reviveOpen) ++*reviveOpenings;
            reviveOpen = open;
            const float scale = lab->transform()->localScale().x;
            if (ticks.empty() || ticks.back().text != lab->text())
                ticks.push_back({lab->text(), lab->color().g < 0.5f, scale});
            else if (scale > ticks.back().scale)
                ticks.back().scale = scale;
        }
        return ticks;
    }
};

// From ten seconds down the clock is red and jumps to twice its size at each tick; at 0 it stops and
// the revive screen opens once.
TEST_F(HudClockTest, LastTenSecondsTurnRedPulseAndOpenTheReviveScreenAtZero) {
    int openings = 0;
    const std::vector<Tick> ticks = RunClock(14, &openings);
    ASSERT_GE(ticks.size(), 10u);
    bool sawTen = false, sawNine = false;
    for (const Tick& t : ticks) {
        if (t.text.empty()) continue;
        const int left = std::stoi(t.text);
        EXPECT_EQ(t.text.back(), 's');
        EXPECT_EQ(t.red, left <= 9) << t.text;
        if (left <= 9) {
            EXPECT_GT(t.scale, 1.5f) << t.text << " pulses";
        }
        sawTen = sawTen || left == 10;
        sawNine = sawNine || left == 9;
    }
    EXPECT_TRUE(sawTen && sawNine);
    EXPECT_EQ(ticks.back().text, "0s");
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(hud->IsClockWarning());
}

// A revive after the clock ran out shows the refilled time in white and counts down again.
TEST_F(HudClockTest, ReviveRestartsTheClockInWhite) {
    int openings = 0;
    RunClock(14, &openings);
    ASSERT_EQ(Clock()->text(), "0s");
    mgr->InactiveReviveUI();
    Story()->m_fLeftTime = 30;  // the level's own refill
    hud->Revive();
    EXPECT_FALSE(hud->IsClockWarning());
    const std::vector<Tick> ticks = RunClock(2.5f, &openings);
    ASSERT_FALSE(ticks.empty());
    const int left = std::stoi(ticks.back().text);
    EXPECT_GE(left, 27);
    EXPECT_LE(left, 29);
    EXPECT_FALSE(ticks.back().red);
    EXPECT_EQ(openings, 1);
}

// The health label is the whole part of the player's health; the bar glides towards the fraction and
// a player without full health leaves the bar as it was.
TEST_F(HudClockTest, HealthShowsTheWholePartAndTheBarGlides) {
    auto* player = engine::GameObject::Create("Player")->AddComponent<PlayerMgr>();
    Frame();
    auto* bar = Find(Path("SpriteHP"))->GetComponent<engine::UISprite>();
    player->m_fFullHP = 100;
    player->SetHP(37.9f);
    Frame();
    EXPECT_EQ(Find(Path("LabelHP"))->GetComponent<engine::UILabel>()->text(), "37");
    Seconds(3);
    EXPECT_NEAR(bar->width(), static_cast<int>(0.379f * hud->GetBarWidth()), 2);

    const int before = bar->width();
    player->m_fFullHP = 0;
    player->SetHP(5);
    Seconds(1);
    EXPECT_EQ(bar->width(), before);
}

namespace {

// The number at the top is a clock in a story level and the score in survival, titled only there.
class HudScoreTitleTest : public ControlUITest {
  protected:
    void Prepare() override { GameDataMgr::m_euLevelMode = EuLevelMode::eu_survive_level; }
};

TEST_F(HudScoreTitleTest, SurvivalTitlesTheNumberAtTheTopAsTheScore) {
    Frame();
    auto* title = Find(Path("LabelScoreTitle"))->GetComponent<engine::UILabel>();
    EXPECT_TRUE(title->enabled());
    EXPECT_EQ(title->text(), "SCORE");
}

TEST_F(HudClockTest, AStoryLevelsClockHasNoScoreTitle) {
    Frame();
    EXPECT_FALSE(Find(Path("LabelScoreTitle"))->GetComponent<engine::UILabel>()->enabled());
}

}  // namespace

/*
 * Checks level selection from saved progress to level entry: which chapter opens, which cards are
 * locked, and how taps, arrows and drags move between chapters. Open writes the progress and
 * brings up the screen; the path helpers then name the cards that the tests tap and read. Two page
 * containers serve all five chapters and trade places at each flip, so a container number is never
 * a chapter number. Selected level and chapter are static values of SelectLevelUI, and the level
 * to be played hangs on the store, so the tests read their results there. Tests that swap the
 * resource root put it back before they end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/Transform.h"
#include "engine/ui/UITexture.h"
#include "foundation/flow/LoadedScene.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/LevelInfoDataTable.h"
#include "hud/TutorialUI.h"
#include "levels/NormalModeLevel.h"
#include "menus/MenuFixture.h"
#include "menus/equip/ShopUI.h"
#include "support/ResourceCopy.h"
#include "support/TestFolder.h"

namespace {

class LevelSelectTest : public MenuTest {
  protected:
    // Opens level selection with `unlockLevelId` story levels won.
    void Open(int unlockLevelId = 0) {
        // The progress must be saved before the store is dropped, so that the next store starts
        // from it. With 0 both steps are skipped and the screen opens on level 1.
        if (unlockLevelId > 0) {
            engine::Prefs::SetInt("UNLOCK_LEVEL_ID", unlockLevelId);
            GameDataMgr::ResetInstance();
        }
        EnterMenu(EuUIType::eu_select_level_ui);
    }
    // k is 0 or 1, the container and not the chapter. Container 0 is on show after opening; after
    // one flip it is container 1.
    static std::string Container(int k) {
        return std::string(SELECT) + "/ContainerDown/PanelLevelItem/Pages/ChapterContainer" +
               std::to_string(k);
    }
    static std::string Item(int k, int slot) { return Container(k) + "/LevelItem" + std::to_string(slot); }
    // A card counts as locked when its lock sprite is enabled; the card object itself exists
    // either way.
    static bool Locked(int k, int slot) {
        return Find(Item(k, slot) + "/SpriteLockShell")->GetComponent<engine::UISprite>()->enabled();
    }
    static std::string Dollars(int k, int slot) { return Text(Item(k, slot) + "/RewardDollar/Label"); }
    static const QDX_DATA_TABLE::LevelInfoDataTable::LevelData* Row(int id) {
        return Store()->m_oLevelInfoTable->Item(id);
    }
    // Press, Drag and Release split one gesture into steps, so that a test can look at the pages
    // while the pointer is still down. Each lets at least one frame pass for the screen to react.
    static void Press(const std::string& path) {
        std::string why;
        ASSERT_TRUE(engine::ScriptHooks::Pointer(Find(path), engine::PointerAction::Press, {}, &why)) << why;
        Frame();
    }
    // dx is relative to the press: negative pulls towards the next chapter, positive towards the
    // previous one.
    static void Drag(const std::string& path, float dx) {
        std::string why;
        ASSERT_TRUE(engine::ScriptHooks::Pointer(Find(path), engine::PointerAction::Drag, {dx, 0}, &why))
            << why;
        Frames(2);
    }
    static void Release(const std::string& path) {
        std::string why;
        ASSERT_TRUE(engine::ScriptHooks::Pointer(Find(path), engine::PointerAction::Release, {}, &why))
            << why;
        Frame();
    }
    // Joins sprite name and size into one string, such as "name 28x126", so that a single
    // comparison covers both the picture and its dimensions.
    static std::string ArrowLook(const char* name) {
        engine::UISprite* s = Sprite(std::string(SELECT) + "/ContainerDown/Btn" + name + "/Sprite" + name);
        return s->spriteName() + " " + std::to_string(s->width()) + "x" + std::to_string(s->height());
    }
};

// What ArrowLook returns for an arrow that can flip (LIGHT) and for one at the end of the chapters
// (GRAY), which is also smaller.
constexpr const char* LIGHT = "guanKaLieBiao_fanYe_XuanZhong 28x126";
constexpr const char* GRAY = "guanKaLieBiao_fanYe_weiXuanZhong 16x114";

// With 6 levels won the next one is 7, and (7 - 1) / 6 gives chapter 1, counted from 0. With all
// 30 won there is no level 31, so the selection stays at 30 in chapter 4.
struct ProgressCase {
    int unlockLevelId;
    int selected;
    int chapter;
    // Used as the slot of the selection marker, (selected - 1) % 6: slot 0 for level 7 and slot 5
    // for level 30, where the slots before it are open too.
    int firstOpenSlot;    // on the shown page
    int firstLockedSlot;  // on the shown page; 6 = none
    const char* left;
    const char* right;
};

class LevelPagesTest : public LevelSelectTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(LevelPagesTest, OpensOnTheChapterOfTheNextLevelWithItsLocksAndRewards) {
    const ProgressCase c = GetParam();
    Open(c.unlockLevelId);
    EXPECT_EQ(Top(), "eu_select_level_ui");
    EXPECT_EQ(SelectLevelUI::g_iCurSelectedLevelId, c.selected);
    EXPECT_EQ(SelectLevelUI::g_iCurChapter, c.chapter);
    for (int s = 0; s < 6; ++s) {
        // Level ids start at 1 and chapters and slots at 0: chapter 1, slot 0 is level 7; chapter
        // 4, slot 5 is level 30.
        const int id = 6 * c.chapter + s + 1;
        EXPECT_EQ(Text(Item(0, s) + "/LabelID"), "[ffae51]" + std::to_string(id) + "[-]");
        EXPECT_EQ(Locked(0, s), s >= c.firstLockedSlot) << id;
        // Levels not yet won show their first-win dollars.
        const bool won = id <= c.unlockLevelId;
        // The reward depends on being won, not on being open: with 6 won, level 7 is open but
        // still shows its first-win dollars.
        EXPECT_EQ(Dollars(0, s), std::to_string(won ? Row(id)->m_iRepeatRewardBanknoteCount
                                                    : Row(id)->m_iFirstWinRewardBanknoteCount))
            << id;
    }
    // The selected level carries the marker; the second page holds the following chapter.
    engine::GameObject* marker = Find(Item(0, c.firstOpenSlot) + "/SpriteLastSelectedLevel");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->GetComponent<engine::UISprite>()->enabled());
    // The second container wraps round: on the last chapter, 4, it holds chapter 0 and starts with
    // level 1, although the right arrow is gray and no flip leads there.
    const int nextChapter = (c.chapter + 1) % 5;
    EXPECT_EQ(Text(Item(1, 0) + "/LabelID"), "[ffae51]" + std::to_string(6 * nextChapter + 1) + "[-]");
    EXPECT_EQ(ArrowLook("Left"), c.left);
    EXPECT_EQ(ArrowLook("Right"), c.right);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(
            Sprite(std::string(SELECT) + "/ContainerDown/SpritePageFlag" + std::to_string(i))->enabled(),
            i == c.chapter);
    // Its scene picture comes from the level's row.
    EXPECT_EQ(Find(Item(0, 0) + "/TextureScene")->GetComponent<engine::UITexture>()->texturePath(),
              "Texture/" + std::to_string(Row(6 * c.chapter + 1)->m_iSceneTextureId));
}

// The first chapter with nothing won, a chapter just begun, and the last one with everything won.
// Together they cover both gray arrows and a page without locks.
INSTANTIATE_TEST_SUITE_P(Progress, LevelPagesTest,
                         ::testing::Values(ProgressCase{0, 1, 0, 0, 1, GRAY, LIGHT},
                                           ProgressCase{6, 7, 1, 0, 1, LIGHT, LIGHT},
                                           ProgressCase{30, 30, 4, 5, 6, LIGHT, GRAY}));

TEST_F(LevelSelectTest, AnOpenLevelIsEnteredHalfASecondAfterItsTap) {
    Open();
    Tap(Item(0, 0));
    // The level object is made at the tap, while the scene changes only after the delay.
    ASSERT_NE(Store()->m_oNormalModeLevel, nullptr);
    EXPECT_EQ(Store()->m_oNormalModeLevel->m_iLevelId, 1);
    EXPECT_EQ(SelectLevelUI::g_iCurSelectedLevelId, 1);
    // The key counts from 0, so level 1 is counted under levelFirstEnter0.
    EXPECT_EQ(engine::Prefs::GetInt("levelFirstEnter0"), 1);  // the entry is counted
    // The two waits enclose the half second: at 0.4 s nothing has changed, at 0.6 s the scene
    // value has. The scene itself needs longer to load, hence the further 1.5 s before its name is
    // read.
    Seconds(0.4f);
    EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_default);
    Seconds(0.2f);
    EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_dormitory);
    Seconds(1.5f);
    EXPECT_EQ(SceneName(), "DormitoryScene");
}

TEST_F(LevelSelectTest, ALockedLevelIgnoresTheTap) {
    Open();
    // With nothing won only level 1 is open, so slot 1, level 2, is locked.
    Tap(Item(0, 1));
    Seconds(1);
    EXPECT_EQ(Store()->m_oNormalModeLevel, nullptr);
    EXPECT_EQ(SelectLevelUI::g_iCurSelectedLevelId, 1);
    EXPECT_EQ(SceneName(), "UIScene");
}

// A level whose files cannot be played (an empty group file would start it with no guards, a step
// without a single record would end at once) keeps its card locked, and the game goes on.
TEST_F(LevelSelectTest, ALevelWhoseFilesCannotBePlayedStaysLockedAndIsNotEntered) {
    namespace fs = std::filesystem;
    struct Case {
        const char* file;
        const char* bytes;
        const char* why;
    };
    // Each case spoils one file of level 2 and leaves its other files as they are; why is the
    // reason expected in the log.
    const Case cases[] = {
        {"Level_group_1_2.txt", "", "holds no record this game can read"},
        {"Level_display_1_2_1.txt", "-11,0,0,0,90,0|]", "gives its step no step record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Made anew for each case. The resource root must point away from it again before the loop
        // body ends and the folder goes.
        const cellblock_test::ScratchFolder scratch{"cellblock_select"};
        const fs::path root = scratch.path();
        cellblock_test::LinkResourcesWithLevelFile(root, CELLBLOCK_RESOURCES, c.file, c.bytes);
        engine::Resources::SetRoot(root);

        // One level won makes level 2 open by progress, so the card starts unlocked. Only the tap
        // finds the bad file and locks it.
        Open(1);
        EXPECT_FALSE(Locked(0, 1));
        // Starts after the screen is open, so that only messages from the tap onwards are
        // captured.
        engine::LogCapture log;
        Tap(Item(0, 1));
        Seconds(1);
        EXPECT_EQ(Store()->m_oNormalModeLevel, nullptr);
        EXPECT_TRUE(Locked(0, 1));
        EXPECT_TRUE(log.Contains("story level 2 cannot be played: Data/QDX_LevelData/" + std::string(c.file) +
                                 " " + c.why));
        EXPECT_FALSE(engine::Application::quitRequested()) << "the game goes on";
        EXPECT_EQ(engine::Prefs::GetInt("levelFirstEnter1"), 0)
            << "a level that cannot start is not counted as entered";
        EXPECT_EQ(SceneName(), "UIScene");
        engine::Resources::SetRoot(CELLBLOCK_RESOURCES);
    }
}

// The tap asks the level's files whether it can be played without a word; the level it then enters
// tells of its skipped record once.
TEST_F(LevelSelectTest, ASkippedRecordIsToldOnceFromTheCardsTapToTheLevel) {
    const cellblock_test::ScratchFolder scratch{"cellblock_select_once"};
    std::ifstream shipped(std::string(CELLBLOCK_RESOURCES) + "/Data/QDX_LevelData/Level_group_1_2.txt");
    // The whole shipped file is kept and one bad line added, so the level stays playable and has
    // exactly one record to skip.
    const std::string bytes((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    cellblock_test::LinkResourcesWithLevelFile(scratch.path(), CELLBLOCK_RESOURCES, "Level_group_1_2.txt",
                                               bytes + "office>9>fast>30>0>0>2>1>102\n");
    engine::Resources::SetRoot(scratch.path());

    Open(1);
    engine::LogCapture log;
    Tap(Item(0, 1));
    ASSERT_NE(Store()->m_oNormalModeLevel, nullptr);
    // Covers the half-second delay and the loading of the level, so that a second message from the
    // level's own reading would be counted too.
    Seconds(3);
    EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_hallways_4);
    EXPECT_EQ(log.Count("bad group line, skipped: office>9>fast"), 1);
    engine::Resources::SetRoot(CELLBLOCK_RESOURCES);
}

TEST_F(LevelSelectTest, TapsDuringTheSlideInDoNothing) {
    // Loads the scene directly and taps without waiting, so that the tap falls into the slide-in.
    // Level 1 is open, so a lock cannot be the reason that nothing happens.
    GameDataMgr::g_euInitShowUI = EuUIType::eu_select_level_ui;
    LoadScene("UIScene");
    Tap(Item(0, 0));
    Seconds(1);
    EXPECT_EQ(Store()->m_oNormalModeLevel, nullptr);
}

TEST_F(LevelSelectTest, TheArrowsFlipOneChapterAtATimeWithinTheFive) {
    Open(6);
    const std::string right = std::string(SELECT) + "/ContainerDown/BtnRight";
    const std::string left = std::string(SELECT) + "/ContainerDown/BtnLeft";
    // Six levels won open chapter 1. The chapter value changes at the tap, before the pages have
    // finished moving.
    Tap(right);
    EXPECT_EQ(SelectLevelUI::g_iCurChapter, 2);
    Tap(right);  // during the flip: no second flip
    Seconds(0.5f);
    EXPECT_EQ(SelectLevelUI::g_iCurChapter, 2);
    // Pages lie 615 apart: the old one has moved out to the left and the new one rests at 0.
    EXPECT_FLOAT_EQ(LocalX(Container(0)), -615);
    EXPECT_FLOAT_EQ(LocalX(Container(1)), 0);
    EXPECT_EQ(Text(Item(1, 0) + "/LabelID"), "[ffae51]13[-]");
    EXPECT_TRUE(Locked(1, 0));
    // From chapter 2 the first two taps lead to 1 and 0; the other two find no earlier chapter and
    // change nothing. With the flip to the right that makes three, an odd number, so container 1
    // is on show.
    for (int i = 0; i < 4; ++i) {
        Tap(left);
        Seconds(0.5f);
    }
    // Three flips: the second container shows chapter 0 at rest, the first one waits beside it.
    EXPECT_EQ(SelectLevelUI::g_iCurChapter, 0);
    EXPECT_EQ(ArrowLook("Left"), GRAY);
    EXPECT_EQ(Text(Item(1, 0) + "/LabelID"), "[ffae51]1[-]");
    EXPECT_FLOAT_EQ(LocalX(Container(1)), 0);
    EXPECT_FLOAT_EQ(LocalX(Container(0)), 615);
}

TEST_F(LevelSelectTest, ADragPastTheThresholdSlidesToTheNeighbouringChapter) {
    Open();
    Press(Container(0));
    Drag(Container(0), -400);
    // The pointer is still down: passing the threshold starts the slide by itself, without waiting
    // for the release.
    Seconds(0.5f);
    EXPECT_EQ(SelectLevelUI::g_iCurChapter, 1);
    EXPECT_FLOAT_EQ(LocalX(Container(1)), 0);
    EXPECT_FLOAT_EQ(LocalX(Container(0)), -615);
    EXPECT_EQ(ArrowLook("Left"), LIGHT);
    Release(Container(1));
}

TEST_F(LevelSelectTest, AShortDragReturnsThePageToRest) {
    Open();
    Press(Container(0));
    Drag(Container(0), -100);
    // Below the threshold the page follows the pointer, and its neighbour moves along at the same
    // distance of 615. Only the release sends both back.
    EXPECT_LT(LocalX(Container(0)), -50);
    EXPECT_FLOAT_EQ(LocalX(Container(1)), LocalX(Container(0)) + 615);
    Release(Container(0));
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(LocalX(Container(0)), 0);
    EXPECT_FLOAT_EQ(LocalX(Container(1)), 615);
    EXPECT_EQ(SelectLevelUI::g_iCurChapter, 0);
}

// dx points off the range: positive at chapter 0, negative at chapter 4.
struct EdgeCase {
    int unlockLevelId;
    float dx;
    int chapter;
};

class DragEdgeTest : public LevelSelectTest, public ::testing::WithParamInterface<EdgeCase> {};

// Past the first or the last chapter there is no page: the drag neither moves nor slides.
TEST_P(DragEdgeTest, ADragOffTheChapterRangeKeepsThePageStill) {
    const EdgeCase c = GetParam();
    Open(c.unlockLevelId);
    Press(Container(0));
    Drag(Container(0), c.dx);
    // Checked once with the pointer down and again after the release, since either could start a
    // slide.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(LocalX(Container(0)), 0);
    EXPECT_EQ(SelectLevelUI::g_iCurChapter, c.chapter);
    Release(Container(0));
    Seconds(0.6f);
    EXPECT_EQ(SelectLevelUI::g_iCurChapter, c.chapter);
    EXPECT_FLOAT_EQ(LocalX(Container(0)), 0);
}

// Both ends are tried with 400, which would change the chapter elsewhere, and with 100, which
// would merely shift the page.
INSTANTIATE_TEST_SUITE_P(Edges, DragEdgeTest,
                         ::testing::Values(EdgeCase{0, 400, 0}, EdgeCase{0, 100, 0}, EdgeCase{30, -400, 4},
                                           EdgeCase{30, -100, 4}));

TEST_F(LevelSelectTest, BackSlidesOutToTheMainMenu) {
    Open();
    Tap(std::string(SELECT) + "/ContainerLeft/ContainerBackBtn");
    // The screen stays on top until its slide-out has ended, so the menu is looked for only after
    // the wait.
    EXPECT_EQ(Top(), "eu_select_level_ui");
    Seconds(0.4f);
    EXPECT_EQ(Top(), "eu_first_ui");
    EXPECT_FALSE(Shown(SELECT));
    EXPECT_TRUE(Shown("UIRoot/DisplayRolerPanel(Clone)"));
}

TEST_F(LevelSelectTest, TheCurrencyButtonsOpenTheShopThatComesBackHere) {
    Open();
    Tap(std::string(SELECT) + "/ContainerDiamond");
    EXPECT_EQ(Top(), "eu_shop_ui");
    ASSERT_NE(ShopUI::GetInstance(), nullptr);
    EXPECT_FALSE(ShopUI::GetInstance()->m_bShowDollarWidget);
    // Opening on the gold-bar page flips away from the dollar page; the wait lets that end before
    // going back.
    Seconds(0.5f);
    Tap(std::string(SHOP) + "/ContainerLeft/ContainerBackBtn");
    Seconds(0.4f);
    EXPECT_EQ(Top(), "eu_select_level_ui");
    EXPECT_TRUE(Shown(SELECT));
}

TEST_F(LevelSelectTest, TheFirstLevelGuidePointsAtLevelOneUntilItIsTapped) {
    using Guide = GuideProgressMgr::EuGudie;
    // Set before opening, so that the guide is already due when the screen comes up.
    GuideProgressMgr::GetInstance()->SetCurGuide(Guide::eu_level_1_selectedlevel_ui);
    Open();  // straight to level selection: the tutorial is not finished
    ASSERT_NE(TutorialUI::GetInstance(), nullptr);
    EXPECT_TRUE(TutorialUI::GetInstance()->IsActiveTutorial());
    BackKey();  // no way back while the guide shows
    Seconds(0.5f);
    EXPECT_TRUE(Shown(SELECT));
    // Lifted above the dimmer, the item answers its own tap.
    engine::Transform* lifted = TutorialUI::GetInstance()->transform()->FindDeep("LevelItem0");
    ASSERT_NE(lifted, nullptr);
    std::string why;
    // The card is now found under the tutorial, so the tap goes to that object instead of the
    // usual card path.
    ASSERT_TRUE(engine::ScriptHooks::Pointer(lifted->gameObject(), engine::PointerAction::Tap, {}, &why))
        << why;
    Frames(2);
    EXPECT_FALSE(TutorialUI::GetInstance()->IsActiveTutorial());
    EXPECT_EQ(GuideProgressMgr::GetInstance()->GetCurGuide(), Guide::eu_joystick_control_ui);
    EXPECT_NE(Store()->m_oNormalModeLevel, nullptr);
}

TEST_F(LevelSelectTest, TheSelectedLevelIsTakenFromTheStoreOncePerProcess) {
    Open(3);
    EXPECT_EQ(SelectLevelUI::g_iCurSelectedLevelId, 4);
    // Read afresh, 12 levels won would select level 13 in chapter 2. The selection stays at 4, and
    // the chapter follows it: (4 - 1) / 6 is 0.
    Store()->SetUnlockLevelId(12);
    EnterMenu(EuUIType::eu_select_level_ui);  // a new menu scene in the same process
    EXPECT_EQ(SelectLevelUI::g_iCurSelectedLevelId, 4);
    EXPECT_EQ(SelectLevelUI::g_iCurChapter, 0);
}

}  // namespace

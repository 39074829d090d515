// Every screen template as a player first sees it, at the design size, at 16:9 and 16:10, and at the
// narrowest and widest screens the game supports: label text (measured with the window's font) stays inside
// its widget (and on a button or tab, inside its face) and clear of other text and of pictures that are not
// its background, no widget of an open screen hangs partly off the screen, no button lies under another
// widget that would take its touches, and a screen play opens over the display covers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScreenFit.h"
#include "characters/player/PlayerMgr.h"
#include "engine/app/TextCache.h"
#include "engine/app/WindowFrontEnd.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/Template.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITouchCollider.h"
#include "engine/ui/UIWidget.h"
#include "foundation/pools/HPWidget.h"
#include "foundation/pools/ShowDamageValue.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/display/ControlUI.h"
#include "hud/endscreens/SuccessUI.h"
#include "levels/NormalModeLevel.h"
#include "levels/SurviveModeLevel.h"
#include "levels/cards/CardItem.h"
#include "levels/minigames/EuSmallGameType.h"
#include "menus/fitting/MyWidgetScale.h"
#include "support/GameFixture.h"

namespace {

using cellblock_test::FitProblem;

struct ScreenSize {
    const char* name;
    int width;
    int height;
};
constexpr ScreenSize kSizes[] = {{"design 1280x768", 1280, 768},
                                 {"16:9 1280x720", 1280, 720},
                                 {"16:10 1280x800", 1280, 800},
                                 {"4:3 1024x768", 1024, 768},
                                 {"21:9 1680x720", 1680, 720}};

class ScreenFitCheck;
struct ScreenCase {
    const char* screen;  // template path under resources/UI/
    std::function<void(ScreenFitCheck&)> open;
    const char* copy = nullptr;  // a pattern of the names its copies take, when not "<template>(Clone)"
    std::vector<const char*> taps = {};  // taps to the screen's other states, each checked in turn
    const char* variant = nullptr;       // names a second case of the same template
    const char* over = nullptr;          // the screens play opens it over, which it covers
};
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.screen;
}

class ScreenFitCheck : public LevelManagersTest, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    void SetUp() override {
        LevelManagersTest::SetUp();
        const std::string font = engine::WindowOptions{}.fontFile;
        ASSERT_TRUE(std::filesystem::exists(font)) << "the window's font is missing: " << font;
        ASSERT_TRUE(text_.Open(font));
        engine::UIText::SetGlyphMeasure(
            [this](uint32_t cp, int size, const std::string&) { return text_.Advance(cp, size); });
    }

  public:
    // A player who has been through the tutorial, on a fresh screen of the given size.
    void Fresh(const ScreenSize& size) {
        engine::Engine::Reset();
        LevelManagersTest::SetUp();
        engine::UIText::SetGlyphMeasure(
            [this](uint32_t cp, int s, const std::string&) { return text_.Advance(cp, s); });
        engine::Screen::SetSize(size.width, size.height);
        MyWidgetScale::g_bInit = true;
        MyWidgetScale::g_fAdaptedX = 0;
        UseSavedProgress();
        TeachEveryControl();
    }
    // The menu scene opened on a screen, its slide-in over.
    void Menu(EuUIType first) {
        GameDataMgr::g_euInitShowUI = first;
        LoadScene("UIScene");
        Seconds(1.0f);
    }
    // A running level's managers without its scene; the display shown.
    UIMgr* Level() {
        MakeLevelManagers();
        // The templates a level scene hands its screen manager.
        mgr->m_prefabDialogUI = engine::Prefab::Load("UI/DialogPanel");
        mgr->m_prefabMiniMapUI = engine::Prefab::Load("UI/MiniMapPanel");
        mgr->m_prefabAttackEffectPanel = engine::Prefab::Load("UI/AttackEffectPanel");
        mgr->m_prefabTransitionUI = engine::Prefab::Load("UI/TransitionPanel");
        mgr->ActiveControlUI();
        Frame();
        return mgr;
    }
    void Settle() { Seconds(1.0f); }
    using GameTest::Find;
    using GameTest::Frame;
    using GameTest::LoadScene;
    using GameTest::MakeUIRoot;
    using GameTest::Seconds;
    using GameTest::Tap;

  private:
    engine::TextCache text_;
};

// Menu screens open as the game opens them on its return from a level.
auto MenuOn(EuUIType first) {
    return [first](ScreenFitCheck& t) { t.Menu(first); };
}
// In-level screens open as the level's events open them.
auto InLevel(std::function<void(UIMgr*)> open) {
    return [open](ScreenFitCheck& t) {
        open(t.Level());
        t.Settle();
    };
}
// The first story level in its scene, as the player walks in.
void StoryLevelOne(ScreenFitCheck& t) {
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
    GameDataMgr::GetInstance()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
    t.LoadScene("DormitoryScene");
    t.Settle();
}
// A survival run in its first scene: the display shows the score with its title.
void SurvivalRun(ScreenFitCheck& t) {
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_survive_level;
    GameDataMgr::GetInstance()->m_oSurviveModeLevel = std::make_unique<SurviveModeLevel>(0, 1);
    t.LoadScene("DormitoryScene");
    t.Settle();
}
// The prop pointers of a fight in the first story level's scene, a number just risen over the player.
void PointersInAFight(ScreenFitCheck& t) {
    StoryLevelOne(t);
    ControlUI* hud = ControlUI::GetInstance();
    hud->ActiveUseGrenadeGuide();
    hud->ActiveUseHealPackage();
    ASSERT_NE(PlayerMgr::GetInstance(), nullptr);
    PlayerMgr::GetInstance()->DecreaseHP(0, false);
    t.Seconds(0.2f);
    engine::GameObject* number = t.Find("UIRoot/HPWidget/WidgetHPText(Clone)/Label");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetComponent<engine::UILabel>()->text(), "miss!");
}
// The loot cards turned face up on the success screen, each showing one of `rewards`: weapons stand
// raised and turned on their card.
auto CardsShowing(std::array<int, SuccessUI::CARD_COUNT> rewards) {
    return InLevel([rewards](UIMgr* m) {
        m->ActiveSuccessUI();
        engine::GameObject* screen = m->GetUIInstance(EuUIType::eu_success_ui);
        SuccessUI* success = screen ? screen->GetComponent<SuccessUI>() : nullptr;
        ASSERT_NE(success, nullptr);
        for (int i = 0; i < SuccessUI::CARD_COUNT; ++i) {
            CardItem* card = success->m_arrCardItem[i].Get();
            ASSERT_NE(card, nullptr);
            card->SetCard(rewards[i], 1);
            card->ReverseCard(nullptr);
        }
    });
}
// The display, under the screens a level opens over it.
constexpr const char* kDisplay = "ControlUI\\(Clone\\)";
auto SmallGame(EuSmallGameType type) {
    return InLevel([type](UIMgr* m) { m->ActiveSmallGame(type, nullptr); });
}

const ScreenCase kScreens[] = {
    // The consent panel of the first scene, laid into the scene itself.
    {"PrivacyPanel", [](ScreenFitCheck& t) { t.LoadScene("SplashScene"); }, "PrivacyPanel"},
    {"FirstUIPanel", MenuOn(EuUIType::eu_first_ui)},
    {"EquipUIPanel",
     MenuOn(EuUIType::eu_equip_ui),
     nullptr,
     {"UIRoot/EquipUIPanel(Clone)/ContainerDown/SpriteArmors",
      "UIRoot/EquipUIPanel(Clone)/ContainerDown/SpriteItems",
      "UIRoot/EquipUIPanel(Clone)/ContainerDown/SpriteStats"}},
    {"EquipItemWidget", MenuOn(EuUIType::eu_equip_ui), "EquipItem[0-9]+"},
    {"BuyEquipUIPanel",
     [](ScreenFitCheck& t) {
         GameDataMgr::g_iUpgradeShowWeaponId = 102;
         t.Menu(EuUIType::eu_buyupgrade_ui);
     }},
    {"SelectLevelUIPanel", MenuOn(EuUIType::eu_select_level_ui)},
    {"LevelItem", MenuOn(EuUIType::eu_select_level_ui), "LevelItem[0-9]+"},
    {"SkillPanel", MenuOn(EuUIType::eu_skill_ui)},
    {"SkillBarBg", MenuOn(EuUIType::eu_skill_ui), "SkillBar[0-9]+"},
    {"SkillCellItem", MenuOn(EuUIType::eu_skill_ui), "cell[0-9]+"},
    {"RewardPanel",
     MenuOn(EuUIType::eu_reward_ui),
     nullptr,
     {"UIRoot/RewardPanel(Clone)/ContainerDown/SpriteDailyTask",
      "UIRoot/RewardPanel(Clone)/ContainerDown/SpriteLuckyDraw",
      "UIRoot/RewardPanel(Clone)/ContainerDown/SpriteSignin"}},
    {"SignInItem", MenuOn(EuUIType::eu_reward_ui), "SignInItem[0-9]+"},
    {"RaffleSubItem", MenuOn(EuUIType::eu_reward_ui), "RaffleSubItem[0-9]+"},
    {"ContainerAchievementItem", MenuOn(EuUIType::eu_reward_ui), "Row[0-9]+"},
    // The model's turning area, as the main menu shows it on the way back from a screen.
    {"DisplayRolerPanel",
     [](ScreenFitCheck& t) {
         t.Menu(EuUIType::eu_skill_ui);
         t.Tap("UIRoot/SkillPanel(Clone)/ContainerLeft/ContainerBtnBack");
         t.Settle();
     }},
    {"ShopPanel", InLevel([](UIMgr* m) { m->ActiveShopUI(); })},
    {"LoadingPanel", InLevel([](UIMgr* m) { m->ActiveLoadingUI(); })},
    {"SettingPanel", InLevel([](UIMgr* m) { m->ActiveSettingUI(); })},
    {"CreditsPanel", InLevel([](UIMgr* m) { m->ActiveCreditsUI(); })},
    {"ExitUIPanel", InLevel([](UIMgr* m) { m->ActiveExitUI(); })},
    {"RatePanel", InLevel([](UIMgr* m) { m->ActiveRateUI(nullptr); })},
    {"PromptPanel", InLevel([](UIMgr* m) {
         m->ActivePromptUI(EuUIType::eu_first_ui, "Not enough gems", nullptr, "PROMPT", 35);
     })},
    {"PromptPropPanel", InLevel([](UIMgr* m) { m->ActivePromptPropUI(EuUIType::eu_first_ui, 2, nullptr); })},
    {"HINTPanel", InLevel([](UIMgr* m) { m->ActiveHintUI(EuUIType::eu_first_ui, true, nullptr); })},
    {"VideoAdRewardPanel", InLevel([](UIMgr* m) { m->ActiveVideoAdUI(); })},
    {"DialogPanel", InLevel([](UIMgr* m) { m->ActiveDialogUI(1, nullptr); })},
    {"TransitionPanel", InLevel([](UIMgr* m) { m->ActiveTransitionUI(nullptr); })},
    {"ControlUI", StoryLevelOne},
    {"ControlUI", SurvivalRun, nullptr, {}, "Survival"},
    {"MiniMapPanel", InLevel([](UIMgr* m) { m->ActiveMiniMapUI(); })},
    {"PausePanel", InLevel([](UIMgr* m) { m->ActivePauseUI(); })},
    {"RevivePanel", InLevel([](UIMgr* m) { m->ActiveReviveUI(); }), nullptr, {}, nullptr, kDisplay},
    {"SuccessPanel", InLevel([](UIMgr* m) { m->ActiveSuccessUI(); }), nullptr, {}, nullptr, kDisplay},
    // Face down, then with the first card open and the others priced.
    {"BoxCardItem",
     InLevel([](UIMgr* m) { m->ActiveSuccessUI(); }),
     nullptr,
     {"UIRoot/SuccessPanel(Clone)/BoxCardItem(Clone)"}},
    {"BoxCardItem", CardsShowing({101, 102, 103, 104}), nullptr, {}, "Blades"},
    {"BoxCardItem", CardsShowing({205, 207, 209, 210}), nullptr, {}, "Guns"},
    {"FailedPanel", InLevel([](UIMgr* m) { m->ActiveFailedUI(true); }), nullptr, {}, nullptr, kDisplay},
    {"FailedPanel2", InLevel([](UIMgr* m) { m->ActiveFailedUI(false); }), nullptr, {}, nullptr, kDisplay},
    {"LevelInfoPanel", InLevel([](UIMgr* m) { m->ActiveLevelInfoUI(); })},
    {"CharacterSessionUI", InLevel([](UIMgr* m) { m->ActiveCharacterSessionUI(1, 1, nullptr); })},
    // The overlay as the first failed level shows it, pointing at the upgrade.
    {"TutorialPanel", InLevel([](UIMgr* m) { m->ActiveFailedUI(true); })},
    {"PanelHP", InLevel([](UIMgr* m) { m->ActiveHPPanel(); })},
    {"AttackEffectPanel", InLevel([](UIMgr* m) { m->GetShowAttackEffectPanel(); })},
    // Both pointers while the player fights: a blow he dodged floats "miss!" up from his head.
    {"FingerGuide", PointersInAFight, "grenadeGuide|healPackageGuide"},
    {"SmallMapPanel", StoryLevelOne, "SmallMapPanel"},  // laid into the display's tree
    {"WidgetHPText",
     [](ScreenFitCheck& t) {
         t.Level();
         engine::GameObject* pool = engine::GameObject::Create("HPWidget");
         pool->transform()->SetParent(engine::UIRoot::first()->transform(), false);
         ShowDamageValue* shown = pool->AddComponent<HPWidget>()->SpawnInjureShowObject();
         ASSERT_NE(shown, nullptr);
         shown->UpdateValue("-1250", engine::Color(1, 0.2f, 0.2f, 1));
         t.Frame();
     }},
    {"Poker",
     [](ScreenFitCheck& t) {
         std::vector<std::string> scenes = GameSceneList();
         scenes.push_back("Blackjack");
         engine::SceneManager::SetBuildList(scenes);
         t.LoadScene("Blackjack");
         t.Seconds(3);
         t.Tap("BtnDeal");
         t.Seconds(2);
     }},
    {"SmallGame/PuzzleGame", SmallGame(EuSmallGameType::eu_puzzle_game), nullptr, {}, nullptr, kDisplay},
    {"SmallGame/GuessDataGame",
     SmallGame(EuSmallGameType::eu_guess_data_game),
     nullptr,
     {},
     nullptr,
     kDisplay},
    {"DigitalItem", SmallGame(EuSmallGameType::eu_guess_data_game), "DigitalItem[0-9]+"},
    {"SmallGame/ElectricalPanel",
     SmallGame(EuSmallGameType::eu_password_lock),
     nullptr,
     {},
     nullptr,
     kDisplay},
    {"SmallGame/RotateDataGame",
     SmallGame(EuSmallGameType::eu_rotate_data_unlock),
     nullptr,
     {},
     nullptr,
     kDisplay},
    {"DataItem", SmallGame(EuSmallGameType::eu_rotate_data_unlock), "[0-9]+_[0-9]+"},
    {"SmallGame/TrimThread", SmallGame(EuSmallGameType::eu_trim_thread), nullptr, {}, nullptr, kDisplay},
    {"ThreadItem", SmallGame(EuSmallGameType::eu_trim_thread), "ThreadItem[0-9]+"},
    {"SmallGame/UnlockWithNeedle",
     SmallGame(EuSmallGameType::eu_needle_unlock),
     nullptr,
     {},
     nullptr,
     kDisplay},
};

// Places the game's rules fix, kept although they overlap.
struct Known {
    const char* screen;
    const char* widget;  // a pattern of the widget's path under the screen's copy
    const char* why;
};
const Known kKnown[] = {
    {"PuzzleGame", "Texture_[0-9]+",
     "the deal scatters the twelve pieces in two columns, each piece in a band a twelfth of the column high, "
     "so they overlap; the player drags the top one away first"},
};

bool IsKnown(const std::string& screen, const FitProblem& p) {
    return std::any_of(std::begin(kKnown), std::end(kKnown), [&](const Known& k) {
        return screen == k.screen && std::regex_match(p.widget, std::regex(k.widget));
    });
}

TEST_P(ScreenFitCheck, FitsTheScreen) {
    const ScreenCase& c = GetParam();
    std::string name = c.screen;
    name = name.substr(name.rfind('/') + 1);
    for (const ScreenSize& size : kSizes) {
        SCOPED_TRACE(size.name);
        Fresh(size);
        c.open(*this);
        int widgets = 0;
        auto check = [&](const std::string& state) {
            const cellblock_test::FitReport report =
                cellblock_test::CheckFit(c.copy ? std::string(c.copy) : name + "\\(Clone\\)");
            EXPECT_GT(report.copies, 0) << name << state << " is not on screen at " << size.name;
            for (const FitProblem& p : report.problems)
                if (!IsKnown(name, p))
                    ADD_FAILURE() << name << state << " at " << size.name << ": " << p.what;
            widgets += report.widgets;
            if (!c.over) return;
            const cellblock_test::FitReport cover =
                cellblock_test::CheckCover(c.copy ? std::string(c.copy) : name + "\\(Clone\\)", c.over);
            for (const FitProblem& p : cover.problems)
                ADD_FAILURE() << name << state << " over " << c.over << " at " << size.name << ": " << p.what;
        };
        check("");
        for (const char* tap : c.taps) {
            Tap(tap);
            Settle();
            check(std::string(" after a tap on ") + tap);
        }
        RecordProperty(std::string("widgets_") + std::to_string(size.width), widgets);
    }
}

// Every template the game ships has its case.
TEST(ScreenFitCheckCases, CoverEveryTemplate) {
    namespace fs = std::filesystem;
    const fs::path ui = fs::path(CELLBLOCK_RESOURCES) / "UI";
    std::set<std::string> listed;
    for (const ScreenCase& c : kScreens) listed.insert(c.screen);
    for (const auto& entry : fs::recursive_directory_iterator(ui)) {
        fs::path rel = fs::relative(entry.path(), ui);
        if (entry.path().extension() != ".json" || *rel.begin() == "Atlas") continue;
        const std::string name = rel.replace_extension().generic_string();
        EXPECT_TRUE(listed.count(name)) << "no layout case for UI/" << name;
    }
}

std::string CaseName(const ::testing::TestParamInfo<ScreenCase>& info) {
    std::string s = info.param.screen;
    if (info.param.variant) s += std::string("_") + info.param.variant;
    std::replace(s.begin(), s.end(), '/', '_');
    return s;
}

INSTANTIATE_TEST_SUITE_P(Templates, ScreenFitCheck, ::testing::ValuesIn(kScreens), CaseName);

}  // namespace

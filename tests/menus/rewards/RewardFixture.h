#pragma once
// The reward centre in a headless menu: a UI root, a screen manager, a fixed device date, videos not
// ready, the network up, and a fresh video-bonus manager. Tables can be replaced by a test's own
// rows (the other shipped resources stay), and the progress store rebuilt from the preferences as a
// new start would.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/ui/UISprite.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "menus/rewards/RewardUI.h"
#include "menus/rewards/VideoAdRewardMgr.h"
#include "support/GameFixture.h"
#include "support/TestFolder.h"

class GameDataMgr;

// The baton: a levelled catalogue item, one level per buy, that the reward tests win and buy.
inline constexpr int BATON = 102;

class RewardTest : public GameTest {
  protected:
    static constexpr const char* PANEL = "UIRoot/RewardPanel(Clone)";

    void SetUp() override {
        GameTest::SetUp();
        mgr_ = nullptr;
        SetDate("2027-01-05T10:00:00");
    }
    void TearDown() override {
        if (!root_.empty()) std::filesystem::remove_all(root_);
        GameTest::TearDown();
    }

    static void SetDate(const char* text) { engine::LocalClock::Set(*engine::DateTime::Parse(text)); }
    static GameDataMgr* Data();
    // A new start over the same preferences: the store and the day's bookkeeping are read again.
    static GameDataMgr* Restart();

    // Replaces shipped tables by the given texts ("RaffleTable" -> rows) and restarts the store.
    void UseTables(const std::map<std::string, std::string>& tables) {
        root_ = cellblock_test::TestFolder("cellblock_rewards");
        std::filesystem::remove_all(root_);
        const std::filesystem::path shipped = CELLBLOCK_RESOURCES;
        std::filesystem::create_directories(root_ / "Data/QDX_TableData");
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.path().filename() != "Data")
                std::filesystem::create_directory_symlink(entry.path(), root_ / entry.path().filename());
        for (const auto& entry : std::filesystem::directory_iterator(shipped / "Data/QDX_TableData")) {
            const std::string name = entry.path().stem().string();
            if (!tables.count(name))
                std::filesystem::create_symlink(entry.path(),
                                                root_ / "Data/QDX_TableData" / entry.path().filename());
        }
        for (const auto& [name, text] : tables)
            std::ofstream(root_ / "Data/QDX_TableData" / (name + ".txt"), std::ios::binary) << text;
        engine::Resources::SetRoot(root_);
        engine::Resources::ClearCache();
        Restart();
    }

    // The reward centre open on top, slid in; a caller's tab is chosen at once, as the launch does.
    RewardUI* OpenRewardCentre(RewardUI::EuTabType tab = RewardUI::EuTabType::eu_null) {
        if (!mgr_) {
            MakeUIRoot();
            mgr_ = engine::GameObject::Create("UIMgr")->AddComponent<UIMgr>();
        }
        mgr_->ActiveRewardUI();
        if (tab != RewardUI::EuTabType::eu_null) RewardUI::GetInstance()->ShiftTab(tab, false, true);
        Seconds(0.5f);
        return RewardUI::GetInstance();
    }
    UIMgr* Mgr() const { return mgr_; }
    // A tab button of the reward centre, then its fade.
    void TapTab(const char* button) {
        Tap(std::string(PANEL) + "/ContainerDown/" + button);
        Seconds(0.3f);
    }
    static bool HintShown(RewardUI* reward, RewardUI::EuTabType tab) {
        engine::UISprite* flag = reward->GetHintFlag(tab);
        return flag && flag->gameObject()->activeInHierarchy();
    }
    static std::string TopScreen() { return EnumToString(UIMgr::GetInstance()->m_euTopUI); }

  private:
    UIMgr* mgr_ = nullptr;
    std::filesystem::path root_;
};

// The progress store's construction, its keys, restarts, a damaged file, flags and the currency event.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "StoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/tables/SkillInfoTable.h"

using engine::Prefs;

class GameDataMgrTest : public StoreTest {};

// Expects an empty preference store, so each value read here is a default that the store supplies
// itself.
TEST_F(GameDataMgrTest, FreshStoreHoldsTheFirstRunValues) {
    GameDataMgr* store = Store();
    EXPECT_EQ(store->GetDollar(), 1030);
    EXPECT_EQ(store->GetGoldBar(), 0);
    EXPECT_EQ(store->GetPlayerLevel(), 1);
    EXPECT_EQ(store->GetPlayerExp(), 0);
    EXPECT_EQ(store->GetPlayerHonor(), 0);
    EXPECT_EQ(store->GetUnlockLevelId(), 0);
    EXPECT_TRUE(store->IsNotification());
    EXPECT_FLOAT_EQ(store->GetSound(), 1);
    EXPECT_FLOAT_EQ(store->GetMusic(), 1);
    EXPECT_EQ(GameDataMgr::g_euPhoneConfig, EuPhoneConfiguration::eu_config_normal);
    EXPECT_EQ(store->GetSurviveLeftTimes(), 3);  // the stored begin time 0 is another day
    // Decided by the menu start-up, not by the constructor.
    EXPECT_EQ(store->GetUseDollarFreeRaffleTimes(), 0);
    EXPECT_FALSE(store->IsSignComplete());

    // The default props are written to the preference store at once; slot 2 stays empty.
    EXPECT_EQ(Prefs::GetInt("EquippedProps_0"), 5010);
    EXPECT_EQ(Prefs::GetInt("EquippedProps_1"), 5210);
    // HasKey is asked because GetInt could not tell a missing key from a stored default value.
    EXPECT_FALSE(Prefs::HasKey("EquippedProps_2"));
    EXPECT_EQ(store->m_arrSelectedProp,
              (std::array<EuProp, 3>{EuProp::eu_grenade, EuProp::eu_health_pack_1, EuProp::eu_null}));
    EXPECT_EQ(store->m_euSelectedMeleeWeapon, EuWeaponType::eu_bare_handed);
    EXPECT_EQ(store->m_euSelectedRangedWeapon, EuWeaponType::eu_null);

    EXPECT_TRUE(store->IsFirstShowLoading());
    EXPECT_TRUE(store->IsFirstStartupGame());
    EXPECT_TRUE(store->IsFirstUseGrenade());
    EXPECT_TRUE(store->IsActiveRate());
    EXPECT_TRUE(store->IsShowMoreGameHint());
    EXPECT_FALSE(store->IsFinishedTutorial());
    // Every skill starts at its row's begin level.
    ASSERT_GT(store->m_iSkillCount, 0);
    // The assertion above ends the test when there are no skills, so row 0 is read only if it
    // exists.
    EXPECT_EQ(store->GetSkillLevel(0), store->m_oSkillInfoTable->Item(0)->m_iBeginLevel);
}

TEST_F(GameDataMgrTest, DeviceClassComesFromTheMemorySizes) {
    struct Case {
        int graphicsMb, systemMb;
        EuPhoneConfiguration expected;
        float volume;
    };
    // Either size alone can make the device small: graphics memory below 100 or system memory
    // below 500. 100/500 sits on both limits and is still normal, while 99/4000 and 2048/499 each
    // miss one. A small device also starts with sound and music at 0.
    for (Case c : {Case{99, 4000, EuPhoneConfiguration::eu_config_smallphone, 0},
                   Case{100, 500, EuPhoneConfiguration::eu_config_normal, 1},
                   Case{2048, 499, EuPhoneConfiguration::eu_config_smallphone, 0},
                   Case{64, 256, EuPhoneConfiguration::eu_config_smallphone, 0}}) {
        SCOPED_TRACE(std::to_string(c.graphicsMb) + "/" + std::to_string(c.systemMb));
        // The sizes have to be set before the store is built, because the class and the default
        // volumes are settled at that point.
        engine::SystemInfo::SetMemory(c.graphicsMb, c.systemMb);
        Restart();
        GameDataMgr* store = Store();
        EXPECT_EQ(GameDataMgr::g_euPhoneConfig, c.expected);
        EXPECT_FLOAT_EQ(store->GetSound(), c.volume);
        EXPECT_FLOAT_EQ(store->GetMusic(), c.volume);
    }
}

TEST_F(GameDataMgrTest, EverySetterWritesItsKeyWithoutAFlush) {
    GameDataMgr* store = Store();
    // Saving first means that the dirty check after the setters reflects writes made since this
    // point, not the defaults written while the store was built.
    ASSERT_TRUE(Prefs::Save());
    struct Case {
        const char* key;
        std::function<void(GameDataMgr&, int)> set;
    };
    // The keys are spelled out as literals, uneven spelling included, because they are the names
    // under which progress is saved: a renamed key would no longer find values written earlier.
    // The lambdas give all setters one signature, so a single loop can drive them.
    const std::vector<Case> cases = {
        {"dollar", [](GameDataMgr& s, int v) { s.SetDollar(v); }},
        {"goldBar", [](GameDataMgr& s, int v) { s.SetGoldBar(v); }},
        {"playerHonor", [](GameDataMgr& s, int v) { s.SetPlayerHonor(v); }},
        {"playerLevel", [](GameDataMgr& s, int v) { s.SetPlayerLevel(v); }},
        {"playerExp", [](GameDataMgr& s, int v) { s.SetPlayerExp(v); }},
        {"UNLOCK_LEVEL_ID", [](GameDataMgr& s, int v) { s.SetUnlockLevelId(v); }},
        {"notification", [](GameDataMgr& s, int v) { s.SetNotification(v); }},
        {"SurviveModeHighScore", [](GameDataMgr& s, int v) { s.SetSurviveModeHighScore(v); }},
        {"dollarRaffleLuckyValue", [](GameDataMgr& s, int v) { s.SetDollarRaffleLuckyValue(v); }},
        {"diamondRaffleLuckyValue", [](GameDataMgr& s, int v) { s.SetDiamondRaffleLuckyValue(v); }},
        {"signinTimes", [](GameDataMgr& s, int v) { s.SetHaveSignedDays(v); }},
        {"freeRaffleTimesUseDollar", [](GameDataMgr& s, int v) { s.SetUseDollarFreeRaffleTimes(v); }},
        {"surviveLeftTimes", [](GameDataMgr& s, int v) { s.SetSurviveLeftTimes(v); }},
        {"KillNpcCount", [](GameDataMgr& s, int v) { s.SetKillNPCCount(v); }},
        {"killNPCByPistol", [](GameDataMgr& s, int v) { s.SetKillNPCCountByPistol(v); }},
        {"killNPCByMeleeAttack", [](GameDataMgr& s, int v) { s.SetKillNPCCountByMeleeAttack(v); }},
        {"killnpcByRangedAttack", [](GameDataMgr& s, int v) { s.SetKillNPCCountByRangedAttack(v); }},
        {"killnpcByMolotov", [](GameDataMgr& s, int v) { s.SetKillNPCCountByMolotov(v); }},
        {"killNPCByThrowItems", [](GameDataMgr& s, int v) { s.SetKillNPCCountByThrowItems(v); }},
        {"killNpcBySneak", [](GameDataMgr& s, int v) { s.SetKillNPCCountBySneaking(v); }},
        {"useMedikitTimes", [](GameDataMgr& s, int v) { s.SetUseMedikitTimes(v); }},
        {"needUnlockTimes", [](GameDataMgr& s, int v) { s.SetNeedleUnlockTimes(v); }},
        {"guessDataTimes", [](GameDataMgr& s, int v) { s.SetGuessDataTimes(v); }},
        {"passwordUnlockTimes", [](GameDataMgr& s, int v) { s.SetInputPasswordUnlockTimes(v); }},
        {"closeMonitorTimes", [](GameDataMgr& s, int v) { s.SetCloseMonitorTimes(v); }},
        {"trimThreadTimes", [](GameDataMgr& s, int v) { s.SetTrimThreadTimes(v); }},
        {"rotateDataGameTimes", [](GameDataMgr& s, int v) { s.SetRotateDataGameTimes(v); }},
        {"equipUpgradeTimes", [](GameDataMgr& s, int v) { s.SetEquipUpgradeTimes(v); }},
    };
    for (const Case& c : cases) {
        c.set(*store, 1);  // within every key's range
        // The fallback of -100 differs from the written 1, so a setter that misses its key shows
        // up as a failure instead of passing on a default.
        EXPECT_EQ(Prefs::GetInt(c.key, -100), 1) << c.key;
    }
    store->SetSound(0.25f);
    store->SetMusic(0.5f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("sound"), 0.25f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("music"), 0.5f);

    // One-time marks write 1.
    for (auto [key, mark] : std::vector<std::pair<const char*, void (GameDataMgr::*)()>>{
             {"firstShowLoading", &GameDataMgr::SaveFirstShowLoading},
             {"firstStartupGame", &GameDataMgr::SaveFirstStartupGame},
             {"firstUpgradeEquip", &GameDataMgr::SaveFirstUpgradeEquip},
             {"firstSlot", &GameDataMgr::SaveFirstSlot},
             {"firstSkillUpgrade", &GameDataMgr::SaveFirstSkillUpgrade},
             {"firstEnterSurviveMode", &GameDataMgr::SaveFirstEnterSurviveMode},
             {"AchieveClaimFlag", &GameDataMgr::SaveFirstClaimAchievement},
             {"firstUseHealPackage", &GameDataMgr::SaveFirstUseHealPackage},
             {"firstUseGrenade", &GameDataMgr::SaveFirstUseGrenade},
             {"showRateFlag", &GameDataMgr::SaveActiveRate},
             {"moregameHint", &GameDataMgr::SaveEnterMoreGame}}) {
        (store->*mark)();
        // The marks take no argument, so the stored 1 is their whole effect on the preference
        // store.
        EXPECT_EQ(Prefs::GetInt(key), 1) << key;
    }
    // None of them flushed.
    EXPECT_TRUE(Prefs::dirty());

    // Level 60 is cut to the upper limit of 50 before it is stored, so the getter and the key
    // agree.
    store->SetPlayerLevel(60);
    EXPECT_EQ(store->GetPlayerLevel(), 50);
    EXPECT_EQ(Prefs::GetInt("playerLevel"), 50);
}

// Setters change the preferences in memory only, and a value survives a restart only if a flush
// follows it. The test puts writes before and after each flush to show which side is kept.
TEST_F(GameDataMgrTest, RestartSeesFlushedValuesAndLosesTheRest) {
    Store()->SetDollar(5000);
    Store()->SetKillNPCCount(12);
    Guide()->SaveMonitorGuide();
    engine::Engine::SetFocus(false);  // focus loss flushes
    engine::Engine::SetFocus(true);
    // These two writes come after the focus flush, so the restart drops them and both read 0
    // again, while the dollars, the kill count and the guide mark written earlier survive.
    Store()->SetGoldBar(40);  // written, never flushed
    Store()->SetCloseMonitorTimes(3);
    Restart();
    EXPECT_EQ(Store()->GetDollar(), 5000);
    EXPECT_EQ(Store()->GetKillNPCCount(), 12);
    EXPECT_TRUE(Guide()->IsFinishedMonitorGuide());
    EXPECT_EQ(Store()->GetGoldBar(), 0);
    EXPECT_EQ(Store()->GetCloseMonitorTimes(), 0);

    // A flush point of the store itself, and the quit flush.
    Store()->SetGoldBar(9);
    // This call flushes the whole preference store, so it also saves the gold bars set just before
    // it.
    Store()->SetFinishTutorialFlag();
    Store()->SetPlayerHonor(77);
    // The honor was set after the last flush, so only the flush at shutdown can carry the 77 over
    // the restart.
    engine::Engine::Shutdown();
    Restart();
    EXPECT_EQ(Store()->GetGoldBar(), 9);
    EXPECT_TRUE(Store()->IsFinishedTutorial());
    EXPECT_EQ(Store()->GetPlayerHonor(), 77);
}

TEST_F(GameDataMgrTest, DamagedPreferenceFileStartsFromDefaults) {
    Store()->SetDollar(4321);
    ASSERT_TRUE(Prefs::Save());
    {
        // The inner scope closes the stream, so the cut-off text is on disk before the restart
        // reads it.
        std::ofstream out(file_, std::ios::binary | std::ios::trunc);
        out << "{\"dollar\": {\"i\": 43";  // cut off mid-write
    }
    // The capture has to exist before the restart, since the damage is reported while the file is
    // loaded.
    engine::LogCapture log;
    Restart();
    EXPECT_TRUE(log.Contains("is damaged"));
    // The engine keeps the damaged file aside and starts empty; the game starts from defaults.
    EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.json.damaged"));
    EXPECT_EQ(Store()->GetDollar(), 1030);
    EXPECT_EQ(Store()->m_arrEquippedPropsId[0], 5010);

    // Values of the wrong kind or out of range are read as their defaults, with a log line.
    Prefs::SetString("playerLevel", "twelve");
    // A count of 1 would be valid by itself, but the unreadable begin time below is taken as 0,
    // which counts as another day, so the count goes back to 3.
    Prefs::SetInt("surviveLeftTimes", 1);
    Prefs::SetString("surviveRecoveryTimesBeginTime", "not-a-number");
    Prefs::SetString("lastSignTime", "12x");
    // Only the stores are dropped here. The values above were never flushed, so a full restart
    // would lose them before the new store could read them.
    DropStores();
    EXPECT_EQ(Store()->GetPlayerLevel(), 1);
    EXPECT_TRUE(log.Contains("bad preference surviveRecoveryTimesBeginTime"));
    EXPECT_EQ(Store()->GetSurviveLeftTimes(), 3);  // a begin time of 0 is another day
    // The sign-in state is set up by this call and not by the constructor, so the complaint about
    // lastSignTime is looked for only afterwards.
    Store()->InitDailyBonus();
    EXPECT_TRUE(log.Contains("bad preference lastSignTime"));
    EXPECT_FALSE(Store()->IsSignComplete());

    // A number out of range is pulled to the nearest limit, so 75 reads as 50, whereas the text
    // "twelve" fell back to the default of 1.
    Prefs::SetInt("playerLevel", 75);
    DropStores();
    EXPECT_EQ(Store()->GetPlayerLevel(), 50);
    EXPECT_TRUE(log.Contains("preference playerLevel 75 is outside 1 to 50; read as 50"));
}

// A subscription belongs to a game object and ends in one of two ways: by removal through its id
// or by the destruction of its owner. Each subscriber records into its own vector, so a late call
// shows which ending failed.
TEST_F(GameDataMgrTest, CurrencyEventReachesOnlyLiveSubscribers) {
    GameDataMgr* store = Store();
    std::vector<int> screen, destroyed, removed;
    engine::GameObject* a = engine::GameObject::Create("ScreenA");
    engine::GameObject* b = engine::GameObject::Create("ScreenB");
    store->AddUpdateCurrencyEvent(a, [&](int unit) { screen.push_back(unit); });
    store->AddUpdateCurrencyEvent(b, [&](int unit) { destroyed.push_back(unit); });
    // The same owner subscribes a second time, and the returned id removes just this subscription:
    // the first one of ScreenA goes on receiving.
    int id = store->AddUpdateCurrencyEvent(a, [&](int unit) { removed.push_back(unit); });
    EXPECT_EQ(screen, std::vector<int>{0});  // called at once with 0

    store->RemoveUpdateCurrencyEvent(id);
    engine::Destroy(b);  // destroyed without ever being disabled
    // The frame lets the destruction take effect before the setters below raise the event.
    engine::Engine::StepFrames(1);

    store->SetDollar(store->GetDollar());  // the same value still raises it
    store->SetGoldBar(5);
    store->SetPlayerHonor(2);
    // Experience past the level's need: the honor reward (4), then the level-up (3).
    store->SetPlayerExp(store->GetUpExp() + 1);
    // Zero experience reaches no level-up, so the list below ends with the 3 of the call before.
    store->SetPlayerExp(0);  // no level-up: nothing raised
    // In order: 0 from subscribing, 1 from the dollars, 2 from the gold bars, 4 from the honor,
    // then 4 and 3 from the experience. The other two vectors hold just their first 0.
    EXPECT_EQ(screen, (std::vector<int>{0, 1, 2, 4, 4, 3}));
    EXPECT_EQ(destroyed, std::vector<int>{0});
    EXPECT_EQ(removed, std::vector<int>{0});
}

TEST_F(GameDataMgrTest, OneTimeFlagsReadTheStoreOrTheirCache) {
    GameDataMgr* store = Store();
    // These first queries matter: the grenade flag is cached here, which is why the direct write
    // below goes unnoticed, while the slot flag is looked up again and changes.
    EXPECT_TRUE(store->IsFirstUseGrenade());
    EXPECT_TRUE(store->IsFirstSlot());
    Prefs::SetInt("firstUseGrenade", 1);  // changed behind the store's back
    Prefs::SetInt("firstSlot", 1);
    EXPECT_TRUE(store->IsFirstUseGrenade());  // read once, then cached
    EXPECT_FALSE(store->IsFirstSlot());       // read at every query
    // Saving through the store updates the cached flag along with the key, so the next query sees
    // it.
    store->SaveFirstUseGrenade();
    EXPECT_FALSE(store->IsFirstUseGrenade());

    store->SaveEnterMoreGame();
    EXPECT_FALSE(store->IsShowMoreGameHint());
    store->SaveActiveRate();
    EXPECT_FALSE(store->IsActiveRate());
}

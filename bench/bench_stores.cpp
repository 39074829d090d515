// The progress store: one flush of the full preference store (every key the game writes) and building
// the store from disk (tables and every key). Goals: a flush under 5 ms plus the disk's sync; the
// build under 30 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/BenchFolder.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "menus/rewards/DailyTaskProgressMgr.h"

namespace {

// Arg 0: the temporary folder on disk; arg 1: memory (/dev/shm), where the sync costs next to nothing.
std::filesystem::path PrefsFile(int64_t where) {
    const std::filesystem::path base = where == 1 ? "/dev/shm" : std::filesystem::temp_directory_path();
    return cellblock_bench::BenchFolder("cellblock_bench_stores", base) / "prefs.json";
}

// Writes every key the store and the tutorial store write during play.
void WriteEveryKey() {
    GameDataMgr* store = GameDataMgr::GetInstance();
    store->SetDollar(123456);
    store->SetGoldBar(789);
    store->SetPlayerHonor(55);
    store->SetPlayerExp(40);
    store->SetUnlockLevelId(12);
    store->SetSound(0.5f);
    store->SetMusic(0.75f);
    store->SetNotification(1);
    store->SetSurviveModeHighScore(640);
    store->SetDollarRaffleLuckyValue(4);
    store->SetDiamondRaffleLuckyValue(6);
    store->SetUseDollarFreeRaffleTimes(0);
    store->SaveUseDollarFreeRaffleTime();
    store->SetSurviveLeftTimes(2);
    store->InitDailyBonus();
    store->SaveSignData();
    for (int id : {101, 201, 401}) store->SaveEquipSignedTime(id);
    for (int i = 0; i < 15; ++i) {
        store->SetKillNPCCount(i);
        store->SetKillNPCCountByPistol(i);
        store->SetKillNPCCountByMeleeAttack(i);
        store->SetKillNPCCountByRangedAttack(i);
        store->SetKillNPCCountByMolotov(i);
        store->SetKillNPCCountByThrowItems(i);
        store->SetKillNPCCountBySneaking(i);
        store->SetUseMedikitTimes(i);
        store->SetNeedleUnlockTimes(i);
        store->SetGuessDataTimes(i);
        store->SetInputPasswordUnlockTimes(i);
        store->SetCloseMonitorTimes(i);
        store->SetTrimThreadTimes(i);
        store->SetRotateDataGameTimes(i);
        store->SetEquipUpgradeTimes(i);
    }
    store->SaveFirstShowLoading();
    store->SaveFirstStartupGame();
    store->SaveFirstUpgradeEquip();
    store->SaveFirstSlot();
    store->SaveFirstSkillUpgrade();
    store->SaveFirstEnterSurviveMode();
    store->SaveFirstClaimAchievement();
    store->SaveFirstUseHealPackage();
    store->SaveFirstUseGrenade();
    store->SaveActiveRate();
    store->SaveEnterMoreGame();
    store->SetFinishTutorialFlag();
    for (int i = 0; i < store->m_oEquipInfoDataTable->GetCount(); ++i)
        store->BuyOrUpgradeEquip(store->m_oEquipInfoDataTable->Item(i)->m_iID, 1);
    for (int i = 0; i < store->m_iSkillCount; ++i) engine::Prefs::SetInt(store->m_arrSkillKey[i], 1);
    for (int i = 0; i < GameDataMgr::MAX_LEVEL_ITEM; ++i) {
        store->SaveEnterTimes(i);
        store->SaveLevelFailTimes(i);
        store->SaveLevelData(i, 0, 0);
    }
    store->SaveLevelData(-1, 0, 0);
    store->SaveSelectedWeapon({0, 4, 14}, {19, 23, 27}, {31, 34, -1});

    GuideProgressMgr* guide = GuideProgressMgr::GetInstance();
    guide->SaveCurGuide();
    guide->SaveSuccessGuideProgress();
    guide->SaveFailedGuideProgress();
    guide->SaveFinishedNeedleUnlockGuide();
    guide->SaveFinishedRotateDataUnlockGuide();
    guide->SaveFinishedGuessDataUnlockGuide();
    guide->SaveFinishedTrimthreadGuide();
    guide->SaveMonitorGuide();
    guide->SaveMonitorGuide_2();
    guide->SaveShiftAttackTypeGuide();
    guide->SaveSigninGuide();
    guide->SaveUpgradeGuide();
    guide->SaveSkillGuide();
    guide->SaveRepeatSneakGuide();
    engine::Prefs::Save();
}

void Prepare(int64_t where) {
    engine::Log::SetEcho(false);
    engine::Resources::SetRoot(CELLBLOCK_RESOURCES);
    engine::LocalClock::Set(engine::DateTime{2026, 3, 10, 12, 0, 0});
    const auto file = PrefsFile(where);
    std::filesystem::remove_all(file.parent_path());
    engine::Prefs::Open(file);
    GameDataMgr::ResetInstance();
    GuideProgressMgr::ResetInstance();
    WriteEveryKey();
}

void Finish(int64_t where) {
    GameDataMgr::ResetInstance();
    GuideProgressMgr::ResetInstance();
    engine::Prefs::Reset();
    std::filesystem::remove_all(PrefsFile(where).parent_path());
    engine::Log::SetEcho(true);
}

// One value changed, then the whole store written and synced.
void BM_FlushFullStore(benchmark::State& state) {
    Prepare(state.range(0));
    GameDataMgr* store = GameDataMgr::GetInstance();
    int dollars = 0;
    for (auto _ : state) {
        store->SetDollar(++dollars);
        benchmark::DoNotOptimize(engine::Prefs::Save());
    }
    state.counters["keys"] = engine::Prefs::keyCount();
    state.SetLabel(state.range(0) == 1 ? "memory: about the 5 ms goal alone" : "disk: goal 5 ms + sync");
    Finish(state.range(0));
}
BENCHMARK(BM_FlushFullStore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The frame's share of a save of the whole store: the values handed to the writer thread, whose
// write and sync are waited for outside the timing.
void BM_SaveFullStoreInBackground(benchmark::State& state) {
    Prepare(0);
    GameDataMgr* store = GameDataMgr::GetInstance();
    int dollars = 0;
    for (auto _ : state) {
        store->SetDollar(++dollars);
        benchmark::DoNotOptimize(engine::Prefs::SaveInBackground());
        state.PauseTiming();
        engine::Prefs::Save();  // finishes the write under way; nothing is left to write
        state.ResumeTiming();
    }
    state.counters["keys"] = engine::Prefs::keyCount();
    state.SetLabel("goal < 1 ms of the frame");
    Finish(0);
}
BENCHMARK(BM_SaveFullStoreInBackground)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The first use of the store: every table read from the files and every key read.
void BM_BuildGameDataMgr(benchmark::State& state) {
    Prepare(0);
    for (auto _ : state) {
        engine::Resources::ClearCache();
        GameDataMgr::ResetInstance();
        benchmark::DoNotOptimize(GameDataMgr::GetInstance());
    }
    state.counters["keys"] = engine::Prefs::keyCount();
    state.SetLabel("goal < 30 ms");
    Finish(0);
}
BENCHMARK(BM_BuildGameDataMgr)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

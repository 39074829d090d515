// Reading and parsing every static data table the progress store builds at start-up (goal: all of
// them together in under 20 ms).
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/tables/DiceGameDataTable.h"
#include "foundation/tables/EnemyDataTable.h"
#include "foundation/tables/EquipDataTable.h"
#include "foundation/tables/EquipInfoTable.h"
#include "foundation/tables/LevelInfoDataTable.h"
#include "foundation/tables/PlayerDataTable.h"
#include "foundation/tables/SkillDataTable.h"
#include "foundation/tables/SkillInfoTable.h"

namespace {

void BuildAll() {
    PlayerDataTable player;
    QDX_DATA_TABLE::EnemyDataTable enemy;
    QDX_DATA_TABLE::EquipInfoTable equipInfo;
    QDX_DATA_TABLE::EquipDataTable equip;
    QDX_DATA_TABLE::SkillDataTable skillData(nullptr);
    QDX_DATA_TABLE::SkillInfoTable skillInfo;
    QDX_DATA_TABLE::LevelInfoDataTable levelInfo;
    QDX_DATA_TABLE::DiceGameDataTable dice;
    benchmark::DoNotOptimize(enemy.GetCount() + equip.GetCount() + player.GetCount() + equipInfo.GetCount() +
                             skillData.GetCount() + skillInfo.GetSkillCount() + levelInfo.GetCount() +
                             dice.GetCount());
}

// From the files on disk, as at the first start.
void BM_AllTablesFromDisk(benchmark::State& state) {
    engine::Resources::SetRoot(CELLBLOCK_RESOURCES);
    for (auto _ : state) {
        engine::Resources::ClearCache();
        BuildAll();
    }
    state.SetLabel("goal < 20 ms");
}
BENCHMARK(BM_AllTablesFromDisk)->Unit(benchmark::kMillisecond);

// Parsing alone, with the texts already in the resource cache.
void BM_AllTablesParseOnly(benchmark::State& state) {
    engine::Resources::SetRoot(CELLBLOCK_RESOURCES);
    BuildAll();
    for (auto _ : state) BuildAll();
}
BENCHMARK(BM_AllTablesParseOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The level files: the same bytes read as a level's group, display and door files (as any level's and
// as a story level's), then as one group record and one escort record on their own.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Resources.h"
#include "levels/NormalModeLevel.h"
#include "levels/level/BaseLevel.h"
#include "npc/group/BaseGroup.h"
#include "npc/group/Group.h"
#include "npc/mission/EscortMission.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    const auto root = fuzz::Scratch() / "levels";
    const auto folder = root / BaseLevel::LEVEL_DATA_FOLDER;
    for (const char* name :
         {"Level_group_1_1.txt", "Level_display_1_1_1.txt", "Level_display_1_1_2.txt", "Level_door_1_1.txt"})
        fuzz::WriteFile(folder / name, bytes);
    // The shipped scenes beside them, so the doors and cabinets the records name are looked up in them.
    if (!std::filesystem::exists(root / "Scenes"))
        std::filesystem::create_directory_symlink(std::filesystem::path(CELLBLOCK_RESOURCES) / "Scenes",
                                                  root / "Scenes");
    engine::Resources::SetRoot(root);

    BaseLevel level;
    size_t chunks = 0;
    level.Init(1, 1, [&chunks](int, std::string_view chunk) { chunks += chunk.size(); });
    for (int step = 0; step < level.m_iMaxStep; ++step) {
        level.m_iCurStepIndex = step;
        level.GetSceneType();
        level.GetGroupList();
        level.GetDoorList();
    }
    level.ShiftScene(EuScene::eu_outdoor, 1);
    BaseLevel::WhyUnplayable(1, 1);
    // As a story level, whose step records' names are checked once its files are read.
    NormalModeLevel::WhyUnplayable(1);

    // The same text in memory, as the authoring tools read it back.
    BaseLevel inMemory;
    inMemory.ParseGroupText(bytes);
    for (auto& step : inMemory.m_listStepData) inMemory.ParseDisplayText(bytes, 1, *step, nullptr);
    inMemory.ParseDoorText(bytes);

    if (std::optional<Group> group = BaseGroup::Unserialize(bytes)) BaseGroup::Serialize(*group);
    EscortMission escort;
    escort.UnSerialize(bytes);
    escort.GetMissionBeginPoint();
    return 0;
}

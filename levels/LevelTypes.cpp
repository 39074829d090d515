#include "levels/LevelTypes.h"

#include "levels/BaseSmallGame.h"
#include "levels/ElectricalPasswordLock.h"
#include "levels/GameMgr.h"
#include "levels/GuessDataGame.h"
#include "levels/PuzzleGame.h"
#include "levels/RotateDataGame.h"
#include "levels/TrimThreadGame.h"
#include "levels/UnLockUI.h"

void RegisterLevelTypes() {
    GameMgr::Register();
    BaseSmallGame::Register();
    PuzzleGame::Register();
    GuessDataGame::Register();
    ElectricalPasswordLock::Register();
    RotateDataGame::Register();
    TrimThreadGame::Register();
    UnLockUI::Register();
}

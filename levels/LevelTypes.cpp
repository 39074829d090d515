#include "levels/LevelTypes.h"

#include "levels/BaseSmallGame.h"
#include "levels/DataItem.h"
#include "levels/DragDropPuzzleTexture.h"
#include "levels/ElectricalPasswordLock.h"
#include "levels/GameMgr.h"
#include "levels/GuessDataGame.h"
#include "levels/LockChip.h"
#include "levels/Needle.h"
#include "levels/PuzzleGame.h"
#include "levels/RotateDataGame.h"
#include "levels/ThreadItem.h"
#include "levels/TrimThreadGame.h"
#include "levels/UnLockUI.h"

void RegisterLevelTypes() {
    GameMgr::Register();
    BaseSmallGame::Register();
    PuzzleGame::Register();
    DragDropPuzzleTexture::Register();
    GuessDataGame::Register();
    ElectricalPasswordLock::Register();
    RotateDataGame::Register();
    DataItem::Register();
    TrimThreadGame::Register();
    ThreadItem::Register();
    UnLockUI::Register();
    LockChip::Register();
    Needle::Register();
}

/*
 * Gathers the registration of the level, authoring, card, mini-game, door, fixture and pick-up
 * types into one call. Each class describes itself in its own static Register(), and
 * RegisterLevelTypes() only runs them one after another. A new component type of these groups
 * needs its header included here and its Register() added to the list.
 */
#include "levels/LevelTypes.h"

#include "foundation/authoring/AddDoorTriggerTool.h"
#include "foundation/authoring/ControlCamera_LevelEditor.h"
#include "foundation/authoring/LevelEditor.h"
#include "foundation/authoring/StepData.h"
#include "levels/GameMgr.h"
#include "levels/cards/CardItem.h"
#include "levels/cards/CardSprite.h"
#include "levels/cards/GambleUI.h"
#include "levels/level/LevelProbes.h"
#include "levels/minigames/BaseSmallGame.h"
#include "levels/minigames/DataItem.h"
#include "levels/minigames/DragDropPuzzleTexture.h"
#include "levels/minigames/ElectricalPasswordLock.h"
#include "levels/minigames/GuessDataGame.h"
#include "levels/minigames/LockChip.h"
#include "levels/minigames/Needle.h"
#include "levels/minigames/PuzzleGame.h"
#include "levels/minigames/RotateDataGame.h"
#include "levels/minigames/ThreadItem.h"
#include "levels/minigames/TrimThreadGame.h"
#include "levels/minigames/UnLockUI.h"
#include "levels/pickups/BaseDropItem.h"
#include "levels/pickups/DropAccessCard.h"
#include "levels/pickups/DropBulletBox.h"
#include "levels/pickups/DropDiamond.h"
#include "levels/pickups/DropDollar.h"
#include "levels/pickups/DropEquip.h"
#include "levels/pickups/DropHealPack.h"
#include "levels/pickups/DropHonor.h"
#include "levels/pickups/DropKey.h"
#include "levels/pickups/DropMapPaper.h"
#include "levels/pickups/DropMedkit.h"
#include "levels/pickups/DropPartical.h"
#include "levels/world/BaseDoor.h"
#include "levels/world/Books.h"
#include "levels/world/Cabinet.h"
#include "levels/world/Console.h"
#include "levels/world/DoorTrigger.h"
#include "levels/world/DormitorySlideDoor.h"
#include "levels/world/ElectricBrake.h"
#include "levels/world/MonitorMoveAnim.h"
#include "levels/world/OpenCloseDoor.h"
#include "levels/world/OpenCloseTwoDoor.h"
#include "levels/world/SceneEntryMgr.h"
#include "levels/world/ShiftSceneTrigger.h"
#include "levels/world/SliderDoor.h"

// The calls run strictly in the order written, with nothing here to guard against a second run.
// Shared bases stand ahead of the types grouped under them; keep that order when adding one.
void RegisterLevelTypes() {
    GameMgr::Register();
    CardItem::Register();
    CardSprite::Register();
    GambleUI::Register();
    // This and the next three types come from foundation/authoring, yet they are registered here
    // and not with the foundation's own.
    LevelEditor::Register();
    StepData::Register();
    ControlCamera_LevelEditor::Register();
    AddDoorTriggerTool::Register();
    // Stands before the mini-games because a screen such as GuessDataGame names BaseSmallGame as
    // its base when it registers itself.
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
    // The world: doors, triggers, fixtures and pick-ups.
    BaseDoor::Register();
    OpenCloseDoor::Register();
    OpenCloseTwoDoor::Register();
    DormitorySlideDoor::Register();
    SliderDoor::Register();
    ShiftSceneTrigger::Register();
    DoorTrigger::Register();
    SceneEntryMgr::Register();
    Cabinet::Register();
    ElectricBrake::Register();
    MonitorMoveAnim::Register();
    Console::Register();
    Books::Register();
    // The common drop type goes in before the single pick-ups that follow.
    BaseDropItem::Register();
    DropDollar::Register();
    DropDiamond::Register();
    DropHonor::Register();
    DropHealPack::Register();
    DropMedkit::Register();
    DropBulletBox::Register();
    DropKey::Register();
    DropAccessCard::Register();
    DropMapPaper::Register();
    DropEquip::Register();
    DropPartical::Register();
    // A free function, not the Register() of one type; it closes the list after the types above
    // are in.
    RegisterLevelProbes();
}

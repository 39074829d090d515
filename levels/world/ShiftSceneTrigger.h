#pragma once
// The trigger in front of a door that leads out of the scene or that a task opens in place: it
// checks the lock, offers the action button, uses up a key, access card or map paper, plays the
// player's unlock and door animations, opens the door and, when the door leads on, walks the player
// through and changes the scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "foundation/common/Delegates.h"
#include "foundation/flow/EuScene.h"
#include "hud/display/EuActionType.h"
#include "levels/EuDoorType.h"

class BaseDoor;
class PlayerMgr;
namespace engine {
class GameObject;
}

class ShiftSceneTrigger : public engine::Component {
  public:
    static constexpr const char* NEED_KEY = "Sorry, Need a key to open the door!";
    static constexpr const char* NEED_CARD = "Sorry, Need an access-card to open the door!";
    static constexpr const char* NEED_MAPPAPER = "Sorry, Need a mappater to open the door!";

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // Opens the door; without sound for doors that stand open at scene start.
    void OpenDoor(bool bPlayAudio);
    // A door task opens the door as if the player had just walked in.
    void OpenDoorNotLeaveScene(bool isSmallGameTrigger, ActionDelegate actAfterOpenDoor, bool isEnterDoor);

    virtual void TriggerDoorEnter(engine::GameObject* obj);
    virtual void ExecuteOpenDoorSequence();
    virtual void TriggerExit(engine::Collider* other);

    int m_iDoorId = 0;  // 1-based within the scene
    EuDoorType m_euDoorType = EuDoorType::eu_direct_open;
    EuScene m_euTargetSceneType = EuScene::eu_default;
    int m_iTargetDoorID = -1;
    engine::Handle<BaseDoor> _OpenDoor;
    int layMask = -525313;  // every layer but the characters (10) and the moving NPCs (19)
    ActionDelegate ActAfterOpenDoor;
    engine::Vector3 _vtForward;  // the player's facing for the door animations
    engine::Vector3 _vtPos;      // where he stands for them
    bool m_bActiveOpenBtn = false;
    bool m_bSmallGameTriggerOpenDoor = false;
    bool m_bWalkInDoor = false;

    static void Register();

  protected:
    void UnlockOfDoor();
    void UseToolOpenDoor(EuActionType actType);
    void UseToolOpenDoorEvent(EuActionType actType);
    engine::Routine UnlockSequence();
    engine::Routine LeaveScene();
    // The player faces along `forward` and stands at `position`.
    static void PlacePlayer(PlayerMgr* player, const engine::Vector3& position,
                            const engine::Vector3& forward);
    static void PlayPlayerAnim(PlayerMgr* player, int anim);
    static float PlayerAnimDuration(PlayerMgr* player, int anim);
    static bool IsStoryMode();
};

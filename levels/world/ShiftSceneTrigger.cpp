/*
 * Takes the player through a door, from stepping into its zone to entering the next scene.
 * TriggerDoorEnter casts a ray to fix where he will stand, and the lock type picks the HUD button;
 * pressing it spends the needed item in story mode and starts UnlockSequence, which hands over to
 * LeaveScene. OpenDoorNotLeaveScene lets a task enter the same path with a callback, and without
 * the button if it asks so. m_bActiveOpenBtn marks an offer as made and holds off another until
 * TriggerExit clears it.
 */
#include "levels/world/ShiftSceneTrigger.h"

#include "characters/animation/AnimControl.h"
#include "characters/camera/CameraFollow.h"
#include "characters/player/PlayerMgr.h"
#include "characters/states/PlayerAttackState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "foundation/flow/ShiftScene.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "levels/SurviveModeLevel.h"
#include "levels/world/BaseDoor.h"
#include "levels/world/OpenCloseDoor.h"

namespace {

void BackToLastState(PlayerMgr* player) {
    if (player && player->m_oAttackState) player->m_oAttackState->BackToLastState();
}

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return v;
}

bool LevelEnded() {
    GameMgr* mgr = GameMgr::GetInstance();
    // With no GameMgr the level counts as still running.
    return mgr && mgr->m_euGameState == EuGameState::eu_end;
}

NormalModeLevel* StoryLevel() {
    return GameDataMgr::GetInstance()->m_oNormalModeLevel.get();
}

}  // namespace

bool ShiftSceneTrigger::IsStoryMode() {
    return GameDataMgr::m_euLevelMode == EuLevelMode::eu_normal_level;
}

void ShiftSceneTrigger::Awake() {
    // Replaces whatever local scale the scene gave the trigger.
    transform()->SetLocalScale(engine::Vector3(0.6f, 0.6f, 0.6f));
    m_bActiveOpenBtn = false;
}

void ShiftSceneTrigger::OpenDoor(bool bPlayAudio) {
    if (BaseDoor* door = _OpenDoor.Get()) door->OpenDoor(bPlayAudio);
}

void ShiftSceneTrigger::OpenDoorNotLeaveScene(bool isSmallGameTrigger, ActionDelegate actAfterOpenDoor,
                                              bool isEnterDoor) {
    // A door record may have left the collider off, and without it no exit event would come to
    // clear m_bActiveOpenBtn.
    if (auto* c = GetComponent<engine::Collider>()) c->SetEnabled(true);
    m_bWalkInDoor = isEnterDoor;
    if (IsStoryMode())
        if (NormalModeLevel* level = StoryLevel()) level->RecordDoorState(m_iDoorId, m_euDoorType);
    // Callback and flag must be set before TriggerDoorEnter, which reads the flag within this same
    // call.
    ActAfterOpenDoor = std::move(actAfterOpenDoor);
    m_bSmallGameTriggerOpenDoor = isSmallGameTrigger;
    // Called directly, as a player already inside the zone would cause no new enter event.
    if (PlayerMgr* player = PlayerMgr::GetInstance()) TriggerDoorEnter(player->gameObject());
}

void ShiftSceneTrigger::OnTriggerEnter(engine::Collider* other) {
    if (_OpenDoor.Get()) TriggerDoorEnter(other->gameObject());
}

void ShiftSceneTrigger::OnTriggerExit(engine::Collider* other) {
    TriggerExit(other);
}

void ShiftSceneTrigger::TriggerDoorEnter(engine::GameObject* obj) {
    BaseDoor* door = _OpenDoor.Get();
    if (!obj || obj->name() != "Player" || !door) return;
    engine::Transform* doorParent =
        door->transform()->parent() ? door->transform()->parent() : door->transform();
    engine::Vector3 origin = transform()->position();
    engine::Vector3 dir = Flat(doorParent->position() - origin).normalized();
    // An offer already made keeps the position and heading worked out for it.
    if (m_bActiveOpenBtn) return;
    engine::RaycastHit hit;
    // The ray reaches 3 units and sees only the layers in layMask. On a miss nothing is offered
    // and the flag stays clear, so the next entry tries again.
    if (!engine::Physics::Raycast(origin, dir, hit, 3, layMask)) return;
    // He faces into the surface from one unit in front of it: a hit at z = 2 with normal (0, 0,
    // -1) gives forward (0, 0, 1) and a place at z = 1. His own height is kept, not the ray's.
    _vtForward = -hit.normal;
    _vtPos = hit.point + hit.normal;
    _vtPos.y = obj->transform()->position().y;
    UnlockOfDoor();
}

void ShiftSceneTrigger::UnlockOfDoor() {
    switch (m_euDoorType) {
        case EuDoorType::eu_direct_open:
            UseToolOpenDoor(EuActionType::eu_act_opendoor);
            return;
        case EuDoorType::eu_open_by_key:
            UseToolOpenDoor(EuActionType::eu_act_use_key);
            return;
        case EuDoorType::eu_open_by_card:
            UseToolOpenDoor(EuActionType::eu_act_use_card);
            return;
        case EuDoorType::eu_open_by_mappaper:
            UseToolOpenDoor(EuActionType::eu_act_use_mappaper);
            return;
    }
    // The level's door file holds only known locks: this one came with the scene's trigger.
    const engine::Scene* scene = engine::SceneManager::activeScene();
    // Reached only by a lock the switch does not list; the door then offers no button.
    engine::Log::Error("not deal type " + std::to_string(static_cast<int>(m_euDoorType)) + " on " +
                       gameObject()->name() + " in Scenes/" + (scene ? scene->name() : std::string("?")) +
                       ".json");
}

void ShiftSceneTrigger::UseToolOpenDoor(EuActionType actType) {
    // Set even when a pursuit withholds the button below, so the player must leave the zone and
    // come back to be asked again.
    m_bActiveOpenBtn = true;
    // A task's opening skips both the button and the pursuit check, but still pays for the lock.
    if (m_bSmallGameTriggerOpenDoor) {
        UseToolOpenDoorEvent(actType);
        return;
    }
    GameMgr* mgr = GameMgr::GetInstance();
    bool noPursuit = !mgr || mgr->IsNoNPCInPersuitState();
    bool yardGate = engine::SceneManager::activeScene()->name() == "OutdoorScene" &&
                    gameObject()->name() == "doorTrigger";
    // A pursuit blocks the button, except at the trigger named doorTrigger in OutdoorScene. With
    // no GameMgr there counts as being no pursuit.
    if (!noPursuit && !yardGate) return;
    if (ControlUI* hud = ControlUI::GetInstance()) {
        engine::Handle<ShiftSceneTrigger> self(this);
        hud->ActiveAction2Btn(actType, [self, actType] {
            if (ShiftSceneTrigger* t = self.Get()) t->UseToolOpenDoorEvent(actType);
        });
    }
}

void ShiftSceneTrigger::UseToolOpenDoorEvent(EuActionType actType) {
    // Nothing is spent on a direct opening or outside story mode.
    if (IsStoryMode() && actType != EuActionType::eu_act_opendoor) {
        NormalModeLevel* level = StoryLevel();
        int held = 0;
        const char* refusal = NEED_KEY;
        if (actType == EuActionType::eu_act_use_key) {
            held = level ? level->GetKeyCount() : 0;
        } else if (actType == EuActionType::eu_act_use_card) {
            held = level ? level->GetAccessCardCount() : 0;
            refusal = NEED_CARD;
        } else {
            held = level ? level->GetMappaperCount() : 0;
            refusal = NEED_MAPPAPER;
        }
        // A missing level leaves held at 0 and so ends here; the calls on level below rely on
        // that.
        if (held <= 0) {
            if (ControlUI* hud = ControlUI::GetInstance()) hud->ErrorMessageHint(refusal);
            return;
        }
        // One item goes per unlocking: 3 keys become 2. UnlockSequence then makes the door a
        // direct opening, so the next use is free.
        if (actType == EuActionType::eu_act_use_key)
            level->SetKeyCount(held - 1);
        else if (actType == EuActionType::eu_act_use_card)
            level->SetAccessCardCount(held - 1);
        else
            level->SetMappaperCount(held - 1);
    }
    StartCoroutine(UnlockSequence());
}

engine::Routine ShiftSceneTrigger::UnlockSequence() {
    PlayerMgr* player = PlayerMgr::GetInstance();
    if (m_euDoorType != EuDoorType::eu_direct_open) {
        if (player) {
            player->SuspendMoveOperate();
            player->ShiftNoInputState();
            // A level vector square to the heading: forward (0, 0, 1) gives (1, 0, 0). It is
            // turned round if it points back towards the door's own position, so the half unit of
            // side step below leads away from that point.
            engine::Vector3 side = engine::Vector3::Cross(engine::Vector3::up(), _vtForward);
            BaseDoor* door = _OpenDoor.Get();
            if (door && engine::Vector3::Dot(side, Flat(_vtPos - door->transform()->position())) < 0)
                side = -side;
            PlacePlayer(player, _vtPos + _vtForward * 0.2f + side * 0.5f, _vtForward);
            PlayPlayerAnim(player, static_cast<int>(EuCharacterAnim::eu_operate_console));
            co_await engine::WaitForSeconds(
                PlayerAnimDuration(player, static_cast<int>(EuCharacterAnim::eu_operate_console)));
        }
        // The lock falls only once the animation's time is over. The player is then fetched
        // afresh, as he may be gone after the wait.
        m_euDoorType = EuDoorType::eu_direct_open;
        if ((player = PlayerMgr::GetInstance())) {
            BackToLastState(player);
            player->ResumeMoveOperate();
        }
        if (IsStoryMode())
            if (NormalModeLevel* level = StoryLevel())
                level->RecordDoorState(m_iDoorId, EuDoorType::eu_direct_open);
    }
    ExecuteOpenDoorSequence();
}

void ShiftSceneTrigger::ExecuteOpenDoorSequence() {
    // A flag still set means the player has not left the zone since the offer, so the walk starts
    // at once. If TriggerExit cleared it during the unlocking, a plain open button is offered
    // instead; a task's opening goes ahead either way.
    if (m_bActiveOpenBtn || m_bSmallGameTriggerOpenDoor) {
        m_bSmallGameTriggerOpenDoor = false;
        StartCoroutine(LeaveScene());
        return;
    }
    m_bActiveOpenBtn = true;
    if (ControlUI* hud = ControlUI::GetInstance()) {
        engine::Handle<ShiftSceneTrigger> self(this);
        hud->ActiveActionBtn(EuActionType::eu_act_opendoor, [self] {
            if (ShiftSceneTrigger* t = self.Get()) t->StartCoroutine(t->LeaveScene());
        });
    }
}

engine::Routine ShiftSceneTrigger::LeaveScene() {
    // Picks the animation and the waits below. A door of another type, or none, is handled like a
    // double door.
    bool single = dynamic_cast<OpenCloseDoor*>(_OpenDoor.Get()) != nullptr;
    if (PlayerMgr* player = PlayerMgr::GetInstance()) {
        player->ShiftNoInputState();
        // The motor goes off with the controller: left on, its gravity would carry him through the floor.
        player->ForbidCharacterController(false);
        PlacePlayer(player, _vtPos, _vtForward);
    }
    co_await engine::NextFrame();
    if (CameraFollow* camera = CameraFollow::GetInstance()) camera->ShiftToPlayerBack();
    int anim = static_cast<int>(single ? EuCharacterAnim::eu_open_enter_door
                                       : EuCharacterAnim::eu_man_twohands_opendoor);
    PlayPlayerAnim(PlayerMgr::GetInstance(), anim);
    co_await engine::WaitForSeconds(single ? 0.2f : 1.0f);
    OpenDoor(true);
    // The task's callback stays with the door: a later opening through this trigger runs it again.
    // A copy runs, so that the callback may replace itself.
    if (ActionDelegate act = ActAfterOpenDoor) act();
    // A task that asked for the walk passes the leads-nowhere check, but only once, as the flag is
    // cleared here.
    if (m_bWalkInDoor) {
        m_bWalkInDoor = false;
    } else if (m_euTargetSceneType == EuScene::eu_default) {
        // The door leads nowhere: the player takes over again and the door stays open.
        if (PlayerMgr* player = PlayerMgr::GetInstance()) {
            BackToLastState(player);
            player->ForbidCharacterController(true);
        }
        co_return;
    }
    // Counted from the start of the opening animation, the walk takes 0.2 + 2.0 = 2.2 seconds at a
    // single door and 1.0 + 0.5 + 1.4 = 2.9 at the others.
    if (single) {
        co_await engine::WaitForSeconds(2.0f);
    } else {
        co_await engine::WaitForSeconds(0.5f);
        PlayPlayerAnim(PlayerMgr::GetInstance(), static_cast<int>(EuCharacterAnim::eu_walk_into_door));
        co_await engine::WaitForSeconds(1.4f);
    }
    // The level's end comes first: the walk waits out a revive offer, and after the end leads nowhere
    // (the next scene would start without the offer, and its step could win a level already lost).
    for (UIMgr* ui = UIMgr::GetInstance(); ui && ui->IsReviveOffered() && !LevelEnded();
         ui = UIMgr::GetInstance())
        co_await engine::NextFrame();
    if (LevelEnded()) co_return;
    ShiftScene::EntryScene(m_euTargetSceneType);
    float hp = 0;
    if (PlayerMgr* player = PlayerMgr::GetInstance()) hp = player->m_fHp;
    GameDataMgr* store = GameDataMgr::GetInstance();
    // Only the level of the mode being played is told. It gets the player's health first, then the
    // target scene and the door he comes in by.
    if (IsStoryMode()) {
        if (NormalModeLevel* level = store->m_oNormalModeLevel.get()) {
            level->SaveCurPlayerHP(hp);
            level->ShiftScene(m_euTargetSceneType, m_iTargetDoorID);
        }
    } else if (SurviveModeLevel* level = store->m_oSurviveModeLevel.get()) {
        level->SaveCurPlayerHP(hp);
        level->ShiftScene(m_euTargetSceneType, m_iTargetDoorID);
    }
}

void ShiftSceneTrigger::TriggerExit(engine::Collider* other) {
    // Only the player's leaving counts. Clearing the flag lets the next entry make a new offer,
    // and it is also what ExecuteOpenDoorSequence looks at after an unlocking.
    if (m_bActiveOpenBtn && other->gameObject()->name() == "Player") {
        m_bActiveOpenBtn = false;
        if (ControlUI* hud = ControlUI::GetInstance()) hud->InactiveAction2Btn();
    }
}

void ShiftSceneTrigger::PlacePlayer(PlayerMgr* player, const engine::Vector3& position,
                                    const engine::Vector3& forward) {
    if (!player) return;
    player->transform()->SetPosition(position);
    // A forward pointing straight up or down has no level heading, so the rotation is left alone.
    if (Flat(forward).sqrMagnitude() > 1e-6f)
        player->transform()->SetRotation(engine::Quaternion::LookRotation(Flat(forward)));
}

void ShiftSceneTrigger::PlayPlayerAnim(PlayerMgr* player, int anim) {
    if (player) player->PlayAnim(static_cast<EuCharacterAnim>(anim));
}

float ShiftSceneTrigger::PlayerAnimDuration(PlayerMgr* player, int anim) {
    AnimControl* control = player ? player->GetAnimControl() : nullptr;
    // No player or no AnimControl gives 0, so UnlockSequence goes on without a real wait.
    return control ? control->GetAnimDurationTime(static_cast<EuCharacterAnim>(anim)) : 0.0f;
}

void ShiftSceneTrigger::Register() {
    // SceneDoorTargets.cpp reads the target scene, target door and lock from scene files by these
    // same strings, so the names must change together.
    engine::TypeBuilder<ShiftSceneTrigger>("ShiftSceneTrigger")
        .Attr("m_iDoorId", &ShiftSceneTrigger::m_iDoorId)
        .Attr("m_euDoorType", &ShiftSceneTrigger::m_euDoorType)
        .Attr("m_euTargetSceneType", &ShiftSceneTrigger::m_euTargetSceneType)
        .Attr("m_iTargetDoorID", &ShiftSceneTrigger::m_iTargetDoorID)
        .Attr("_OpenDoor", &ShiftSceneTrigger::_OpenDoor)
        .Attr("layMask", &ShiftSceneTrigger::layMask);
}

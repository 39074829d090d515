// The display's ties to the world: the action icons, the marker over the nearest attackable NPC, the
// ring under a locked target and the input shield.
#include <string>

#include "characters/camera/CameraFollow.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouch.h"
#include "foundation/common/CommonData.h"
#include "hud/display/ControlUI.h"
#include "npc/ai/AIController.h"

// The table is indexed by the value of EuActionType, so its order must follow that list, and a new
// action needs its icon at the same position. For example eu_act_talk is 3 and gives
// "Game_DuiHua", while eu_act_use_card is 10 and gives "Game_xiaoYouXi4".
std::string ControlUI::GetActionSpriteName(EuActionType actType) {
    static constexpr const char* kIcons[] = {
        "Game_CiSha",     "Game_KaiMen",     "KaiJiGuan",       "Game_DuiHua",
        "GuanGuiZi",      "KaiGuiZi",        "DuoBi",           "TanHao",
        "Game_xiaoYouXi", "Game_xiaoYouXi2", "Game_xiaoYouXi4", "Game_xiaoYouXi3",
    };
    const int i = static_cast<int>(actType);
    // A value outside the table yields an empty name instead of reading past the array.
    return i >= 0 && i < static_cast<int>(std::size(kIcons)) ? kIcons[i] : "";
}

// Returns "none" both when there is no display and when the display offers no action.
std::string ControlUI::OfferedActionName() {
    ControlUI* hud = GetInstance();
    if (!hud || !hud->IsActionOffered()) return "none";
    return EnumToString(hud->m_euOfferedAction);
}

// The icon is placed once per call, so a moving point or camera needs further calls to keep it
// over worldPos.
void ControlUI::EnableInteractionImag(const engine::Vector3& worldPos, EuActionType actType) {
    engine::UISprite* icon = m_spriteInteractionNPC.Get();
    engine::Camera* cam = engine::Camera::main();
    if (!icon || !cam) return;
    icon->gameObject()->SetActive(true);
    icon->SetSpriteName(GetActionSpriteName(actType));
    engine::Vector3 local = ScreenPos_to_UIPos(cam->WorldToScreenPoint(worldPos));
    // The converted point's z comes from depth, not from a place on the display; zero keeps the
    // icon in its parent's plane.
    local.z = 0;
    icon->transform()->SetLocalPosition(local);
}

void ControlUI::CancelInteractionImag() {
    if (engine::UISprite* icon = m_spriteInteractionNPC.Get()) icon->gameObject()->SetActive(false);
}

void ControlUI::UpdateTmpSelectedNPC(bool active, const engine::Vector3& worldPos) {
    engine::UISprite* marker = m_spriteTmpNPCSelectedFlag.Get();
    if (!marker) return;
    // Switched before the camera is checked, so hiding the marker works without a main camera.
    marker->gameObject()->SetActive(active);
    engine::Camera* cam = engine::Camera::main();
    if (!active || !cam) return;
    // Aims one unit above the given position: (4, 0, 7) is marked at (4, 1, 7).
    engine::Vector3 local = ScreenPos_to_UIPos(cam->WorldToScreenPoint(worldPos + engine::Vector3(0, 1, 0)));
    local.z = 0;
    marker->transform()->SetLocalPosition(local);
}

// A raised shield comes down by itself after durationTime; with a duration of 0.001 or less it
// stays until it is closed by a call.
void ControlUI::ActiveOperateScreenWidget(bool active, float durationTime) {
    engine::GameObject* shield = m_objShieldOperateScreenWidget.Get();
    if (!shield) return;
    if (!active) {
        shield->SetActive(false);
        return;
    }
    // A timer left from an earlier shield would end the new one too soon: a 5 s shield raised 1 s
    // after a 2 s one would vanish after 1 s.
    CancelInvoke("InActiveOperateScreenWidget");
    shield->SetActive(true);
    if (durationTime > 0.001f) Invoke("InActiveOperateScreenWidget", durationTime);
}

void ControlUI::InActiveOperateScreenWidget() {
    if (engine::GameObject* shield = m_objShieldOperateScreenWidget.Get()) shield->SetActive(false);
}

// Loads both ring textures and creates the one ring, hidden, that LockNPC later shows, colours and
// moves from target to target.
void ControlUI::BindTargetCircle() {
    selectedTextureGreen = engine::Resources::Load<engine::Texture>("Texture/xuanZeBiaoJi_green");
    selectedTextureRed = engine::Resources::Load<engine::Texture>("Texture/xuanZeBiaoJi_red");
    if (engine::GameObject* circle = engine::Instantiate("Model/SelectedFlag")) {
        _objCurNPCCircle = circle;
        circle->SetActive(false);
    }
}

// Casts a ray from the current touch into the world, limited to the character layers and to
// NPC_CULL_DISTANCE. A miss leaves the present lock as it is.
void ControlUI::SetSelectedCharacter() {
    engine::Camera* cam = engine::Camera::main();
    const engine::UITouch* touch = engine::UICamera::currentTouch();
    if (!cam || !touch) return;
    const engine::Ray ray = cam->ScreenPointToRay(touch->position);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit,
                                  static_cast<float>(CommonData::NPC_CULL_DISTANCE),
                                  CommonData::g_layerMaskCharacter))
        return;
    // The collider hit may sit on a child of the NPC, so the controller is searched for upwards.
    if (AIController* npc = hit.gameObject()->GetComponentInParent<AIController>()) LockNPC(npc);
}

void ControlUI::LockAttackNPC(AIController* npc) {
    if (npc) LockNPC(npc);
}

// Both taps and attacks end here. npc must not be null, which both callers check. The previous
// target's flag is taken down before _oSelectedNPC is overwritten, since afterwards that NPC could
// no longer be reached.
void ControlUI::LockNPC(AIController* npc) {
    if (AIController* previous = _oSelectedNPC.Get()) previous->SelectedFlag(false);
    _oSelectedNPC = npc;
    if (PlayerMgr* player = Player()) player->m_oLastAttackControl = npc;
    m_trsFocusTarget = npc->transform();
    // Marks the lock as live; without it FollowLockedTarget and StopStareTarget return at once.
    m_bChangeFocusFlag = true;
    ShowCircle(true);
    // NPCs that cannot be hit get the green ring; all others the red one.
    SetCircleTexture(npc->Camp() == EuCamp::eu_no_hitted ? selectedTextureGreen : selectedTextureRed);
    PlaceCircle(npc->transform()->position());
    if (PlayerMgr* player = Player()) player->BeginSmoothAim(npc);
}

// Each call moves the ring to the target, or ends the lock once the NPC is gone, dead, invisible
// or beyond NPC_CULL_DISTANCE, the same reach as the selecting ray.
void ControlUI::FollowLockedTarget() {
    if (!m_bChangeFocusFlag) return;
    AIController* npc = _oSelectedNPC.Get();
    engine::Transform* focus = m_trsFocusTarget.Get();
    if (npc && focus && npc->IsAlive() && !npc->IsDead() && !npc->IsInvisible() &&
        npc->GetDistanceToPlayer() <= CommonData::NPC_CULL_DISTANCE) {
        PlaceCircle(focus->position());
        return;
    }
    StopStareTarget();
}

// Undoes the lock for camera, player, NPC and ring. The flag is cleared first, so a repeated call
// does nothing. _oSelectedNPC is kept, so GetSelectedNPC can still return the last target
// afterwards.
void ControlUI::StopStareTarget() {
    if (!m_bChangeFocusFlag) return;
    m_bChangeFocusFlag = false;
    if (CameraFollow* camera = CameraFollow::GetInstance()) camera->EndFocus();
    if (PlayerMgr* player = Player()) player->EndSmoothAim();
    if (AIController* npc = _oSelectedNPC.Get()) npc->SelectedFlag(false);
    ShowCircle(false);
}

void ControlUI::ActiveSelectedTargetFlag(bool active) {
    AIController* npc = _oSelectedNPC.Get();
    m_bSelectedTargetFlag = active && npc && !npc->IsInvisible();
    // A true flag implies a non-null npc, which makes the calls after it valid. A dead NPC can
    // leave the flag true while the ring stays hidden.
    ShowCircle(m_bSelectedTargetFlag && npc->IsAlive() && !npc->IsDead());
}

// Reports the ring's own switch, not whether its parents are active.
bool ControlUI::IsTargetCircleShown() const {
    engine::GameObject* circle = _objCurNPCCircle.Get();
    return circle && circle->activeSelf();
}

void ControlUI::ShowCircle(bool active) {
    if (engine::GameObject* circle = _objCurNPCCircle.Get()) circle->SetActive(active);
}

void ControlUI::PlaceCircle(const engine::Vector3& pos) {
    // Raised by 0.05 so the ring does not lie in the same plane as the floor at the target's
    // position: y 2 becomes 2.05.
    if (engine::GameObject* circle = _objCurNPCCircle.Get())
        circle->transform()->SetPosition({pos.x, pos.y + 0.05f, pos.z});
}

void ControlUI::SetCircleTexture(const std::shared_ptr<engine::Texture>& texture) {
    engine::GameObject* circle = _objCurNPCCircle.Get();
    if (!circle || !texture) return;
    if (auto* renderer = circle->GetComponentInChildren<engine::Renderer>())
        if (engine::Material* material = renderer->material()) material->SetMainTexture(texture);
}

AIController* ControlUI::GetSelectedNPC() const {
    return _oSelectedNPC.Get();
}

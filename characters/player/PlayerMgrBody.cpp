// The player's body outside the fight: the model shown or hidden, held by a seat while he talks, the
// floor under his feet, and a console's door opened on his behalf.
#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "characters/player/ThirdPersonControl.h"
#include "characters/states/PlayerAttackState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/render/Renderer.h"
#include "foundation/common/Layer.h"
#include "levels/world/Console.h"

void PlayerMgr::ShowMesh(bool bActive) {
    if (engine::Renderer* renderer = ModelRenderer()) renderer->SetEnabled(bActive);
}

void PlayerMgr::OpenDoor() {
    Console* console = _oCurConsole.Get();
    if (!console) return;
    console->OpenDoorByConsole();
    _oCurConsole.Reset();
}

AnimControl* PlayerMgr::ShiftToTalkState(engine::Transform* trsParent, const engine::Vector3& /*pos*/,
                                         const engine::Vector3& /*euler*/) {
    if (m_oAttackState) m_oAttackState->ShiftState(EuAttackInterface::eu_talk);
    AnimControl* anim = Anim();
    if (!anim) return nullptr;
    localPos = anim->transform()->localPosition();
    anim->transform()->SetParent(trsParent, true);
    return anim;
}

void PlayerMgr::LeaveTaskState() {
    if (AnimControl* anim = Anim()) {
        anim->transform()->SetParent(transform(), true);
        anim->transform()->SetLocalPosition(localPos);
        anim->transform()->SetLocalRotation(engine::Quaternion::identity());
    }
    if (m_oAttackState) m_oAttackState->BackToLastState();
}

void PlayerMgr::MyStopAllCoroutine() {
    if (m_oAttackState && m_oAttackState->IsPermitQuitCurState()) StopMyCoroutine();
}

void PlayerMgr::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    if (!hit.gameObject) return;
    RefreshFootBottomType(hit.gameObject);
    // Characters and walls leave the slope as it is; only the ground underfoot sets it.
    if (hit.layer == Layer::CHARACTER || hit.layer == Layer::NPC || hit.normal.y <= 0) return;
    const float angle = hit.gameObject->name() == "stair_slope"
                            ? engine::Vector3::Angle(engine::Vector3::up(), hit.normal)
                            : 0.0f;
    if (ThirdPersonControl* motor = Motor()) motor->SetSlopeAngle(angle);
}

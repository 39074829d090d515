/*
 * Places a prisoner at a fixed position and angle on entry and pins it there through the body's
 * constraints, which quitting undoes through the base helper.
 */
#include "npc/states/PrisonerFaceToWall.h"

#include "characters/entity/BaseEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace FSM {

namespace {
constexpr int FREEZE_ROTATION_AND_XZ = 122;
}  // namespace

PrisonerFaceToWall::PrisonerFaceToWall(const engine::Vector3& pos, const engine::Vector3& euler)
    : _vtFaceWallPos(pos + engine::Vector3::up() * 0.2f), _vtFaceWallEuler(euler) {
    m_euStateID = EuStateID::eu_prisoner_face_to_wall;
}

void PrisonerFaceToWall::EnterState(BaseEntity* npc) {
    if (!npc) return;
    npc->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
    npc->transform()->SetPosition(_vtFaceWallPos);
    npc->transform()->SetEulerAngles(_vtFaceWallEuler);
    if (engine::Rigidbody* body = npc->GetComponent<engine::Rigidbody>()) {
        // Must be read before the next line replaces the constraints.
        _iOldConstraints = body->constraints();
        body->SetConstraints(FREEZE_ROTATION_AND_XZ);
    }
}

void PrisonerFaceToWall::QuitState(BaseEntity* npc) {
    // No base quit: the state is never marked as kept in the first place.
    if (npc) ResetRigidbody(npc->GetComponent<engine::Rigidbody>());
}

}  // namespace FSM

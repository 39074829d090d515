/*
 * Runs the cabinet search as one coroutine that locks the player's movement, stands him before the
 * cabinet, and times his animations against the door clips. Midway it calls
 * AfterOpenCabinetHandler, then it closes the doors and gives control back. m_bOpenCabinet blocks
 * a second start from the first step until the doors begin to close. The player is reached through
 * a handle after each wait, since he may be gone by then.
 */
#include "levels/world/Cabinet.h"

#include "characters/animation/AnimControl.h"
#include "characters/animation/EuCharacterAnim.h"
#include "characters/player/PlayerMgr.h"
#include "characters/states/PlayerAttackState.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace {

float Duration(PlayerMgr* player, EuCharacterAnim anim) {
    AnimControl* control = player ? player->GetAnimControl() : nullptr;
    return control ? control->GetAnimDurationTime(anim) : 0.0f;
}

void Play(PlayerMgr* player, EuCharacterAnim anim) {
    if (player) player->PlayAnim(anim);
}

}  // namespace

void Cabinet::Start() {
    m_oPlayer = PlayerMgr::GetInstance();
    m_bEnterCabinet = false;
}

void Cabinet::OpenCabinetPickUpItem() {
    if (m_bOpenCabinet) return;
    StartCoroutine(Search());
}

// A leaf without an object, animation or clip is skipped and the other still plays. Closing starts
// at normalized time 1 with a negative speed, so the opening clip runs backwards.
void Cabinet::PlayDoors(float fromNormalizedTime, float speed) {
    const std::pair<engine::GameObject*, const std::string*> leaves[] = {
        {_leftDoor.Get(), &leftDoorAnimName}, {_rightDoor.Get(), &rightDoorAnimName}};
    for (const auto& [leaf, clip] : leaves) {
        engine::Animation* anim = leaf ? leaf->GetComponent<engine::Animation>() : nullptr;
        engine::AnimationState* state = anim ? anim->state(*clip) : nullptr;
        if (!state) continue;
        state->SetNormalizedTime(fromNormalizedTime);
        state->SetSpeed(speed);
        anim->Play(*clip);
    }
}

engine::Routine Cabinet::Search() {
    m_bOpenCabinet = true;
    if (!m_oPlayer.Get()) m_oPlayer = PlayerMgr::GetInstance();
    bool noInput = false;
    if (PlayerMgr* player = m_oPlayer.Get()) {
        player->SuspendMoveOperate();
        player->ShiftNoInputState();
        // Only a search that took the input away gives the previous state back.
        noInput = player->GetCurAttackInterface() == EuAttackInterface::eu_no_input;
        player->ResetEuler();
        // The cabinet's right axis points to its front here. With right (1, 0, 0) and the cabinet
        // at x = 5, the player stands at x = 6.2 at his own height and faces (-1, 0, 0), back
        // towards it.
        engine::Vector3 right = transform()->right();
        engine::Vector3 at = transform()->position() + right * 1.2f;
        at.y = player->transform()->position().y;
        player->transform()->SetPosition(at);
        engine::Vector3 face(-right.x, 0, -right.z);
        // A right axis that is nearly vertical leaves no horizontal direction to look along, so
        // the rotation is left as it is.
        if (face.sqrMagnitude() > 1e-6f)
            player->transform()->SetRotation(engine::Quaternion::LookRotation(face));
    }
    co_await engine::WaitForSeconds(0.1f);
    float t = Duration(m_oPlayer.Get(), EuCharacterAnim::eu_open_cabinet);
    Play(m_oPlayer.Get(), EuCharacterAnim::eu_open_cabinet);
    co_await engine::WaitForSeconds(1.0f);
    PlayDoors(0, m_fDoorAnimSpeed);
    // The doors start 1 s into the opening clip, and the next clip begins 0.2 s before this one
    // ends. A 3 s clip thus waits 1 s, then 1.8 s.
    co_await engine::WaitForSeconds(t - 1 - 0.2f);
    Play(m_oPlayer.Get(), EuCharacterAnim::eu_lookover_cabinet);
    // Runs inside the coroutine, before the look-in wait. The handler stays set afterwards, so a
    // later search calls it again unless it is replaced.
    if (AfterOpenCabinetHandler) AfterOpenCabinetHandler();
    // Half of the look-in clip is used: a 4 s clip gives a wait of 1.8 s before closing.
    t = Duration(m_oPlayer.Get(), EuCharacterAnim::eu_lookover_cabinet) / 2;
    co_await engine::WaitForSeconds(t - 0.2f);
    Play(m_oPlayer.Get(), EuCharacterAnim::eu_close_cabinet);
    t = Duration(m_oPlayer.Get(), EuCharacterAnim::eu_close_cabinet);
    co_await engine::WaitForSeconds(1.0f);
    if (m_bOpenCabinet) {
        PlayDoors(1, -m_fDoorAnimSpeed);
        m_bOpenCabinet = false;
    }
    co_await engine::WaitForSeconds(t - 1 - 0.2f);
    // Undoes the suspension from the first step; movement stays locked until the coroutine gets
    // here.
    if (PlayerMgr* player = m_oPlayer.Get()) {
        if (noInput && player->m_oAttackState) player->m_oAttackState->BackToLastState();
        player->ResumeMoveOperate();
    }
}

void Cabinet::Register() {
    engine::TypeBuilder<Cabinet>("Cabinet")
        .Attr("leftDoorAnimName", &Cabinet::leftDoorAnimName)
        .Attr("rightDoorAnimName", &Cabinet::rightDoorAnimName)
        .Attr("_leftDoor", &Cabinet::_leftDoor)
        .Attr("_rightDoor", &Cabinet::_rightDoor)
        .Attr("m_fDoorAnimSpeed", &Cabinet::m_fDoorAnimSpeed);
}

#include "npc/ai/AIController.h"

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "levels/GameMgr.h"

void AIController::Awake() {
    m_trs = transform();
    m_oGameMgr = GameMgr::GetInstance();
}

void AIController::Start() {
    if (!m_oAnimControl.Get()) m_oAnimControl = GetComponentInChildren<AnimControl>();
    if (AnimControl* anim = m_oAnimControl.Get()) {
        anim->SetAttackInterface(this, this);
        InitModelData(anim, false);
        AddWeaponAnim(m_euWeaponType);
    }
    if (m_fHp <= 0) m_fHp = m_fFullHP;
    m_bHitted = true;
    _oBaseEnemy = PlayerMgr::GetInstance();
}

void AIController::Update() {
    GameMgr* level = Level();
    if (level && level->GetExecuteSmallGame()) return;
    UpdateDistance();
}

void AIController::GetHit(EuHitWay hithway, float injureValue) {
    if (!m_bHitted || m_bDead) return;
    const float value = hithway == EuHitWay::eu_sneak ? m_fFullHP : injureValue;
    m_fHp -= value;
    if (hithway != EuHitWay::eu_sneak) DecreaseHP(value, false);
    if (m_fHp <= 0 && hithway != EuHitWay::eu_sneak) Die();
}

void AIController::Die() {
    m_bDead = true;
    PlayDeathAudio();
    PlayAnim(EuCharacterAnim::eu_death_back);
}

void AIController::SneakToDeath() {
    m_bDead = true;
}

void AIController::PlayAttackIdle() {
    if (AnimControl* anim = m_oAnimControl.Get()) anim->PlayAtStandAnim(m_euWeaponType);
}

bool AIController::IsInvisible() const {
    AnimControl* anim = m_oAnimControl.Get();
    if (!anim) return false;
    if (!anim->IsVisible()) return true;
    // The characters' shadow cameras see every body; what counts is the player's view.
    engine::Renderer* body = anim->render.Get();
    engine::Camera* view = engine::Camera::main();
    if (!body || !view) return false;
    return !view->Cull().Sees(body->bounds(), body->gameObject()->layer());
}

void AIController::Register() {
    engine::TypeBuilder<AIController>("AIController").Base<FSM::FSMSystem>();
}

/*
 * Performs bare-hand blows by turning the wielder to the target, playing the combo clip and sound,
 * and passing a blow within reach to the wielder's fist routine.
 */
#include "characters/weapons/BareHandWeapon.h"

#include "characters/animation/AnimControl.h"
#include "characters/entity/BaseEntity.h"
#include "npc/ai/AIController.h"

void BareHandWeapon::EnterAttack() {
    Active(true);
    PlayDirect(EuCharacterAnim::eu_attack_atstand);
}

float BareHandWeapon::Attack(BaseEntity* target, float damage) {
    BaseEntity* src = Src();
    if (!src) return 0;
    src->AdjustAttackEuler(target);
    // A scared NPC is kicked.
    const auto* npc = dynamic_cast<const AIController*>(target);
    const bool isKick = npc && npc->CurrentStateID() == FSM::EuStateID::eu_scare;
    if (AnimControl* control = src->GetAnimControl()) control->PlayAttackAnim(isKick);
    src->PlayFistGoAudio();
    // The clip and sound have already played, so a blow out of reach still shows as a swing.
    if (InReach(target)) src->ExecuteBareHandAttack(target, damage);
    return 0;
}

EuCharacterAnim BareHandWeapon::GetAttackAnim() const {
    BaseEntity* src = Src();
    AnimControl* control = src ? src->GetAnimControl() : nullptr;
    const int count = control ? control->m_iAttackTapCount : 0;
    // The blows must be consecutive enumerators: a tap count of 2 gives the second value after
    // eu_attack1_1.
    return static_cast<EuCharacterAnim>(static_cast<int>(EuCharacterAnim::eu_attack1_1) + count);
}

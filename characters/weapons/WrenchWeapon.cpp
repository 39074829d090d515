/*
 * Swings the wrench: the wielder turns and plays the clip and sound even when the target is out of
 * reach.
 */
#include "characters/weapons/WrenchWeapon.h"

#include "characters/entity/BaseEntity.h"

void WrenchWeapon::EnterAttack() {
    Active(true);
    PlayDirect(EuCharacterAnim::eu_wrench_atstand);
}

float WrenchWeapon::Attack(BaseEntity* target, float damage) {
    BaseEntity* src = Src();
    // With the wielder gone there is no swing, reported as length 0.
    if (!src) return 0;
    src->AdjustAttackEuler(target);
    PlayAnim(EuCharacterAnim::eu_wrench_attack);
    PlayAudio(EuAudioType::eu_wrench_attack);
    if (InReach(target)) src->AttackWithWrench(target, m_objWeapon.Get(), damage);
    return AnimLength(EuCharacterAnim::eu_wrench_attack);
}

/*
 * Stabs by turning the wielder, playing sound and clip, and calling the knife routine for a living
 * target within reach.
 */
#include "characters/weapons/KnifeWeapon.h"

#include "characters/entity/BaseEntity.h"

void KnifeWeapon::EnterAttack() {
    Active(true);
    PlayAnim(EuCharacterAnim::eu_knife_atstand);
}

float KnifeWeapon::Attack(BaseEntity* target, float damage) {
    BaseEntity* src = Src();
    if (!src) return 0;
    src->AdjustAttackEuler(target);
    PlayAudio(EuAudioType::eu_knife_attack);
    PlayAnim(EuCharacterAnim::eu_knife_attack);
    // InReach is false for a null target, so it must come before IsAlive.
    if (InReach(target) && target->IsAlive()) src->ExecuteKnifeAttack(target, damage);
    return AnimLength(EuCharacterAnim::eu_knife_attack);
}

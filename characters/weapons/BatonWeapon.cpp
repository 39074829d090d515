/*
 * Swings a club-like weapon: the wielder turns to the target, the clip and sound play, and a
 * target within reach is struck. The clip's length is returned whether or not the blow lands.
 */
#include "characters/weapons/BatonWeapon.h"

#include "characters/entity/BaseEntity.h"

BatonWeapon::BatonWeapon(BaseEntity* srcEntity, EuWeaponType type) : BaseWeapon(srcEntity, type) {
    // The other types keep the defaults from the header, so only these two get their own hit way
    // and sounds.
    if (type == EuWeaponType::eu_baton) {
        hitWay = EuHitWay::eu_baton;
        attackAudio = EuAudioType::eu_baton_attack;
        hitAudio = EuAudioType::eu_baton_hit;
    } else if (type == EuWeaponType::eu_axe) {
        hitWay = EuHitWay::eu_axe;
        attackAudio = EuAudioType::eu_axe_attack;
        hitAudio = EuAudioType::eu_axe_hit;
    }
}

void BatonWeapon::EnterAttack() {
    Active(true);
    PlayDirect(EuCharacterAnim::eu_baton_atstand);
}

float BatonWeapon::Attack(BaseEntity* target, float damage) {
    BaseEntity* src = Src();
    if (!src) return 0;
    src->AdjustAttackEuler(target);
    PlayAnim(EuCharacterAnim::eu_baton_attack);
    PlayAudio(attackAudio);
    if (InReach(target)) MeleeAttack(hitWay, target, EuCharacterAnim::eu_baton_attack, damage, hitAudio);
    return AnimLength(EuCharacterAnim::eu_baton_attack);
}

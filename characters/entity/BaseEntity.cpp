#include "characters/entity/BaseEntity.h"

#include "characters/animation/AnimControl.h"
#include "engine/core/TypeRegistry.h"

void BaseEntity::PlayAnim(EuCharacterAnim euAnim) {
    if (AnimControl* anim = m_oAnimControl.Get()) anim->PlayAnim(euAnim);
}

void BaseEntity::Register() {
    engine::TypeBuilder<BaseEntity>("BaseEntity");
}

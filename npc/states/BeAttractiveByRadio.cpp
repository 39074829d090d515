#include "npc/states/BeAttractiveByRadio.h"

#include "characters/entity/BaseEntity.h"

namespace FSM {

BeAttractiveByRadio::BeAttractiveByRadio(engine::Transform* /*trs*/) {
    m_euStateID = EuStateID::eu_be_attracted_by_radio;
}

void BeAttractiveByRadio::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    if (npc) npc->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
}

}  // namespace FSM

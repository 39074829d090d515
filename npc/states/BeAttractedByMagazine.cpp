#include "npc/states/BeAttractedByMagazine.h"

#include "characters/entity/BaseEntity.h"

namespace FSM {

BeAttractedByMagazine::BeAttractedByMagazine() {
    m_euStateID = EuStateID::eu_be_attracted_by_magazine;
}

void BeAttractedByMagazine::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    if (npc) npc->PlayAnim(EuCharacterAnim::eu_sneak_lookaround);
}

}  // namespace FSM

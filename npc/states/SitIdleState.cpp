/*
 * Holds an NPC in one seated animation, chosen at construction, with its rigidbody frozen from
 * EnterState until QuitState resets it.
 */
#include "npc/states/SitIdleState.h"

#include <string>

#include "characters/entity/BaseEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace FSM {

// 6 keeps the default set in the field's initializer. An unknown number keeps it too but is
// logged: 7 picks the bowed pose, while 3 logs and sits normally.
SitIdleState::SitIdleState(int reserveData) {
    m_euStateID = EuStateID::eu_sit_idle;
    if (reserveData == 7)
        _euAnim = EuCharacterAnim::eu_prisoner_bow_sit;
    else if (reserveData == 8)
        _euAnim = EuCharacterAnim::eu_prisoner_sit_talk;
    else if (reserveData != 6)
        engine::Log::Info("SitIdleState not deal reserveData " + std::to_string(reserveData));
}

void SitIdleState::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    if (!npc) return;
    npc->PlayAnim(_euAnim);
    SetRigidbodyFreezeAll(npc->GetComponent<engine::Rigidbody>());
}

void SitIdleState::QuitState(BaseEntity* npc) {
    FSMState::QuitState(npc);
    if (npc) ResetRigidbody(npc->GetComponent<engine::Rigidbody>());
}

}  // namespace FSM

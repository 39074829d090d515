/*
 * Holds an NPC in a standing clip on a timer: EnterState stamps the time and Reason compares
 * against it, so entering again restarts the wait.
 */
#include "npc/states/BeAttractedByMagazine.h"

#include "characters/animation/AnimControl.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "npc/ai/AIController.h"

namespace FSM {

BeAttractedByMagazine::BeAttractedByMagazine() {
    m_euStateID = EuStateID::eu_be_attracted_by_magazine;
}

void BeAttractedByMagazine::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    engine::Log::Info("ENTER STATE");
    m_fEnterTime = engine::Time::time();
    if (AnimControl* anim = npc ? npc->m_oAnimControl.Get() : nullptr)
        anim->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
}

void BeAttractedByMagazine::Reason(BaseEntity* /*player*/, BaseEntity* npc) {
    // Entered at 20 s, the state is left at the first call after 25 s, whatever the player does.
    if (engine::Time::time() - m_fEnterTime <= DURATION) return;
    if (auto* controller = dynamic_cast<AIController*>(npc))
        controller->ExecuteTransition(controller->m_euLastStateID);
}

}  // namespace FSM

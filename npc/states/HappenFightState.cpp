/*
 * Plays the standing clip and turns the NPC to the player on entry; the per-frame hooks are empty,
 * so it doesn't follow him afterwards.
 */
#include "npc/states/HappenFightState.h"

#include "characters/entity/BaseEntity.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/Transform.h"

namespace FSM {

HappenFightState::HappenFightState() {
    m_euStateID = EuStateID::eu_happen_fight;
}

void HappenFightState::EnterState(BaseEntity* npc) {
    if (!npc) return;
    npc->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
    // Without a player the pose still plays.
    if (PlayerMgr* player = PlayerMgr::GetInstance())
        npc->LookTarget(player->transform()->position(), 0, npc->transform());
}

}  // namespace FSM

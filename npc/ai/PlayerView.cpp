/*
 * Answers the NPCs' questions about the player's posture; a null player gives false, so callers
 * need no test.
 */
#include "npc/ai/PlayerView.h"

#include "characters/player/PlayerMgr.h"

namespace PlayerView {

bool IsInSneaking(const PlayerMgr* player) {
    return player && player->m_bSneakKilling;
}

bool IsSquatMove(const PlayerMgr* player) {
    return player && player->IsSquatMove();
}

bool IsFrontRolling(const PlayerMgr* player) {
    return player && player->IsFrontRolling();
}

}  // namespace PlayerView

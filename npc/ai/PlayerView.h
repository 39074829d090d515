#pragma once
// What the NPCs read of the player's posture, in one place.
class PlayerMgr;

namespace PlayerView {
// Performing a sneak kill.
bool IsInSneaking(const PlayerMgr* player);
// Moving squatted: harder to see from the side and back.
bool IsSquatMove(const PlayerMgr* player);
// Rolling forward: NPCs do not side-step meanwhile.
bool IsFrontRolling(const PlayerMgr* player);
}  // namespace PlayerView

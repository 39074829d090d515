#pragma once
// The view check (`--view-check SECONDS`): after every frame the orbit camera trails the player, it
// looks for what spoils his view: a wall between the camera and him or the way ahead, a wall across
// the view just in front of the camera, the camera so close to his head that the head fills the
// screen, his own body over a third of the picture, or a see-through panel before him (cell bars,
// chain link) hiding a third of it.
// At the end of the run it prints every stretch of game time longer than SECONDS where one of them
// held, one "view blocked" line each.
#include <string>

namespace cellblock {

// Starts watching from the next frame; `seconds` is the longest stretch let pass unreported.
void InstallViewCheck(float seconds);
// Prints the stretches found and stops watching.
void FinishViewCheck();

}  // namespace cellblock

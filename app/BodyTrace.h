#pragma once
// The body trace (`--body-trace FILE`): after every frame, one line of the frame's number, a hash of
// where the player and the NPCs stand (bit for bit) and those positions, so that two runs can be
// compared frame by frame and the first frame they part at read off.
#include <string>

namespace cellblock {

// Starts writing the trace to `file` from the next frame; false when the file cannot be written.
bool InstallBodyTrace(const std::string& file);
// Writes out what is left and closes the file.
void FinishBodyTrace();

}  // namespace cellblock

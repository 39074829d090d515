#pragma once
// `--level N` and `--survival`: the chosen level is entered once the start-up road has reached the
// menu scene, by the same steps as the level selection and the main menu.
#include <string>

namespace cellblock {

struct Options;

// False, with the reason in *error, when the chosen level has no level files to play.
bool CheckLevelFiles(const Options& options, std::string* error);
// Watches the frames until the menu scene shows its first screen, then enters the level once.
void InstallLevelLaunch(const Options& options);

}  // namespace cellblock

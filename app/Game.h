#pragma once
// Setting up the game: engine modules, component types, the scene list and the first scene.
#include <string>
#include <vector>

namespace cellblock {

struct Options;

// Registers every engine module and component type; tests call it after engine::Engine::Reset.
void InstallModules();
// Scene names by build index.
std::vector<std::string> SceneList();
// Applies the options to the engine (resources, data folder, clock, device, seed) and loads the
// first scene. Returns an exit code when it cannot start (2), else -1.
int StartGame(const Options& options);

}  // namespace cellblock

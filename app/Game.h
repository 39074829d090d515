#pragma once
// Setting up the game: engine modules, component types, the scene list and the first scene.
#include <string>
#include <vector>

#include "engine/app/HeadlessFrontEnd.h"

namespace cellblock {

struct Options;
class ScriptRunner;

// Registers every engine module and component type; tests call it after engine::Engine::Reset.
void InstallModules();
// Scene names by build index.
std::vector<std::string> SceneList();
// Applies the options to the engine (resources, data folder, clock, device, seed) and loads the
// first scene. Returns an exit code when it cannot start (2), else -1.
int StartGame(const Options& options);
// Adds the window's drawing of the scene and the widgets.
void InstallWindowDrawing();
// The exit code of a finished run: 1 for a failed check or a script cut short, else 0.
int FinishRun(const Options& options, const ScriptRunner& script, engine::StopReason reason);

}  // namespace cellblock

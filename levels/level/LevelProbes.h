#pragma once
// The level's values for the script runner: game state, mode, step, clock, tasks left, evil value.
void RegisterLevelProbes();

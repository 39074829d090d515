#pragma once
// Registering every game component type, folder by folder in a fixed order (a type's base
// before the types built on it).
void RegisterGameTypes();

// Installs every engine module the game uses (core types, physics, navigation, animation, audio,
// rendering, widgets, device services); call after each engine reset, before RegisterGameTypes.
void InstallEngineModules();

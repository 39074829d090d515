#pragma once
// Setting up the game foundation: its component types and the scene build list.
#include <string>
#include <vector>

// Registers every component type the foundation's scenes and templates use (the platform services'
// included); call after each engine reset, once the engine modules are installed.
void RegisterFoundationTypes();

// Scene names by build index: the consent scene, the menu scene, the loading scene, the level scenes.
std::vector<std::string> GameSceneList();

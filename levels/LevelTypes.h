#pragma once
// Component types of the levels, world and mini-games, registered after the foundation's.
void RegisterLevelTypes();

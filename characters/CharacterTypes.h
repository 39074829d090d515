#pragma once
// Component types of the characters, registered after the foundation's.
void RegisterCharacterTypes();

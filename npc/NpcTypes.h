#pragma once
// Component types of the NPCs, registered after the foundation's.
void RegisterNpcTypes();

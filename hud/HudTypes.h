#pragma once
// Component types of the in-level interface, registered after the foundation's.
void RegisterHudTypes();

#pragma once
// Component types of the menus, registered after the foundation's.
void RegisterMenuTypes();

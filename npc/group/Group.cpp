/*
 * Defaults Group's special members here, where Character is complete for m_listCharacter.
 */
#include "npc/group/Group.h"

#include "characters/Character.h"

Group::Group() = default;
Group::Group(const Group& other) = default;
Group& Group::operator=(const Group& other) = default;
Group::~Group() = default;

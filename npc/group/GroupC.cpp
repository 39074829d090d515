/*
 * Gives an area group its red colour and "GroupC_" head name, and adds the closing edge to the
 * path drawn by BaseGroup.
 */
#include "npc/group/GroupC.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/authoring/LevelEditor.h"

void GroupC::Awake() {
    _pathColor = {1, 0, 0};
    CheckObject();
}

void GroupC::OnEnable() {
    _strHeadName = "GroupC_";
}

void GroupC::DrawPath() {
    BaseGroup::DrawPath();
    // With one point, last and first would be the same marker.
    if (m_listPathPoint.size() < 2) return;
    engine::Transform* last = m_listPathPoint.back().Get();
    engine::Transform* first = m_listPathPoint.front().Get();
    if (last && first) LevelEditor::DrawLine(last->position(), first->position(), _pathColor);
}

void GroupC::Register() {
    engine::TypeBuilder<GroupC>("GroupC").Base<BaseGroup>();
}

// The three kinds of group authoring components: their colour, head name and point drawing.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "levels/authoring/LevelEditor.h"
#include "npc/group/GroupA.h"
#include "npc/group/GroupB.h"
#include "npc/group/GroupC.h"

// The colour goes in before CheckObject runs, so the check already finds the patrol blue in
// _pathColor.
void GroupA::Awake() {
    _pathColor = {0, 0, 1};
    CheckObject();
}

void GroupA::OnEnable() {
    _strHeadName = "GroupA_";
}

void GroupA::Register() {
    engine::TypeBuilder<GroupA>("GroupA").Base<BaseGroup>();
}

// Green has to be in place before the first NewPointObject call, because that method reads
// _pathColor for the sphere's material.
void GroupB::Awake() {
    _pathColor = {0, 1, 0};
    CheckObject();
}

void GroupB::OnEnable() {
    _strHeadName = "GroupB_";
}

engine::GameObject* GroupB::NewPointObject() {
    engine::GameObject* sphere = engine::GameObject::Create("point");
    sphere->AddComponent<engine::MeshFilter>()->SetShape("sphere");
    // One material per call: the spheres of a group match because they read the same _pathColor,
    // not because they share an object.
    auto material = std::make_shared<engine::Material>();
    material->SetColor(_pathColor);
    sphere->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return sphere;
}

void GroupB::Register() {
    engine::TypeBuilder<GroupB>("GroupB").Base<BaseGroup>();
}

void GroupC::Awake() {
    _pathColor = {1, 0, 0};
    CheckObject();
}

void GroupC::OnEnable() {
    _strHeadName = "GroupC_";
}

void GroupC::DrawPath() {
    BaseGroup::DrawPath();
    // Also keeps back() and front() off an empty list, where they would be undefined.
    if (m_listPathPoint.size() < 2) return;
    engine::Transform* last = m_listPathPoint.back().Get();
    engine::Transform* first = m_listPathPoint.front().Get();
    // A marker handle can resolve to null; without both ends the closing edge is left out.
    if (last && first) LevelEditor::DrawLine(last->position(), first->position(), _pathColor);
}

void GroupC::Register() {
    engine::TypeBuilder<GroupC>("GroupC").Base<BaseGroup>();
}

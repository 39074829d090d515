/*
 * Builds a working door once, when the tool awakes: it picks the hinge, adds the door component to
 * it, then creates a separate trigger object that points back at that door. Without a hinge it
 * stops before anything is created.
 */
#include "foundation/authoring/AddDoorTriggerTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "levels/world/DoorTrigger.h"
#include "levels/world/OpenCloseDoor.h"

void AddDoorTriggerTool::Awake() {
    engine::Transform* tool = transform();
    // With the flag set, a tool that has no parent yields null here and ends in the error below.
    engine::Transform* hinge = m_bIsParentAsAxis ? tool->parent() : tool;
    if (!hinge) {
        engine::Log::Error("door tool without a hinge: " + gameObject()->name());
        return;
    }
    const float offset = m_bIsParentAsAxis ? 1.0f : 0.5f;
    m_trsDoorAxis = engine::Handle<engine::Transform>(hinge);
    OpenCloseDoor* door = hinge->gameObject()->AddComponent<OpenCloseDoor>();

    // A cube with its renderer and mesh taken away: only its trigger collider is left.
    engine::GameObject* cube = engine::GameObject::Create("doorTrigger");
    cube->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    DoorTrigger* trigger = cube->AddComponent<DoorTrigger>();
    trigger->_OpenDoor = engine::Handle<BaseDoor>(door);
    trigger->m_euDoorType = EuDoorType::eu_direct_open;
    cube->transform()->SetRotation(engine::Quaternion::LookRotation(tool->forward()));
    // One unit up and offset units to the tool's right: a tool at the origin whose right is (1, 0,
    // 0) puts the cube at (1, 1, 0) with the parent as hinge, else at (0.5, 1, 0).
    cube->transform()->SetPosition(tool->position() + tool->right() * offset + engine::Vector3(0, 1, 0));
    // Sits above the tool's parent, so the cube is never a child of the hinge it opens.
    engine::Transform* grandparent = tool->parent() ? tool->parent()->parent() : nullptr;
    cube->transform()->SetParent(grandparent, true);
}

void AddDoorTriggerTool::Register() {
    engine::TypeBuilder<AddDoorTriggerTool>("AddDoorTriggerTool")
        .Attr("m_trsDoorAxis", &AddDoorTriggerTool::m_trsDoorAxis)
        .Attr("m_bIsParentAsAxis", &AddDoorTriggerTool::m_bIsParentAsAxis);
}

/*
 * Gives a standing group its green colour and "GroupB_" head name, and builds the sphere that
 * marks a point. NewPointObject reads _pathColor, so Awake has to set it first.
 */
#include "npc/group/GroupB.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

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
    // Made anew in each call, so two point spheres never start with one material.
    auto material = std::make_shared<engine::Material>();
    material->SetColor(_pathColor);
    sphere->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return sphere;
}

void GroupB::Register() {
    engine::TypeBuilder<GroupB>("GroupB").Base<BaseGroup>();
}

#pragma once
// The main camera object as the level scenes carry it: the rig, the orbit camera and the child
// "Camera".
#include "characters/camera/CameraFollow.h"
#include "characters/camera/ThirdPersonFollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace cellblock_test {

inline CameraFollow* MakeMainCamera() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->AddComponent<engine::Camera>();
    engine::GameObject* child = engine::GameObject::Create("Camera");
    child->transform()->SetParent(go->transform(), false);
    child->AddComponent<engine::Camera>();
    go->AddComponent<ThirdPersonFollow>()->headOffset = {0, 1.8f, 0};
    return go->AddComponent<CameraFollow>();
}

}  // namespace cellblock_test

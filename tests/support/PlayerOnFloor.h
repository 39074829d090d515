#pragma once
// The shipped player standing on a wide floor, under a main camera behind him looking along +z.
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

namespace cellblock_test {

// The player's object, or null when his template does not load.
inline engine::GameObject* MakePlayerOnFloor() {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 2, -9});
    cam->AddComponent<engine::Camera>();
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
    floor->transform()->SetPosition({0, -0.5f, 0});
    engine::GameObject* go = engine::Instantiate("Model/Player");
    if (go) go->transform()->SetPosition({0, 0.05f, 0});
    return go;
}

}  // namespace cellblock_test

#pragma once
// A fresh headless engine with physics and navigation, and the test room: a 20 m x 20 m floor with
// outer walls and a wall across the middle (x = 0) that has a 2 m door gap at z from 4 to 6.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"

class NavTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::PhysicsModule::Install();
        engine::NavModule::Install();
        engine::Resources::SetRoot(std::string(CELLBLOCK_TEST_DATA) + "/engine/nav/data");
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(true);
    }
    static void Frames(int n) { engine::Engine::StepFrames(n, 1.0f / 60.0f); }

    static engine::GameObject* Block(const std::string& name, const engine::Vector3& centre,
                                     const engine::Vector3& size) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(centre);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    static void Room() {
        Block("Floor", {0, -0.5f, 0}, {20, 1, 20});
        Block("North", {0, 1.5f, 10.2f}, {20.8f, 3, 0.4f});
        Block("South", {0, 1.5f, -10.2f}, {20.8f, 3, 0.4f});
        Block("East", {10.2f, 1.5f, 0}, {0.4f, 3, 20});
        Block("West", {-10.2f, 1.5f, 0}, {0.4f, 3, 20});
        Block("MiddleLong", {0, 1.5f, -3}, {0.4f, 3, 14});  // z from -10 to 4
        Block("MiddleShort", {0, 1.5f, 8}, {0.4f, 3, 4});   // z from 6 to 10
    }
    static engine::NavMeshAgent* Agent(const std::string& name, const engine::Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<engine::NavMeshAgent>();
    }
};

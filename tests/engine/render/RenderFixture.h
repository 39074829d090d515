/*
 * Gives each render test a newly reset engine and short helpers to fill its world and step its
 * frames. SetUp resets the engine before it installs the module and sets the resource root and
 * screen size, and TearDown resets it again so that nothing is left for the next test. A fixture
 * that overrides SetUp has to call this one before it makes any objects.
 */
#pragma once
// A fresh headless engine with the rendering module on an 800 x 600 screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"

class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::RenderModule::Install();
        // The root is joined from a string macro that the build has to define.
        engine::Resources::SetRoot(std::string(CELLBLOCK_TEST_DATA) + "/engine/render/data");
        engine::Screen::SetSize(800, 600);
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(true);
    }

    static engine::Camera* MakeCamera(const std::string& name, const engine::Vector3& position,
                                      const engine::Vector3& euler = {0, 0, 0}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<engine::Camera>();
    }
    // A unit box on a layer.
    static engine::MeshRenderer* MakeBox(const std::string& name, const engine::Vector3& position,
                                         int layer = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::MeshFilter>()->SetShape("box");
        return go->AddComponent<engine::MeshRenderer>();
    }
    // Each frame is a sixtieth of a second, so tests that wait for a time count in those steps.
    static void Frames(int n = 1) { engine::Engine::StepFrames(n, 1.0f / 60.0f); }
};

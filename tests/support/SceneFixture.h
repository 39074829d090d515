/*
 * Resets the engine before and after each test, so scene objects made by one test do not reach the
 * next.
 */
#pragma once
// A fresh headless engine per test, for the helpers that work on scene objects.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
    }
    void TearDown() override {
        // Reset comes before echo returns, so whatever it logs is not echoed.
        engine::Engine::Reset();
        engine::Log::SetEcho(true);
    }
    // Steps are fixed at 1/60 s, so Frames(30) advances half a second.
    static void Frames(int n = 1) { engine::Engine::StepFrames(n, 1.0f / 60.0f); }
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
};

#pragma once
// A fresh headless engine with the widget toolkit, a 1280 x 768 screen (5:3, 0.625 UI units a pixel)
// and helpers that build widgets and drive fingers frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITouchCollider.h"

class UITest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::UIModule::Install();
        engine::Screen::SetSize(1280, 768);
        engine::Resources::SetRoot(std::string(CELLBLOCK_TEST_DATA) + "/engine/ui/data");
        root = engine::GameObject::Create("UIRoot");
        root->AddComponent<engine::UIRoot>();
        root->AddComponent<engine::UIPanel>();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(true);
    }

    // One frame, with the front end's input edge first.
    static void Frame(float dt = 1.0f / 60.0f) {
        engine::Engine::Step(dt);
        engine::Input::BeginFrame();
    }
    static void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    // Screen pixels of a UI point (the root sits at the world origin).
    static engine::Vector2 Screen(engine::Vector2 ui) {
        return engine::UICamera::WorldToScreen({ui.x, ui.y, 0});
    }

    // Finger helpers: each sets this frame's touch and steps one frame.
    void Down(engine::Vector2 ui, int finger = 0) { Touch(finger, engine::TouchPhase::Began, ui); }
    void MoveTo(engine::Vector2 ui, int finger = 0) { Touch(finger, engine::TouchPhase::Moved, ui); }
    void Up(engine::Vector2 ui, int finger = 0) { Touch(finger, engine::TouchPhase::Ended, ui); }
    void Tap(engine::Vector2 ui) {
        Down(ui);
        Up(ui);
    }
    void Touch(int finger, engine::TouchPhase phase, engine::Vector2 ui) {
        std::vector<engine::Touch> list;
        for (auto& t : fingers_)
            if (t.fingerId != finger)
                list.push_back({t.fingerId, engine::TouchPhase::Stationary, t.position, {}});
        list.push_back({finger, phase, Screen(ui), {}});
        engine::Input::SetTouches(list);
        std::erase_if(fingers_, [finger](const engine::Touch& t) { return t.fingerId == finger; });
        if (phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved)
            fingers_.push_back({finger, phase, Screen(ui), {}});
        Frame();
    }

    // A sprite of w x h centred at (x, y) under the parent, touchable when asked.
    engine::UISprite* Sprite(engine::GameObject* parent, const std::string& name, float x, float y, int w,
                             int h, int depth, bool touchable = true) {
        auto* s = engine::UITools::AddWidget<engine::UISprite>(parent, depth, name);
        s->SetDimensions(w, h);
        s->transform()->SetLocalPosition({x, y, 0});
        if (touchable) engine::UITouchCollider::AddTo(s->gameObject());
        return s;
    }

    // Records the listener events of an object as "name.event" strings.
    void Listen(engine::GameObject* go) {
        auto* l = engine::UIEventListener::Get(go);
        std::string n = go->name();
        l->onPress = [this, n](engine::GameObject*, bool p) {
            events.push_back(n + (p ? ".press" : ".release"));
        };
        l->onClick = [this, n](engine::GameObject*) { events.push_back(n + ".click"); };
        l->onDragStart = [this, n](engine::GameObject*) { events.push_back(n + ".dragStart"); };
        l->onDrag = [this, n](engine::GameObject*, engine::Vector2 d) {
            events.push_back(n + ".drag");
            dragTotal = dragTotal + d;
        };
        l->onDragEnd = [this, n](engine::GameObject*) { events.push_back(n + ".dragEnd"); };
        l->onDrop = [this, n](engine::GameObject*, engine::GameObject* d) {
            events.push_back(n + ".drop:" + (d ? d->name() : "none"));
        };
    }

    engine::GameObject* root = nullptr;
    std::vector<std::string> events;
    engine::Vector2 dragTotal;

  private:
    std::vector<engine::Touch> fingers_;
};

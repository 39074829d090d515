/*
 * Resets the engine and installs physics around each test, offers builders that make a named
 * object with one collider, and records contact callbacks. A test builds its scene, runs Steps
 * when it needs simulation, then queries physics or reads the journal. The logger's instances all
 * append to the same static lists, so entries from several objects form one sequence in call
 * order. The fixture does not empty those lists, so a test that counts entries has to call Clear
 * itself.
 */
#pragma once
// A fresh headless engine with the physics module per test, and small scene builders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

class PhysicsTest : public ::testing::Test {
  protected:
    // Reset comes before Install so that the module goes into the emptied engine. A fixture that
    // overrides this must call it before building any objects, or the reset comes after them.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::PhysicsModule::Install();
        engine::Resources::SetRoot(std::string(CELLBLOCK_TEST_DATA) + "/engine/physics/data");
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(true);
    }
    // Frames of one fixed step each (the fixed step is 0.02 s).
    static void Steps(int n = 1) { engine::Engine::StepFrames(n, 0.02f); }

    // The position is the box's centre and the size its full extent, so a box at z = 5 with depth
    // 1 has its near face at 4.5. Without a Rigidbody added by the caller, it is a collider alone.
    static engine::GameObject* Box(const std::string& name, const engine::Vector3& position,
                                   const engine::Vector3& size, int layer = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    static engine::GameObject* Ball(const std::string& name, const engine::Vector3& position, float radius,
                                    int layer = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        return go;
    }
    // A 40 m x 40 m floor whose top is at y = 0.
    static engine::GameObject* Floor(int layer = 0) {
        return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, layer);
    }
};

// Writes the contact calls it receives into a shared journal: "<object>.<call>:<other object>".
class ContactLog : public engine::Component {
  public:
    // Static, so the journal outlives the components and the engine reset between tests.
    static inline std::vector<std::string> journal;
    // Only enter calls are stored here; stay and exit leave just a journal line.
    static inline std::vector<engine::Collision> collisions;
    static inline std::vector<engine::ControllerColliderHit> hits;
    bool noteUpdates = false;

    static void Clear() {
        journal.clear();
        collisions.clear();
        hits.clear();
    }
    // A null other object is written as "?", so a line may read "Ball.CollisionExit:?".
    void Note(const std::string& call, const engine::GameObject* other) {
        journal.push_back(gameObject()->name() + "." + call + ":" + (other ? other->name() : "?"));
    }
    // Update lines have no colon or other object, and appear only when noteUpdates is set, which
    // lets a test check how contact calls fall between frames.
    void Update() override {
        if (noteUpdates) journal.push_back(gameObject()->name() + ".Update");
    }
    void OnTriggerEnter(engine::Collider* other) override { Note("TriggerEnter", other->gameObject()); }
    void OnTriggerStay(engine::Collider* other) override { Note("TriggerStay", other->gameObject()); }
    void OnTriggerExit(engine::Collider* other) override { Note("TriggerExit", other->gameObject()); }
    void OnCollisionEnter(const engine::Collision& c) override {
        Note("CollisionEnter", c.gameObject);
        collisions.push_back(c);
    }
    void OnCollisionStay(const engine::Collision& c) override { Note("CollisionStay", c.gameObject); }
    void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c.gameObject); }
    void OnControllerColliderHit(const engine::ControllerColliderHit& h) override {
        Note("ControllerHit", h.gameObject);
        hits.push_back(h);
    }
    // How many journal lines equal the text.
    static int Count(const std::string& line) {
        int n = 0;
        for (auto& l : journal) n += l == line;
        return n;
    }
};

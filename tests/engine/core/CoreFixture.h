#pragma once
// A fresh headless engine per test, with the core test data as the resource root.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"

class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::Resources::SetRoot(std::string(CELLBLOCK_TEST_DATA) + "/engine/core/data");
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(true);
    }
    static void Frames(int n = 1) { engine::Engine::StepFrames(n, 1.0f / 60.0f); }
};

// Writes every call it receives into a shared journal, tagged with its own label.
class Recorder : public engine::Component {
  public:
    static inline std::vector<std::string> journal;
    std::string label = "r";

    void Note(const std::string& what) { journal.push_back(label + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() { Note("Ping"); }

    static void Register() {
        engine::TypeBuilder<Recorder>("Recorder")
            .Attr("label", &Recorder::label)
            .Method("Ping", &Recorder::Ping);
    }
};

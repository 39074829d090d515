// Module hooks: their order within a phase, and hooks added or removed by a hook while its phase runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/core/Engine.h"

using engine::Engine;
using engine::FramePhase;

namespace {

class FrameHooksTest : public CoreTest {
  protected:
    std::vector<std::string> calls;
    // The hook keeps a pointer to this fixture. The engine reset in TearDown drops the hooks
    // before the fixture is destroyed, so none can run on a dead one.
    int Add(FramePhase phase, const std::string& name, int order = 0) {
        return Engine::AddHook(
            phase, [this, name] { calls.push_back(name); }, order);
    }
    // Clears the journal first, so the result holds the calls of a single frame.
    std::vector<std::string> Frame() {
        calls.clear();
        Frames(1);
        return calls;
    }
};

// Order counts only within a phase: "input" runs first despite its order of 9, and "render" last
// although it was added first. The two plain hooks share order 0 and keep the order they were
// added in.
TEST_F(FrameHooksTest, RunByOrderThenByWhenAddedEachInItsPhase) {
    Add(FramePhase::Render, "render");
    Add(FramePhase::AfterUpdate, "late", 5);
    Add(FramePhase::AfterUpdate, "first", -1);
    Add(FramePhase::AfterUpdate, "plain");
    Add(FramePhase::AfterUpdate, "plain too");
    Add(FramePhase::Input, "input", 9);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"input", "first", "plain", "plain too", "late", "render"}));
}

TEST_F(FrameHooksTest, ChangesMadeByAHookTakeEffectFromTheNextRun) {
    Add(FramePhase::AfterUpdate, "a");
    int doomed = 0, other = Add(FramePhase::Render, "render");
    bool changed = false;
    // Captures by reference, because doomed gets its id only after this hook is added.
    Engine::AddHook(FramePhase::AfterUpdate, [&] {
        calls.push_back("changer");
        if (changed) return;
        changed = true;
        Engine::RemoveHook(doomed);
        Engine::RemoveHook(other);  // in a phase yet to run this frame
        Add(FramePhase::AfterUpdate, "added");
    });
    doomed = Add(FramePhase::AfterUpdate, "doomed");
    // The running phase finishes with the hooks it began with, so "doomed" still runs and "added"
    // waits. "render" is already gone, since its phase had not begun.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "changer", "doomed"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "changer", "added"}));
    Engine::Reset();
    EXPECT_TRUE(Frame().empty());
}

}  // namespace

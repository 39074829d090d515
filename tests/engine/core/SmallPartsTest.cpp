/*
 * Checks small engine helpers one at a time: events, log muting, kept component lookups and
 * handles, dates and the local clock, key state, scaled and real time, and object search. The
 * tests about lifetime destroy an object or component, step one frame, and then check what the
 * helper answers about it. They build what they need on the shared core fixture and do not depend
 * on each other's order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

#include "CoreFixture.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/KeptComponent.h"
#include "engine/core/KeptHandles.h"
#include "engine/core/Log.h"
#include "engine/core/LogHush.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using SmallPartsTest = CoreTest;

TEST_F(SmallPartsTest, EventDropsSubscribersWhoseOwnerIsDestroyed) {
    engine::Event<int> changed;
    auto* screen = engine::GameObject::Create("Screen")->AddComponent<Recorder>();
    int ownedCalls = 0, freeCalls = 0;
    // This subscriber is tied to the life of screen. The next one has no owner and stays until its
    // id is unsubscribed.
    changed.Subscribe(engine::OwnerRef(screen), [&](int) { ++ownedCalls; });
    int freeId = changed.Subscribe([&](int) { ++freeCalls; });
    changed.Raise(1);
    engine::Destroy(screen->gameObject());
    Frames(1);
    changed.Raise(2);
    // The owned subscriber hears only the first raise, the free one hears both, and Count no
    // longer includes the one whose owner went.
    EXPECT_EQ(ownedCalls, 1);
    EXPECT_EQ(freeCalls, 2);
    EXPECT_EQ(changed.Count(), 1);
    changed.Unsubscribe(freeId);
    changed.Raise(3);
    EXPECT_EQ(freeCalls, 2);
}

// A hush drops its own thread's lines while it lives, nested too, and no other thread's.
TEST_F(SmallPartsTest, AHushDropsItsThreadsLinesWhileItLives) {
    engine::LogCapture log;
    {
        const engine::LogHush hush;
        engine::Log::Error("inside");
        {
            const engine::LogHush again;
            engine::Log::Warning("nested");
        }
        // Logged after the nested hush has ended, so it checks that the inner one does not lift
        // the outer.
        engine::Log::Info("still inside");
        // Joined at once, so the other thread writes its line while the hush is still alive and
        // before the log is read.
        std::thread([] { engine::Log::Info("other thread"); }).join();
    }
    engine::Log::Info("after");
    EXPECT_FALSE(log.Contains("inside"));
    EXPECT_FALSE(log.Contains("nested"));
    EXPECT_TRUE(log.Contains("other thread"));
    EXPECT_TRUE(log.Contains("after"));
}

TEST_F(SmallPartsTest, KeptComponentIsTheFirstOnTheObjectAskedAboutEvenAfterItGoes) {
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    auto* first = a->AddComponent<Recorder>();
    engine::KeptComponent<Recorder> kept;
    EXPECT_EQ(kept.Get(a), first);
    auto* second = a->AddComponent<Recorder>();
    EXPECT_EQ(kept.Get(a), first);
    // The answer kept for a must not be handed out for b, which has no Recorder yet.
    EXPECT_EQ(kept.Get(b), nullptr);
    // The null found a moment ago must not stick: once b has a component, the next Get returns it.
    auto* onB = b->AddComponent<Recorder>();
    EXPECT_EQ(kept.Get(b), onB);
    EXPECT_EQ(kept.Get(a), first);
    // Only the component goes and its object stays, so Get has to move on to the next Recorder on
    // a.
    engine::World::Get().Destroy(first);
    Frames(1);
    EXPECT_EQ(kept.Get(a), second);
    EXPECT_EQ(kept.Get(static_cast<engine::GameObject*>(nullptr)), nullptr);
}

TEST_F(SmallPartsTest, KeptHandlesReadNoneForWhatWentEvenWhenItsSlotIsTakenAgain) {
    std::vector<Recorder*> made;
    engine::KeptHandles<Recorder> kept;
    for (const char* name : {"A", "B", "C"}) {
        made.push_back(engine::GameObject::Create(name)->AddComponent<Recorder>());
        kept.Add(made.back());
    }
    // A null takes up a place like the others, so positions match the order of the Add calls.
    kept.Add(nullptr);
    EXPECT_EQ(kept.Pointers(), (std::vector<Recorder*>{made[0], made[1], made[2], nullptr}));
    // Fetched now because made[1] must not be dereferenced once its component is destroyed.
    engine::GameObject* holder = made[1]->gameObject();
    engine::Destroy(made[1]);
    Frames(1);
    // The next component made takes the freed slot.
    auto* again = holder->AddComponent<Recorder>();
    // The check below proves something only if the slot really was reused, so the test stops here
    // otherwise.
    ASSERT_EQ(again->Slot().index, kept.handles()[1].Id().index);
    // The old handle has the same index as the new component and still reads null, so the index
    // alone does not decide what a handle points to.
    EXPECT_EQ(kept.Pointers(), (std::vector<Recorder*>{made[0], nullptr, made[2], nullptr}));
    kept.Add(again);
    // Index 4 because the dead handle and the null keep their places: three components, one null,
    // then this.
    EXPECT_EQ(kept[4], again);
    kept.Clear();
    EXPECT_TRUE(kept.empty());
}

TEST_F(SmallPartsTest, DatesRoundTripAndTheClockRunsOnFromTheSetDate) {
    struct Case {
        engine::DateTime t;
        // Counted from midnight on the first day of year 1, so 00:00:01 on the second day is 86400
        // + 1 = 86401.
        int64_t seconds;
    } cases[] = {
        {{1, 1, 1, 0, 0, 0}, 0},
        {{1, 1, 2, 0, 0, 1}, 86401},
        {{2024, 2, 29, 23, 59, 59}, 63844847999},
        {{2027, 1, 1, 0, 0, 0}, 63934358400},
        {{9999, 12, 31, 23, 59, 59}, engine::DateTime::kMaxSeconds},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.t.ToSeconds(), c.seconds) << c.t.ToString();
        EXPECT_EQ(engine::DateTime::FromSeconds(c.seconds), c.t);
    }
    // Moments beyond the calendar, as a hand-edited save can hold, read as its ends.
    EXPECT_EQ(engine::DateTime::FromSeconds(INT64_MIN), (engine::DateTime{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(engine::DateTime::FromSeconds(-1), (engine::DateTime{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(engine::DateTime::FromSeconds(INT64_MAX), (engine::DateTime{9999, 12, 31, 23, 59, 59}));
    // Days and months that do not exist are refused, not rolled over into the next month or year.
    EXPECT_FALSE(engine::DateTime::Parse("2026-02-30"));
    EXPECT_FALSE(engine::DateTime::Parse("2026-13-01"));
    ASSERT_TRUE(engine::DateTime::Parse("2026-12-31T23:59:30"));

    engine::LocalClock::Set(*engine::DateTime::Parse("2026-12-31T23:59:30"));
    // 45 seconds from 23:59:30 ends at 00:00:15, so the carry has to run through minute, hour,
    // day, month and year.
    engine::Engine::StepSeconds(45);
    EXPECT_EQ(engine::LocalClock::Now().ToString(), "2027-01-01T00:00:15");
}

TEST_F(SmallPartsTest, KeyEdgesLastOneFrame) {
    engine::Input::BeginFrame();
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    // A new frame clears the edge but not the held state, so GetKeyDown turns false while GetKey
    // stays true.
    engine::Input::BeginFrame();
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Escape));
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::Escape));
    // A key can be reached by a name unlike its own: "back" gives Escape.
    EXPECT_EQ(engine::KeyCodeFromName("back"), engine::KeyCode::Escape);
    EXPECT_EQ(engine::KeyCodeFromName("F11"), engine::KeyCode::F11);
}

TEST_F(SmallPartsTest, ClocksScaleAndRealTimeDoesNot) {
    engine::Time::SetTimeScale(0.5f);
    // 60 frames make one real second, which at half scale is 0.5 game seconds. The frame count is
    // not scaled.
    engine::Engine::StepFrames(60);
    EXPECT_NEAR(engine::Time::time(), 0.5f, 1e-4);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 1.0f, 1e-4);
    EXPECT_EQ(engine::Time::frameCount(), 60);
}

}  // namespace

#include "engine/core/FindObjects.h"

namespace {

TEST_F(SmallPartsTest, FindObjectOfTypeSkipsInactiveObjects) {
    auto* first = engine::GameObject::Create("A")->AddComponent<Recorder>();
    auto* second = engine::GameObject::Create("B")->AddComponent<Recorder>();
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), first);
    // With the first object inactive, the search passes over its component and gives the next, and
    // the list shrinks to one.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), second);
    EXPECT_EQ(engine::FindObjectsOfType<Recorder>().size(), 1u);
}

}  // namespace

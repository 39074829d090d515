/*
 * Checks that a service thread runs its tasks by due time and then post order, away from the
 * caller, and that cancelling leaves it usable.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/services/ServiceThread.h"

using namespace std::chrono_literals;

TEST(ServiceThread, RunsTasksByDueTimeThenPostOrderOnItsOwnThread) {
    engine::ServiceThread worker("test");
    std::mutex m;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    auto note = [&](int n) {
        return [&, n] {
            std::lock_guard<std::mutex> lock(m);
            order.push_back(n);
            threads.push_back(std::this_thread::get_id());
        };
    };
    // Posted first but due last of these three, so it must run after 1 and 2, which are due at
    // once.
    worker.Post(note(3), 20ms);
    worker.Post(note(1));
    worker.Post(note(2));
    // A task may post more; WaitIdle waits for those too.
    worker.Post([&] { worker.Post(note(4), 5ms); }, 25ms);
    worker.WaitIdle();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    for (auto id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(ServiceThread, CancelDropsWaitingTasks) {
    engine::ServiceThread worker("test");
    std::atomic<int> ran{0};
    worker.Post([&] { ++ran; }, 200ms);
    // Drops only what is waiting now; the worker goes on taking tasks.
    worker.Cancel();
    worker.Post([&] { ran += 10; });
    worker.WaitIdle();
    // The two tasks add different amounts, so 11 would show that the cancelled one ran as well.
    EXPECT_EQ(ran.load(), 10);
}

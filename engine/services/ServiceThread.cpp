/*
 * Runs delayed tasks one at a time on a worker thread that the first Post starts. Loop picks the
 * earliest due task under mutex_, runs it unlocked and looks again until stop_ is set. wake_ tells
 * the worker that there is a new task or a stop; idle_ tells WaitIdle and Cancel that the work has
 * ended.
 */
#include "engine/services/ServiceThread.h"

#include <algorithm>

#include "engine/core/Assert.h"

namespace engine {

ServiceThread::ServiceThread(std::string name) : name_(std::move(name)) {}

// Waiting tasks are dropped, but one already running is waited for. Must not run on the worker,
// since a thread can't join itself.
ServiceThread::~ServiceThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        tasks_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void ServiceThread::Post(std::function<void()> task, std::chrono::milliseconds delay) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stop_) return;
        tasks_.push_back({std::chrono::steady_clock::now() + delay, nextSeq_++, std::move(task)});
        if (!worker_.joinable()) worker_ = std::thread([this] { Loop(); });
    }
    wake_.notify_all();
}

void ServiceThread::WaitIdle() {
    CB_ASSERT(!OnWorker(), "WaitIdle from the worker would never return");
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty list isn't enough: a running task has already left it and may still post more.
    idle_.wait(lock, [this] { return tasks_.empty() && !running_; });
}

void ServiceThread::Cancel() {
    std::unique_lock<std::mutex> lock(mutex_);
    tasks_.clear();
    // Here the running task is the caller itself, so waiting for it would never end.
    if (OnWorker()) return;
    idle_.wait(lock, [this] { return !running_; });
}

void ServiceThread::Loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
        if (tasks_.empty()) {
            idle_.notify_all();
            wake_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
            continue;
        }
        auto next = std::min_element(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        });
        auto due = next->due;
        if (std::chrono::steady_clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;  // a new task may be due sooner, or the list was cancelled
        }
        std::function<void()> run = std::move(next->run);
        tasks_.erase(next);
        running_ = true;
        // Unlocked so that the task can call Post or Cancel, which lock the same mutex.
        lock.unlock();
        run();
        run = nullptr;  // captures die outside the lock
        lock.lock();
        running_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
    running_ = false;
    idle_.notify_all();
}

}  // namespace engine

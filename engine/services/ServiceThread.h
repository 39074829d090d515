#pragma once
// A worker thread that runs posted tasks after a delay, as a device SDK calls back from its own thread.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class ServiceThread {
  public:
    explicit ServiceThread(std::string name);
    ~ServiceThread();
    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;

    // Runs `task` on the worker once `delay` of wall-clock time has passed; tasks due together run
    // in the order they were posted. The thread starts on the first post.
    void Post(std::function<void()> task, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Blocks until no task waits or runs, including tasks that running tasks post. Not from the worker.
    void WaitIdle();
    // Drops every waiting task and waits for the one running, if any.
    void Cancel();
    bool OnWorker() const { return std::this_thread::get_id() == worker_.get_id(); }
    const std::string& name() const { return name_; }

  private:
    struct Task {
        std::chrono::steady_clock::time_point due;
        uint64_t seq = 0;
        std::function<void()> run;
    };
    void Loop();

    std::string name_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Task> tasks_;
    uint64_t nextSeq_ = 0;
    bool running_ = false;  // a task is executing
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace engine

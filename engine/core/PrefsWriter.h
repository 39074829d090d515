#pragma once
// Writes a preference store's file on a thread of its own, so a save costs the frame a copy of the
// values and not the disk's sync. One write at a time: a save asked for while one is being written
// waits for the caller to hand it over once the writer is free.
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AtomicFile.h"

namespace engine {

class PrefsWriter {
  public:
    using Values = std::map<std::string, TypedValue, std::less<>>;

    // A finished write: which save it was and, when it failed, why (empty when the file is durable).
    struct Result {
        long long save = 0;
        std::string error;
    };

    PrefsWriter() = default;
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;
    ~PrefsWriter() { Stop(); }

    // Whether a write is still under way; its result may already be waiting in TakeResults.
    bool busy();
    // Starts writing `values` to `file` as save number `save`; the caller checks busy() first.
    void Begin(std::filesystem::path file, Values values, long long save);
    // Blocks until the write under way (if any) is finished.
    void Wait();
    // The writes finished since the last call, oldest first.
    std::vector<Result> TakeResults();
    // Finishes the write under way and ends the thread; the next Begin starts it again.
    void Stop();

  private:
    struct Job {
        std::filesystem::path file;
        Values values;
        long long save = 0;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> job_;  // handed over, or being written
    std::vector<Result> results_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine

/*
 * Passes one job at a time to a writer thread, which encodes the values as JSON and replaces the
 * file through AtomicFile. The mutex guards the job, the results and the stop flag; one condition
 * variable wakes both sides.
 */
#include "engine/core/PrefsWriter.h"

#include <nlohmann/json.hpp>

namespace engine {

bool PrefsWriter::busy() {
    std::lock_guard lock(mutex_);
    return job_.has_value();
}

void PrefsWriter::Begin(std::filesystem::path file, Values values, long long save) {
    {
        std::lock_guard lock(mutex_);
        job_ = Job{std::move(file), std::move(values), save};
        // Left set after a Stop, this would end the new thread after one job while it is still
        // joinable, so a later Begin would start no other.
        stopping_ = false;
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    changed_.notify_all();
}

void PrefsWriter::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !job_; });
}

std::vector<PrefsWriter::Result> PrefsWriter::TakeResults() {
    std::lock_guard lock(mutex_);
    return std::exchange(results_, {});
}

void PrefsWriter::Stop() {
    if (!thread_.joinable()) return;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !job_; });
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void PrefsWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return job_ || stopping_; });
        if (!job_) return;
        // The job stays in place until it is written, so busy() and Wait() see it.
        const Job& job = *job_;
        lock.unlock();
        nlohmann::json doc = nlohmann::json::object();
        for (const auto& [key, value] : job.values) doc[key] = EncodeTypedValue(value);
        std::string why;
        const bool ok = AtomicFile::Write(job.file, doc.dump(1), &why);
        lock.lock();
        // Stored before the job is cleared, under one lock, so whoever sees the writer free also
        // finds the result.
        results_.push_back({job.save, ok ? std::string() : why});
        job_.reset();
        changed_.notify_all();
    }
}

}  // namespace engine

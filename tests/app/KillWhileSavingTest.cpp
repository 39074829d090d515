// The game killed with SIGKILL at random moments while it flushes progress, a few hundred times:
// every preference file left behind reads whole, and no value flushed before a kill is lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kLanes = 4;  // games killed side by side, each in its own data folder
constexpr int kRunsPerLane = 75;

struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;  // the game's trace
};

Child Start(const fs::path& script, const fs::path& data) {
    // Close-on-exec, so that a game started by another lane holds no copy of this pipe.
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec: the test has other threads.
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execl(CELLBLOCK_BIN, CELLBLOCK_BIN, "--headless", "--trace", "--scene", "Demo", "--script",
                script.c_str(), "--data-dir", data.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    ::close(quiet);
    return {pid, ::fdopen(pipeFds[0], "r")};
}

// The click count of the last flush the trace reports as done; -1 when none was. Saves are written
// off the frame, so the trace numbers each one as it begins ("saving N", with the values of that
// moment) and again once it is durable ("saved N").
struct Flushes {
    int lastSet = -1;
    int lastSaved = -1;
    int saves = 0;
    std::map<long long, int> begun;  // save number -> the count it holds
    void Read(const std::string& line) {
        const std::string set = "pref: DemoClicks = ", saving = "prefs: saving ", saved = "prefs: saved ";
        if (auto at = line.find(set); at != std::string::npos)
            lastSet = std::stoi(line.substr(at + set.size()));
        if (auto at = line.find(saving); at != std::string::npos)
            begun[std::stoll(line.substr(at + saving.size()))] = lastSet;
        if (auto at = line.find(saved); at != std::string::npos) {
            auto it = begun.find(std::stoll(line.substr(at + saved.size())));
            if (it != begun.end()) lastSaved = std::max(lastSaved, it->second);
            ++saves;
        }
    }
};

// One lane: start, let it flush a random number of times, wait a random moment, kill, check.
std::string RunLane(const fs::path& dir, unsigned seed) {
    std::mt19937 random(seed);
    const fs::path data = dir / "data";
    const fs::path script = dir / "clicks.txt";
    {
        std::ofstream out(script);
        for (int i = 0; i < 5000; ++i) out << "tap BtnStart\n";
    }
    int kept = 0;  // the count every later run must find at least
    for (int run = 0; run < kRunsPerLane; ++run) {
        const std::string where = "seed " + std::to_string(seed) + " run " + std::to_string(run) + ": ";
        Child child = Start(script, data);
        if (child.pid < 0 || !child.out) return where + "cannot start the game";
        Flushes flushes;
        const int flushesBeforeKill = std::uniform_int_distribution<int>(0, 12)(random);
        char line[512];
        while (flushes.saves < flushesBeforeKill && std::fgets(line, sizeof line, child.out))
            flushes.Read(line);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        ::kill(child.pid, SIGKILL);
        while (std::fgets(line, sizeof line, child.out)) flushes.Read(line);  // what it printed before dying
        std::fclose(child.out);
        int status = 0;
        ::waitpid(child.pid, &status, 0);

        const fs::path file = data / "prefs.json";
        if (!fs::exists(file)) {
            if (flushes.lastSaved >= 0 || kept > 0) return where + "the preference file is gone";
            continue;
        }
        std::ifstream in(file);
        auto doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) return where + "the preference file does not read";
        int clicks = doc.contains("DemoClicks") ? doc["DemoClicks"].value("i", -1) : 0;
        if (clicks < kept)
            return where + std::to_string(clicks) + " clicks saved, " + std::to_string(kept) + " before";
        if (clicks < flushes.lastSaved)
            return where + std::to_string(clicks) + " clicks saved, " + std::to_string(flushes.lastSaved) +
                   " flushed";
        kept = clicks;
        for (auto& entry : fs::directory_iterator(data))
            if (entry.path().filename().string().find("damaged") != std::string::npos)
                return where + "a kill left a damaged file: " + entry.path().string();
    }
    if (kept == 0) return "seed " + std::to_string(seed) + ": no click was ever saved";
    return {};
}

TEST(KillWhileSaving, EverySavedFileReadsAndNothingFlushedIsLost) {
    const fs::path root = fs::temp_directory_path() / ("cellblock-kill-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const unsigned seed = std::random_device{}();
    std::vector<std::string> results(kLanes);
    std::vector<std::thread> lanes;
    for (int lane = 0; lane < kLanes; ++lane) {
        fs::create_directories(root / std::to_string(lane));
        lanes.emplace_back([&, lane] { results[lane] = RunLane(root / std::to_string(lane), seed + lane); });
    }
    for (auto& t : lanes) t.join();
    for (const std::string& r : results) EXPECT_EQ(r, "");
    fs::remove_all(root);
}

}  // namespace

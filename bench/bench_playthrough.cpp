// The shipped play-throughs (tests/app/levels/) timed: each level played headless from its script,
// in a process of its own, with the whole run's time and the slowest frame seen. The scripts that
// wait (levels/waiting/) are played too, to show how far each gets; only the others must pass.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"
#include "app/ScriptRunner.h"
#include "engine/app/HeadlessFrontEnd.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Probes.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Passes the script's frames on and keeps the longest gap between two of them.
class TimedScript : public engine::FrameSource {
  public:
    explicit TimedScript(cellblock::ScriptRunner& script) : script_(script) {}
    bool BeforeFrame() override {
        const auto now = Clock::now();
        if (frames_++ > 0)
            slowest_ = std::max(slowest_, std::chrono::duration<double, std::milli>(now - last_).count());
        last_ = now;
        return script_.BeforeFrame();
    }
    void AfterFrame() override { script_.AfterFrame(); }
    double slowest() const { return slowest_; }
    long long frames() const { return frames_; }

  private:
    cellblock::ScriptRunner& script_;
    Clock::time_point last_;
    double slowest_ = 0;
    long long frames_ = 0;
};

// The progress the play-through test gives a player who has won `won` levels.
void SeedProgress(const fs::path& data, int won) {
    fs::create_directories(data);
    std::ofstream(data / "prefs.json")
        << R"({"tutorialCompleteFlag": {"i": 1}, "mainGuide": {"i": 21}, "playerLevel": {"i": )" << 1 + won
        << R"(}, "dollar": {"i": )" << 1000 + 1000 * won << R"(}, "UNLOCK_LEVEL_ID": {"i": )" << won
        << R"(}, "needleUnlockGame": {"i": 1}, "RotateDataUnlockGame": {"i": 1},)"
        << R"( "GUESSDataUnlockGame": {"i": 1}, "trimthreadUnlockGame": {"i": 1},)"
        << R"( "shiftAttackTypeGuide": {"i": )" << (won >= 2 ? 1 : 0) << "}}";
}

// Plays one script in this (child) process; prints the result line and returns the exit code. A
// waiting script's failure is shown on its line, where it stops.
int PlayOne(const std::string& name, const fs::path& script, const fs::path& data, bool waiting) {
    std::vector<std::string> args = {"--headless", "--seed",       "1", "--data-dir", data.string(),
                                     "--script",   script.string()};
    if (name.rfind("story_", 0) == 0) {
        int level = std::stoi(name.substr(6));
        SeedProgress(data, level - 1);
        args.insert(args.end(), {"--level", std::to_string(level)});
    } else {
        SeedProgress(data, 5);
        args.emplace_back("--survival");
    }
    std::string error;
    auto options = cellblock::ParseOptions(args, &error);
    if (!options) return 2;
    engine::Log::SetEcho(false);
    cellblock::ScriptRunner runner;
    if (!runner.Load(options->script, &error)) return 2;
    const auto start = Clock::now();
    if (int code = cellblock::StartGame(*options); code >= 0) return code;
    runner.SetFrameTime(options->frameTime);
    runner.Begin();
    TimedScript timed(runner);
    engine::HeadlessOptions run;
    run.frameTime = options->frameTime;
    engine::StopReason reason = engine::HeadlessFrontEnd::Run(run, &timed);
    // Steps are counted from 1, as the play-throughs' comments name them.
    const std::string index = engine::Probes::Read("level_step").value_or("-2");
    const std::string step = std::to_string(std::atoi(index.c_str()) + 1);
    engine::Engine::Shutdown();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // The failed line, from the script's own file name on.
    std::string stops = runner.failure().substr(0, runner.failure().find('\n'));
    stops.erase(0, stops.rfind('/', stops.find(".txt:")) + 1);
    if (waiting) std::cerr.setstate(std::ios::failbit);
    int code = cellblock::FinishRun(*options, runner, reason);
    std::string note = code == 0 ? "" : "  (the script failed)";
    if (waiting)
        note = code == 0 ? "  (waiting, yet it plays through)"
                         : "  (waiting; stops in step " + step + " at " + stops + ")";
    std::printf("%-10s %-14s in %8.1f ms, %6lld frames, slowest frame %6.2f ms%s\n", name.c_str(),
                code == 0 ? "played through" : "stopped", ms, timed.frames(), timed.slowest(), note.c_str());
    return code;
}

}  // namespace

int main() {
    const fs::path dir = fs::path(CELLBLOCK_RESOURCES) / ".." / "tests" / "app" / "levels";
    struct Play {
        std::string name;
        fs::path script;
        bool waiting;
    };
    std::vector<Play> plays;
    for (const fs::path& folder : {dir, dir / "waiting"})
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path().extension() == ".txt")
                    plays.push_back({entry.path().stem().string(), entry.path(), folder != dir});
    std::sort(plays.begin(), plays.end(), [](const Play& a, const Play& b) { return a.name < b.name; });
    int failed = 0;
    for (const auto& [name, script, waiting] : plays) {
        const fs::path data = fs::temp_directory_path() / ("cellblock-bench-play-" + name);
        fs::remove_all(data);
        std::fflush(stdout);
        pid_t pid = fork();
        if (pid == 0) {
            int code = PlayOne(name, script, data, waiting);
            std::fflush(stdout);
            _exit(code);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!waiting && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) ++failed;
        fs::remove_all(data);
    }
    return failed == 0 ? 0 : 1;
}

// The shipped play-throughs (tests/app/levels/) timed: each level played headless from its script,
// in a process of its own, with the whole run's time and a table of its frames: the median and worst
// CPU time of the engine's step (this thread's, so other programs on the machine hardly count), the
// worst wall time, and what the worst frames did (loaded a scene, asked for a save, or neither). For
// the frames that saved: the costliest, the most the save itself took of one (handing the values to
// the writer), and how often the frame thread gave up the processor in them (waited on a lock, the
// disk or a sleep): a save handed to the writer adds none.
// The scripts that wait (levels/waiting/) are played too, to show how far each gets; only the
// others must pass.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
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
#include "bench/BenchFolder.h"
#include "engine/app/HeadlessFrontEnd.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Probes.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Times this thread gave up the processor of its own accord.
long VoluntarySwitches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

double WallMs() {
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

// What a frame did besides the usual: the frame that switches scenes and the new scene's first
// frame (its start calls) are scene loads; one that asked the store to save is a save.
enum class FrameKind { Other, SceneLoad, Save };

const char* KindName(FrameKind kind) {
    switch (kind) {
        case FrameKind::SceneLoad:
            return "scene load";
        case FrameKind::Save:
            return "save";
        default:
            return "other";
    }
}

struct Worst {
    double ms = 0;
    FrameKind kind = FrameKind::Other;
    void See(double value, FrameKind k) {
        if (value <= ms) return;
        ms = value;
        kind = k;
    }
};

// Passes the script's frames on and times the engine's step between them; the script's own work
// (planning its walks) is left out.
class TimedScript : public engine::FrameSource {
  public:
    explicit TimedScript(cellblock::ScriptRunner& script) : script_(script) {
        engine::Engine::AddHook(engine::FramePhase::SceneLoaded, [this] { loaded_ = true; });
    }
    bool BeforeFrame() override {
        if (!script_.BeforeFrame()) return false;
        saves_ = engine::Prefs::saveCount();
        handover_ = engine::Prefs::handoverCost();
        switches_ = VoluntarySwitches();
        wall_ = WallMs();
        cpu_ = ThreadCpuMs();
        return true;
    }
    void AfterFrame() override {
        const double cpu = ThreadCpuMs() - cpu_;
        const double wall = WallMs() - wall_;
        const long waits = VoluntarySwitches() - switches_;
        FrameKind kind = FrameKind::Other;
        if (loaded_ || loadedBefore_)
            kind = FrameKind::SceneLoad;
        else if (engine::Prefs::saveCount() != saves_)
            kind = FrameKind::Save;
        loadedBefore_ = loaded_;
        loaded_ = false;
        cpus_.push_back(cpu);
        worstCpu_.See(cpu, kind);
        worstWall_.See(wall, kind);
        if (kind == FrameKind::Save) {
            saveCpu_.See(cpu, kind);
            saveWall_.See(wall, kind);
            const engine::Prefs::HandoverCost now = engine::Prefs::handoverCost();
            inSaveCpu_.See(now.cpuMs - handover_.cpuMs, kind);
            inSaveWall_.See(now.wallMs - handover_.wallMs, kind);
            ++saveFrames_;
            saveWaits_ += waits;
        }
        script_.AfterFrame();
    }
    long long frames() const { return static_cast<long long>(cpus_.size()); }
    double medianCpu() {
        if (cpus_.empty()) return 0;
        auto mid = cpus_.begin() + static_cast<std::ptrdiff_t>(cpus_.size() / 2);
        std::nth_element(cpus_.begin(), mid, cpus_.end());
        return *mid;
    }
    const Worst& worstCpu() const { return worstCpu_; }
    const Worst& worstWall() const { return worstWall_; }
    const Worst& saveCpu() const { return saveCpu_; }
    const Worst& saveWall() const { return saveWall_; }
    const Worst& inSaveCpu() const { return inSaveCpu_; }
    const Worst& inSaveWall() const { return inSaveWall_; }
    int saveFrames() const { return saveFrames_; }
    long saveWaits() const { return saveWaits_; }

  private:
    cellblock::ScriptRunner& script_;
    std::vector<double> cpus_;
    Worst worstCpu_, worstWall_, saveCpu_, saveWall_, inSaveCpu_, inSaveWall_;
    engine::Prefs::HandoverCost handover_;
    double cpu_ = 0, wall_ = 0;
    long long saves_ = 0;
    long switches_ = 0;
    int saveFrames_ = 0;
    long saveWaits_ = 0;
    bool loaded_ = false, loadedBefore_ = false;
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
    std::printf("%-10s %-8s %8.0f %7lld %7.3f %7.2f %-10s %7.2f %-10s %6.2f %6.2f %6.2f %6.2f %5d %5ld%s\n",
                name.c_str(), code == 0 ? "through" : "stopped", ms, timed.frames(), timed.medianCpu(),
                timed.worstCpu().ms, KindName(timed.worstCpu().kind), timed.worstWall().ms,
                KindName(timed.worstWall().kind), timed.saveCpu().ms, timed.saveWall().ms,
                timed.inSaveCpu().ms, timed.inSaveWall().ms, timed.saveFrames(), timed.saveWaits(),
                note.c_str());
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
    std::printf("%-10s %-8s %8s %7s %7s %7s %-10s %7s %-10s %6s %6s %6s %6s %5s %5s\n", "level", "result",
                "run ms", "frames", "median", "worst", "(kind)", "wall", "(kind)", "save", "save", "in", "in",
                "saves", "save");
    std::printf("%-10s %-8s %8s %7s %7s %7s %-10s %7s %-10s %6s %6s %6s %6s %5s %5s\n", "", "", "", "",
                "cpu ms", "cpu ms", "", "ms", "", "frame", "frame", "save", "save", "", "waits");
    std::printf("%-10s %-8s %8s %7s %7s %7s %-10s %7s %-10s %6s %6s %6s %6s %5s %5s\n", "", "", "", "", "",
                "", "", "", "", "cpu ms", "wall", "cpu ms", "wall", "", "");
    int failed = 0;
    for (const auto& [name, script, waiting] : plays) {
        const fs::path data = cellblock_bench::BenchFolder("cellblock-bench-play-" + name);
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

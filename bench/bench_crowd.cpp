// How a frame's cost grows with the crowd: the ring of guards of bench_npc (each guard faces the
// player hidden in a pillar, so every one casts its sight ray each frame, and each has its shadow
// camera) at 10 to 160 guards. Prints the engine's whole step per frame, CPU time and instructions,
// with the cost per guard and its ratio to that at 20 guards, so a cost that grows faster than the
// crowd shows at a glance (goal: at 160 within 1.3 times the cost per guard at 20).
//
// Instructions come from the processor's counter where the kernel lends it; elsewhere each size is
// run again under callgrind (when valgrind is installed), counting only the measured frames.
// `--only N` measures 20 and N guards alone, `--rounds R` takes R turns of the sizes (default 7),
// `--no-callgrind` skips the callgrind runs,
// `--case N` is one size's callgrind run, and `--soak N FRAMES` only steps N guards that many
// frames, for a sampling profiler (perf record -e cpu-clock).
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "engine/core/Engine.h"
#include "foundation/stores/GameDataMgr.h"
#include "npc/ai/AIController.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define CROWD_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define CROWD_TOGGLE_COLLECT() ((void)0)
#endif

namespace {

constexpr int kSizes[] = {10, 20, 40, 80, 160};
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmFrames = 30;   // guards settle into their stance, kept boxes and views are made
constexpr int kRounds = 7;        // every size again, in turn: a shared machine's slow spells hit them all
constexpr int kBlocks = 15;       // a round; the median block of all rounds is kept
constexpr int kBlockFrames = 40;  // frames a block
constexpr int kCallgrindFrames = 20;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The user-space instruction counter of this thread, or -1 where the kernel lends none.
class InstructionCounter {
  public:
    InstructionCounter() {
        perf_event_attr attr{};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof attr;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter() {
        if (fd_ >= 0) close(fd_);
    }
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;
    bool available() const { return fd_ >= 0; }
    void Start() {
        if (fd_ < 0) return;
        ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
        ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
    }
    long long Stop() {
        if (fd_ < 0) return -1;
        ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
        long long count = 0;
        if (read(fd_, &count, sizeof count) != static_cast<ssize_t>(sizeof count)) return -1;
        return count;
    }

  private:
    int fd_ = -1;
};

struct Figures {
    int npcs = 0;
    std::vector<double> cpu, counted;  // each block's, a frame: CPU microseconds, instructions
    double cpuMicros = 0;              // a frame, the median block of all rounds
    double instructions = -1;          // a frame; < 0 = not counted
    int blocked = 0;                   // guards whose last sight ray met the pillar, in the last round
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One round of a size: a fresh ring, its blocks added to f.
void Measure(Figures& f) {
    std::vector<AIController*> npcs = cellblock_bench::RingOfGuards(f.npcs, kWarmFrames);
    InstructionCounter counter;
    for (int b = 0; b < kBlocks; ++b) {
        counter.Start();
        const double t0 = ThreadSeconds();
        engine::Engine::StepFrames(kBlockFrames, kFrame);
        const double t1 = ThreadSeconds();
        const long long n = counter.Stop();
        f.cpu.push_back((t1 - t0) * 1e6 / kBlockFrames);
        if (n >= 0) f.counted.push_back(static_cast<double>(n) / kBlockFrames);
    }
    f.blocked = cellblock_bench::SightsBlocked(npcs);
    engine::Engine::Reset();
    GameDataMgr::ResetInstance();
}

// Under callgrind (started with collection off): the instructions of the measured frames only.
void CallgrindCase(int count) {
    std::vector<AIController*> npcs = cellblock_bench::RingOfGuards(count, kWarmFrames);
    CROWD_TOGGLE_COLLECT();
    engine::Engine::StepFrames(kCallgrindFrames, kFrame);
    CROWD_TOGGLE_COLLECT();
    std::printf("case %d blocked %d\n", count, cellblock_bench::SightsBlocked(npcs));
    engine::Engine::Reset();
    GameDataMgr::ResetInstance();
}

bool HaveValgrind() {
    return std::system("valgrind --version > /dev/null 2>&1") == 0;
}

// Runs this program's one case under callgrind and reads the instructions it counted, a frame.
double CallgrindInstructions(int count) {
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() /
        ("bench_crowd-" + std::to_string(getpid()) + "-" + std::to_string(count));
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        "valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=" + out.string() + " " + self +
        " --case " + std::to_string(count) + " > /dev/null 2>&1";
    double total = -1;
    if (std::system(command.c_str()) == 0) {
        std::ifstream in(out);
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0) {
                total = std::strtod(line.c_str() + line.find(':') + 1, nullptr);
                break;
            }
    }
    std::error_code ignored;
    std::filesystem::remove(out, ignored);
    return total < 0 ? -1 : total / kCallgrindFrames;
}

}  // namespace

int main(int argc, char** argv) {
    bool callgrind = true;
    int rounds = kRounds;
    std::vector<int> sizes(std::begin(kSizes), std::end(kSizes));
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) sizes = {20, std::atoi(argv[++i])};
        if (std::strcmp(argv[i], "--case") == 0 && i + 1 < argc) {
            CallgrindCase(std::atoi(argv[i + 1]));
            return 0;
        }
        if (std::strcmp(argv[i], "--no-callgrind") == 0) callgrind = false;
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
        if (std::strcmp(argv[i], "--soak") == 0 && i + 2 < argc) {
            cellblock_bench::RingOfGuards(std::atoi(argv[i + 1]), kWarmFrames);
            engine::Engine::StepFrames(std::atoi(argv[i + 2]), kFrame);
            return 0;
        }
    }
    std::vector<Figures> rows;
    for (int n : sizes) {
        rows.emplace_back();
        rows.back().npcs = n;
    }
    for (int round = 0; round < rounds; ++round)
        for (Figures& f : rows) Measure(f);
    for (Figures& f : rows) {
        f.cpuMicros = Median(f.cpu);
        if (!f.counted.empty()) f.instructions = Median(f.counted);
    }
    const bool counted = rows.front().instructions >= 0;
    const char* source = counted ? "processor counter" : "callgrind";
    if (!counted) {
        if (callgrind && HaveValgrind())
            for (Figures& f : rows) f.instructions = CallgrindInstructions(f.npcs);
        else
            source = "not counted: no processor counter, valgrind not run";
    }
    const Figures* base = nullptr;
    for (const Figures& f : rows)
        if (f.npcs == 20) base = &f;
    std::printf("Engine::Step a frame with N guards in a ring (instructions: %s)\n", source);
    std::printf("%6s %12s %10s %8s %14s %12s %8s %8s\n", "NPCs", "CPU us", "us/NPC", "x @20", "instructions",
                "instr/NPC", "x @20", "looked");
    for (const Figures& f : rows) {
        const double perNpc = f.cpuMicros / f.npcs;
        const double basePerNpc = base->cpuMicros / base->npcs;
        std::printf("%6d %12.1f %10.2f %8.2f", f.npcs, f.cpuMicros, perNpc, perNpc / basePerNpc);
        if (f.instructions >= 0 && base->instructions > 0) {
            const double iPerNpc = f.instructions / f.npcs;
            std::printf(" %14.0f %12.0f %8.2f", f.instructions, iPerNpc,
                        iPerNpc / (base->instructions / base->npcs));
        } else {
            std::printf(" %14s %12s %8s", "-", "-", "-");
        }
        std::printf(" %5d/%d\n", f.blocked, f.npcs);
    }
    std::printf(
        "CPU: the main thread's, median of %d runs of %d frames (%d rounds of the sizes in turn);\n"
        "x @20: cost per guard over that at 20; looked: guards whose last sight ray met the pillar\n",
        rounds * kBlocks, kBlockFrames, rounds);
    return 0;
}

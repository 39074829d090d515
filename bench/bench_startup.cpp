// Start-up to the first frame and peak memory of the headless demo, as a timed run of the game.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/BenchFolder.h"

// Runs the game five times as a child process and keeps the shortest time and the largest memory
// peak. The clock covers fork, exec, one frame and exit, and a run that fails ends the benchmark
// with code 1.
int main() {
    std::string game = (std::filesystem::path("/proc/self/exe").parent_path() / "../app/cellblock").string();
    // Resolves the link to the real program, so a benchmark in build/bench finds
    // build/app/cellblock whatever the working folder.
    if (auto exe = std::filesystem::read_symlink("/proc/self/exe"); !exe.empty())
        game = (exe.parent_path().parent_path() / "app" / "cellblock").string();
    std::string data = cellblock_bench::BenchFolder("cellblock-bench-startup").string();
    double best = 1e9;
    long peakKb = 0;
    for (int run = 0; run < 5; ++run) {
        auto start = std::chrono::steady_clock::now();
        pid_t pid = fork();
        if (pid == 0) {
            freopen("/dev/null", "w", stderr);
            execl(game.c_str(), game.c_str(), "--headless", "--frames", "1", "--data-dir", data.c_str(),
                  nullptr);
            // Reached only if execl fails; the non-zero code makes the parent report the failure.
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        // wait4 gives the usage of this one child, so each run has its own peak.
        wait4(pid, &status, 0, &usage);
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("the game failed to run: %s\n", game.c_str());
            return 1;
        }
        best = ms < best ? ms : best;
        peakKb = usage.ru_maxrss > peakKb ? usage.ru_maxrss : peakKb;
    }
    std::filesystem::remove_all(data);
    std::printf("start-up to first frame (process start to exit after one frame): %.1f ms (goal < 100 ms)\n",
                best);
    // Linux counts ru_maxrss in kilobytes, hence the division.
    std::printf("peak memory of the headless demo: %.1f MB (goal < 64 MB)\n", peakKb / 1024.0);
    return 0;
}

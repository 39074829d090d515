// Runs the game binary and collects all it prints.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace cellblock_test {

struct GameRun {
    int code = -1;       // the exit code; -1 when the game did not exit by itself
    std::string output;  // standard output and standard error
};

// A shell command run to its end.
inline GameRun RunCommand(const std::string& command) {
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) run.output.append(buf.data(), n);
    const int status = ::pclose(pipe);
    if (WIFEXITED(status)) run.code = WEXITSTATUS(status);
    return run;
}

// The game without a window, started with `arguments`.
inline GameRun RunGame(const std::string& arguments) {
    return RunCommand(std::string(CELLBLOCK_BIN) + " --headless " + arguments + " 2>&1");
}

}  // namespace cellblock_test

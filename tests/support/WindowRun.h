// Runs the game binary in its window under a virtual X server and reads back its screenshot.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/GameRun.h"
#include "support/TestFolder.h"

namespace cellblock_test {

struct WindowRun {
    bool exited = false;
    int exitCode = -1;
    std::string output;
};

inline bool HaveXvfb() {
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}

// `xvfb-run -a` picks a free display by looking for lock files, and two runs started together
// can pick the same one and fail on the other's cookie, so the runs take turns on one lock.
// The system's GL and D-Bus libraries keep allocations for the process's life; the leak checker
// of sanitized builds would count them against us.
// Multisampling costs the software GL several times its frame, so runs leave it out unless they look
// at it (`multisample` leaves the flag to the arguments).
inline WindowRun RunInWindow(const std::string& arguments, const std::string& screen = "1280x768x24",
                             int seconds = 60, bool multisample = false) {
    std::string cmd =
        "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy flock /tmp/cellblock-xvfb.lock "
        "timeout " +
        std::to_string(seconds) + " xvfb-run -a -s '-screen 0 " + screen + "' " + std::string(CELLBLOCK_BIN) +
        " " + arguments + (multisample ? "" : " --no-multisample") + " 2>&1";
    GameRun run = RunCommand(cmd);
    return {run.code >= 0, run.code, std::move(run.output)};
}

struct Picture {
    unsigned width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

// False when the file is missing or not a PNG.
inline bool ReadPicture(const std::string& path, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    picture.width = image.width;
    picture.height = image.height;
    picture.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    return png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) != 0;
}

// Pixels close to a colour, counted over the whole picture.
inline size_t CountNear(const Picture& p, int r, int g, int b, int tolerance) {
    size_t n = 0;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
        if (std::abs(p.rgba[i] - r) <= tolerance && std::abs(p.rgba[i + 1] - g) <= tolerance &&
            std::abs(p.rgba[i + 2] - b) <= tolerance)
            ++n;
    return n;
}

// A window test: skipped without a virtual X server, with a scratch folder for the game's screenshot
// and data folder.
class WindowShotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    }

    // Runs the game in its window with `arguments`, screenshot and data in the scratch folder; the run
    // must end cleanly and leave a picture.
    void Shoot(const std::string& arguments, const std::string& screen = "1280x768x24",
               bool multisample = false) {
        const std::string shot = (dir / "shot.png").string();
        run = RunInWindow(arguments + " --screenshot " + shot + " --data-dir " + (dir / "data").string(),
                          screen, 60, multisample);
        ASSERT_TRUE(run.exited);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_TRUE(ReadPicture(shot, pic)) << run.output;
    }

    const ScratchFolder scratch{"cellblock_window"};
    const std::filesystem::path& dir = scratch.path();
    WindowRun run;
    Picture pic;
};

}  // namespace cellblock_test

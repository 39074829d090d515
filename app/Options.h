#pragma once
// Command-line options of the cellblock executable.
#include <optional>
#include <string>
#include <vector>

namespace cellblock {

struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    bool trace = false;
    bool offline = false;
    bool fullscreen = false;
    // --multisample or --no-multisample; none: 4x on a graphics card, none on a software renderer
    std::optional<bool> multisample;
    std::string script;
    std::string resources;
    std::string dataDir;
    std::string device = "normal";
    std::string date;
    std::string screenshot;
    std::string bodyTrace;           // a file for each frame's hash of where the player and the NPCs stand
    std::optional<float> viewCheck;  // seconds a spoilt view may last before the check reports it
    std::string platform = "desktop";
    std::string ads = "fill";
    std::string scene;
    int level = 0;          // a story level to enter once the start-up road has passed; 0 = none
    bool survival = false;  // a survival run instead
    std::optional<unsigned> seed;
    float frameTime = 1.0f / 60.0f;
    double maxSeconds = 0;
    long long frames = 0;
    int width = 1280;  // the screen in pixels: the headless one, and the window asked for
    int height = 768;
};

// The run keeps the fixed frame clock: headless, or a window playing a script or counting frames,
// so that the same frames play the same way however fast the machine draws them.
bool FixedClock(const Options& o);

// Parses argv; on a bad argument returns none and sets *error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error);
const char* UsageText();
// The data folder: --data-dir, else $XDG_DATA_HOME/cellblock, else ~/.local/share/cellblock.
std::string DefaultDataDir();

}  // namespace cellblock

/*
 * Turns the command line into an Options value and holds the help text. ParseOptions walks the
 * arguments once, checking values as they come, and looks for clashes between options after the
 * walk; the first bad argument ends it with a message and no options. An empty text, level 0 or 0
 * frames stands for an option not given, so these are refused as values, and where zero is a fair
 * value the field is a std::optional. StartGame relies on these checks when it applies the
 * options.
 */
#include "app/Options.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/DateTime.h"
#include "engine/math/Mathf.h"

namespace cellblock {
namespace {

constexpr float kLeastFrameTime = 0.0001f;  // seconds
constexpr float kMostFrameTime = 1.0f;
constexpr float kMostSeconds = 1.0e6f;  // about eleven days of game clock
constexpr int kLeastSide = 64;          // pixels
constexpr int kMostSide = 16384;

// Writes a bound for an error message. %g drops trailing zeros and turns to exponents from a
// million on, so the bounds read 0.0001, 1 and 1e+06.
std::string Seconds(float s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(s));
    return buf;
}

}  // namespace

// The defaults named in this text are written by hand and repeat those in Options, such as
// 1280x768 and the frame time of 1/60 s, so a change to one needs the same change to the other.
const char* UsageText() {
    return R"(usage: cellblock [options]

  --headless            run on the fixed frame clock with no window
  --script FILE         feed input and checks from FILE
  --trace               print scene loads, templates made, preference writes and log lines
  --frame-time S        seconds a headless frame advances (default 0.016667)
  --max-seconds S       stop after S seconds of game clock
  --frames N            stop after N frames (in the window too, on the fixed frame clock)
  --seed N              fix the random source
  --resources DIR       resource root (default: the repository's resources/)
  --data-dir DIR        where progress is saved (default: $XDG_DATA_HOME/cellblock)
  --device normal|small act as a normal device or a small phone
  --platform desktop|android
                        act as this platform
  --offline             report no network
  --ads fill|nofill|skip|fail
                        how the simulated ad networks behave (default fill: videos are watched)
  --scene NAME          start in this scene instead of the first (e.g. Demo)
  --level N             enter story level N once the start-up road has passed (consent given),
                        as the level selection would
  --survival            enter a survival run once the start-up road has passed, as the main menu would
  --date YYYY-MM-DD[THH:MM:SS]
                        set the device clock; time runs on from there
  --size WxH            the screen's size in pixels, headless and for the window (default
                        1280x768); the camera's view, and so what counts as seen, follows it
  --fullscreen          open the window full screen (F11 toggles)
  --multisample         draw the window with 4x multisampling, on a software renderer too
  --no-multisample      draw the window without multisampling (by default it asks for 4x on a
                        graphics card, none on a software renderer, and draws without where the
                        GL refuses it)
  --screenshot FILE     write a PNG of the window at the end of the run
  --body-trace FILE     write each frame's number, a hash of where the player and the NPCs
                        stand and their positions to FILE, one line a frame
  --view-check S        print each stretch longer than S seconds where a wall hides the player's
                        head, crosses the view just in front of the camera or the camera sits on
                        his head, or his body or a see-through panel covers a third of the view
  --help                show this text
  --version             show the version
)";
}

// --max-seconds is not among the conditions: a time limit alone leaves a window on real time.
// StartGame picks the ads' clock by this same answer, so ads and frames keep step.
bool FixedClock(const Options& o) {
    return o.headless || !o.script.empty() || o.frames > 0;
}

// A variable that is set but empty counts as unset. With XDG_DATA_HOME empty and HOME=/home/u this
// gives /home/u/.local/share/cellblock; with neither, the folder lies in the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/cellblock";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/cellblock";
    return ".cellblock";
}

// An option given twice keeps its last value. --help and --version do not end the walk, so a bad
// argument after them still fails. `error` is written without a test and must not be null.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        // Bound to the element and not to i, so it still names the option once value() has moved i
        // on.
        const std::string& a = args[i];
        // Takes the next argument as this option's value and moves i past it, so the loop does not
        // read it as an option.
        auto value = [&](std::string& out) {
            // Only a missing or empty value is refused. One that looks like an option is taken as
            // it is: "--script --trace" names a script "--trace" and leaves tracing off.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                *error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--multisample") {
            o.multisample = true;
        } else if (a == "--no-multisample") {
            o.multisample = false;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--resources") {
            // The folder is not looked at here; StartGame checks that it exists and holds the
            // game's first scene.
            if (!value(o.resources)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--body-trace") {
            if (!value(o.bodyTrace)) return std::nullopt;
        } else if (a == "--device") {
            if (!value(o.device)) return std::nullopt;
            if (o.device != "normal" && o.device != "small") {
                *error = "--device takes normal or small";
                return std::nullopt;
            }
        } else if (a == "--platform") {
            if (!value(o.platform)) return std::nullopt;
            // StartGame tests for "android" alone and takes any other name as the desktop, so a
            // platform added here needs its own case there.
            if (o.platform != "desktop" && o.platform != "android") {
                *error = "--platform takes desktop or android";
                return std::nullopt;
            }
        } else if (a == "--ads") {
            if (!value(o.ads)) return std::nullopt;
            // StartGame sets a mode only when AdsSimulation::ParseMode knows the word, so a word
            // added here alone would have no effect.
            if (o.ads != "fill" && o.ads != "nofill" && o.ads != "skip" && o.ads != "fail") {
                *error = "--ads takes fill, nofill, skip or fail";
                return std::nullopt;
            }
        } else if (a == "--scene") {
            // Any name passes here; StartGame compares it with the scene list, which is not set up
            // yet.
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--survival") {
            o.survival = true;
        } else if (a == "--level") {
            if (!value(v)) return std::nullopt;
            int n = 0;
            if (!engine::Mathf::ParseInt(v, n) || n <= 0) {
                *error = "--level takes a level number from 1";
                return std::nullopt;
            }
            o.level = n;
        } else if (a == "--date") {
            if (!value(o.date)) return std::nullopt;
            // Parsed only to check it. The text is what is kept, and StartGame parses it again and
            // uses the result without a test, so nothing unparsable may get past this point.
            if (!engine::DateTime::Parse(o.date)) {
                *error = "--date takes YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            int seed = 0;
            // Read as an int, so the upper half of unsigned's range cannot be given. Seed 0 is
            // allowed and differs from no seed, for which StartGame takes the engine's default.
            if (!engine::Mathf::ParseInt(v, seed) || seed < 0) {
                *error = "--seed takes a whole number";
                return std::nullopt;
            }
            o.seed = static_cast<unsigned>(seed);
        } else if (a == "--frame-time" || a == "--max-seconds") {
            if (!value(v)) return std::nullopt;
            // Bounds that keep a run finite: a frame must move the clock, and the limit must end.
            const bool frame = a == "--frame-time";
            // Both options share the lower bound, so --max-seconds 0 is refused and a maxSeconds
            // of 0 keeps meaning that no limit was given.
            const float least = kLeastFrameTime;
            const float most = frame ? kMostFrameTime : kMostSeconds;
            float f = 0;
            // NaN is neither below `least` nor above `most`, so the two comparisons alone would
            // let it through; isfinite stops it.
            if (!engine::Mathf::ParseFloat(v, f) || !std::isfinite(f) || f < least || f > most) {
                *error = a + " takes a number of seconds from " + Seconds(least) + " to " + Seconds(most);
                return std::nullopt;
            }
            if (a == "--frame-time")
                o.frameTime = f;
            else
                o.maxSeconds = f;
        } else if (a == "--view-check") {
            if (!value(v)) return std::nullopt;
            float f = 0;
            // Zero is allowed here, unlike above: viewCheck is optional, so a threshold of 0 is
            // not mistaken for the check being off.
            if (!engine::Mathf::ParseFloat(v, f) || !std::isfinite(f) || f < 0 || f > kMostSeconds) {
                *error = a + " takes a number of seconds from 0 to " + Seconds(kMostSeconds);
                return std::nullopt;
            }
            o.viewCheck = f;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            const size_t x = v.find('x');
            int w = 0, h = 0;
            // For "1280x768" x is 4, giving "1280" and "768". The npos test must come first: npos
            // + 1 wraps to 0, so "800" without an x would be read whole as both width and height.
            if (x == std::string::npos || !engine::Mathf::ParseInt(v.substr(0, x), w) ||
                !engine::Mathf::ParseInt(v.substr(x + 1), h) || w < kLeastSide || h < kLeastSide ||
                w > kMostSide || h > kMostSide) {
                *error = "--size takes WIDTHxHEIGHT in pixels, each from " + std::to_string(kLeastSide) +
                         " to " + std::to_string(kMostSide);
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            int n = 0;
            if (!engine::Mathf::ParseInt(v, n) || n <= 0) {
                *error = "--frames takes a positive whole number";
                return std::nullopt;
            }
            o.frames = n;
        } else {
            *error = "unknown option " + a;
            // Bare words end here too, as the program takes no arguments besides options and their
            // values.
            return std::nullopt;
        }
    }
    // Checked after the walk so that the order of the options does not matter.
    if (o.level > 0 && o.survival) {
        *error = "--level and --survival each choose the level to enter; give one";
        return std::nullopt;
    }
    // At most one of the two is set by now, so the message names the one that was given. A start
    // scene would replace the first scene, from which the road to the menu begins.
    if ((o.level > 0 || o.survival) && !o.scene.empty()) {
        *error = "--scene cannot go with " + std::string(o.survival ? "--survival" : "--level") +
                 ": a level starts from the start-up road";
        return std::nullopt;
    }
    return o;
}

}  // namespace cellblock

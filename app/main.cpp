// cellblock: the game's executable.
#include <iostream>

#include "app/BodyTrace.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/ScriptRunner.h"
#include "app/ViewCheck.h"
#include "engine/app/HeadlessFrontEnd.h"
#include "engine/app/WindowFrontEnd.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

// Takes the program from command line to exit code. Options and script are checked before the game
// starts, so a mistake there returns 2 with no engine to take down. The window is tried next
// unless --headless was given, and the headless loop takes over if it cannot open. A run that
// reaches its end returns what FinishRun makes of the stop reason.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = cellblock::ParseOptions(args, &error);
    if (!options) {
        std::cerr << "cellblock: " << error << "\n" << cellblock::UsageText();
        return 2;
    }
    if (options->help) {
        std::cout << cellblock::UsageText();
        return 0;
    }
    if (options->version) {
        std::cout << "cellblock " << CELLBLOCK_VERSION << "\n";
        return 0;
    }
    // Refused before anything starts; a window that fails to open later is handled further down.
    if (options->headless && !options->screenshot.empty()) {
        std::cerr << "cellblock: --screenshot needs the window; leave out --headless\n";
        return 2;
    }

    // Lives until main returns, because the front ends are handed a pointer to it and FinishRun
    // reads it after the run.
    cellblock::ScriptRunner script;
    if (!options->script.empty() && !script.Load(options->script, &error)) {
        std::cerr << "cellblock: " << error << "\n";
        return 2;
    }
    engine::HeadlessFrontEnd::InstallSignalHandlers();
    // A negative result means carry on; zero or more is an exit code, so 0 ends the program too.
    if (int code = cellblock::StartGame(*options); code >= 0) return code;
    if (!options->bodyTrace.empty() && !cellblock::InstallBodyTrace(options->bodyTrace)) {
        std::cerr << "cellblock: cannot write the body trace " << options->bodyTrace << "\n";
        // The game is already running here, so the engine is taken down before leaving.
        engine::Engine::Shutdown();
        engine::Engine::Reset();
        return 2;
    }
    // Tests whether the option was given, not its size, so a limit of 0 seconds still installs the
    // check.
    if (options->viewCheck) cellblock::InstallViewCheck(*options->viewCheck);

    // Null without a script, so the front end runs with no frame source.
    engine::FrameSource* source = options->script.empty() ? nullptr : &script;
    script.SetFrameTime(options->frameTime);
    script.Begin();
    if (!options->headless) {
        engine::WindowOptions window;
        window.fullscreen = options->fullscreen;
        // When the option is absent, the default in WindowOptions stands.
        if (options->multisample)
            window.multisample =
                *options->multisample ? engine::Multisampling::on : engine::Multisampling::off;
        window.width = options->width;
        window.height = options->height;
        window.screenshot = options->screenshot;
        window.maxFrames = options->frames;
        window.maxSeconds = options->maxSeconds;
        // A script or a frame limit counts frames, so it keeps the fixed clock in the window too:
        // the same frames show the same picture however fast the machine draws them.
        if (cellblock::FixedClock(*options)) window.fixedFrameTime = options->frameTime;
        window.keyMapFile = engine::Application::persistentDataPath() + "/keymap.json";
        std::string why;
        if (engine::WindowFrontEnd::Open(window, &why)) {
            // The camera's view, and so what the game counts as seen, follows the window's size.
            if (window.fixedFrameTime > 0 &&
                (engine::Screen::width() != window.width || engine::Screen::height() != window.height))
                std::cerr << "cellblock: the window is " << engine::Screen::width() << "x"
                          << engine::Screen::height() << ", not " << window.width << "x" << window.height
                          << "; its frames can part from the headless game's at that size\n";
            cellblock::InstallWindowDrawing();
            engine::StopReason reason = engine::WindowFrontEnd::Run(window, source);
            // The engine shuts down while the window is still open; only then is the window
            // closed.
            engine::Engine::Shutdown();
            engine::WindowFrontEnd::Close();
            return cellblock::FinishRun(*options, script, reason);
        }
        // A screenshot cannot be made headless, so here the missing window is an error and not a
        // reason to fall back.
        if (!options->screenshot.empty()) {
            std::cerr << "cellblock: --screenshot needs a window, and there is none (" << why << ")\n";
            engine::Engine::Shutdown();
            engine::Engine::Reset();
            return 2;
        }
        std::cerr << "cellblock: no window (" << why << "); running headless\n";
    }
    // Reached with --headless or after the window failed to open; the same time and frame limits
    // apply.
    engine::HeadlessOptions run;
    run.frameTime = options->frameTime;
    run.maxSeconds = options->maxSeconds;
    run.maxFrames = options->frames;
    engine::StopReason reason = engine::HeadlessFrontEnd::Run(run, source);
    engine::Engine::Shutdown();
    return cellblock::FinishRun(*options, script, reason);
}

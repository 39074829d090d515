// cellblock: the game's executable.
#include <iostream>

#include "app/Game.h"
#include "app/Options.h"
#include "app/ScriptRunner.h"
#include "engine/app/HeadlessFrontEnd.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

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

    cellblock::ScriptRunner script;
    if (!options->script.empty() && !script.Load(options->script, &error)) {
        std::cerr << "cellblock: " << error << "\n";
        return 2;
    }
    if (!options->headless) {
        std::cerr << "cellblock: this build has no window front end; running headless\n";
    }
    engine::HeadlessFrontEnd::InstallSignalHandlers();
    if (int code = cellblock::StartGame(*options); code >= 0) return code;

    engine::HeadlessOptions run;
    run.frameTime = options->frameTime;
    run.maxSeconds = options->maxSeconds;
    run.maxFrames = options->frames;
    script.SetFrameTime(options->frameTime);
    script.Begin();
    engine::StopReason reason = engine::HeadlessFrontEnd::Run(run, options->script.empty() ? nullptr : &script);
    engine::Engine::Shutdown();

    if (script.failed()) {
        std::cerr << script.failure() << "\n";
        engine::Engine::Reset();
        return 1;
    }
    int code = 0;
    if (!options->script.empty() && reason != engine::StopReason::SourceDone && reason != engine::StopReason::Quit &&
        !script.finished()) {
        std::cerr << "cellblock: the script did not finish before the run stopped\n";
        code = 1;
    }
    engine::Engine::Reset();
    return code;
}

#include "app/Game.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "app/BodyTrace.h"
#include "app/LevelLaunch.h"
#include "app/Options.h"
#include "app/ScriptRunner.h"
#include "app/ViewCheck.h"
#include "app/demo/CharacterLineup.h"
#include "app/demo/DemoButton.h"
#include "app/demo/WeaponRange.h"
#include "engine/anim/AnimModule.h"
#include "engine/app/SceneDrawer.h"
#include "engine/app/TextCache.h"
#include "engine/app/WidgetDrawer.h"
#include "engine/app/WindowFrontEnd.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/core/UnusableResources.h"
#include "engine/math/Random.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/services/AdsSimulation.h"
#include "engine/services/ServicesModule.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UIText.h"
#include "foundation/FoundationTypes.h"
#include "foundation/GameTypes.h"

namespace cellblock {

void InstallModules() {
    InstallEngineModules();
    RegisterGameTypes();
    DemoButton::Register();
    CharacterLineup::Register();
    WeaponRange::Register();
}

// The game's scenes by build index, then the engine's demo scene (`--scene Demo`) and the
// character lineup (`--scene CharacterLineup`), the weapon range (`--scene WeaponRange`), the
// blackjack table (`--scene Blackjack`), the developers' scripts (`--scene DebugScripts`) and the
// level-authoring scene (`--scene LevelAuthoring`).
std::vector<std::string> SceneList() {
    std::vector<std::string> scenes = GameSceneList();
    scenes.push_back("Demo");
    scenes.push_back("CharacterLineup");
    scenes.push_back("WeaponRange");
    scenes.push_back("Blackjack");
    scenes.push_back("DebugScripts");
    scenes.push_back("LevelAuthoring");
    return scenes;
}

namespace {

engine::DateTime SystemLocalTime() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace

int StartGame(const Options& o) {
    std::error_code ec;
    std::filesystem::path resources = o.resources.empty() ? CELLBLOCK_DEFAULT_RESOURCES : o.resources;
    if (!std::filesystem::is_directory(resources, ec)) {
        std::cerr << "cellblock: resource folder " << resources << " not found\n";
        return 2;
    }
    std::filesystem::path data = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    std::filesystem::create_directories(data, ec);
    if (!std::filesystem::is_directory(data, ec)) {
        std::cerr << "cellblock: cannot make the data folder " << data << "\n";
        return 2;
    }
    engine::Engine::Reset();
    // The window sets its drawable size once it opens; the scene it loads now sees the same.
    engine::Screen::SetSize(o.width, o.height);
    engine::Trace::SetEnabled(o.trace);
    InstallModules();
    engine::Resources::SetRoot(resources);
    // Checked before the data folder is touched: a wrong root would start a game with nothing in it.
    if (const std::string splash = "Scenes/" + SceneList().front(); !engine::Resources::Exists(splash)) {
        std::cerr << "cellblock: resource folder " << resources << " has none of the game's resources (no "
                  << splash << ")\n";
        engine::Engine::Reset();
        return 2;
    }
    engine::Application::SetPersistentDataPath(data.string());
    if (!engine::Prefs::Open(data / "prefs.json")) return 2;
    if (const std::string& why = engine::Prefs::notSavedReason(); !why.empty())
        std::cerr << "cellblock: progress will not be saved this run: " << why << "\n";
    engine::Random::InitState(o.seed ? *o.seed : static_cast<uint32_t>(engine::Random::kDefaultSeed));
    engine::SystemInfo::SetDeviceClass(o.device);
    engine::Application::SetPlatform(o.platform == "android" ? engine::RuntimePlatform::Android
                                                             : engine::RuntimePlatform::LinuxPlayer);
    engine::Application::SetInternetReachability(
        o.offline ? engine::NetworkReachability::NotReachable
                  : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    if (!o.date.empty()) {
        engine::LocalClock::Set(*engine::DateTime::Parse(o.date));
    } else {
        engine::LocalClock::Set(SystemLocalTime());
    }
    if (auto mode = engine::AdsSimulation::ParseMode(o.ads)) engine::AdsSimulation::SetMode(*mode);
    // On the fixed frame clock ads load by frames too, so a window playing a script sees them on the
    // frames the headless game does; a window played by hand keeps real time.
    engine::AdsSimulation::SetClock(FixedClock(o) ? engine::AdsClock::Frame : engine::AdsClock::Wall);
    engine::SceneManager::SetBuildList(SceneList());
    const auto& scenes = engine::SceneManager::buildList();
    const std::string first = o.scene.empty() ? scenes.front() : o.scene;
    if (std::find(scenes.begin(), scenes.end(), first) == scenes.end()) {
        std::cerr << "cellblock: no scene " << first << " in the scene list\n";
        return 2;
    }
    std::string why;
    if (!CheckLevelFiles(o, &why)) {
        std::cerr << "cellblock: " << why << "\n";
        engine::Engine::Reset();
        return 2;
    }
    engine::SceneManager::LoadNow(first);
    InstallLevelLaunch(o);
    return -1;
}

void InstallWindowDrawing() {
    // Kept for the process: the window draws until it closes.
    static engine::TextCache text;
    static engine::SceneDrawer scene;
    static engine::WidgetDrawer widgets;
    static bool ready = false;
    if (!ready) {
        // Labels wrap and shrink by the widths the window draws, so their text stays inside them.
        if (text.Open(engine::WindowFrontEnd::fontFile()))
            engine::UIText::SetGlyphMeasure([](uint32_t codepoint, int size, const std::string&) {
                return text.Advance(codepoint, size);
            });
        scene.Init();
        widgets.Init(&text);
        ready = true;
    }
    engine::WindowFrontEnd::AddDrawer([](int w, int h) { scene.Draw(w, h); }, 0);
    engine::WindowFrontEnd::AddDrawer([](int w, int h) { widgets.Draw(w, h); }, 1);
}

int FinishRun(const Options& options, const ScriptRunner& script, engine::StopReason reason) {
    int code = 0;
    if (const std::string& why = engine::UnusableResources::first(); !why.empty()) {
        // The run was stopped there; a failed check after it would only be its consequence.
        std::cerr << "cellblock: the game cannot go on: " << why << "\n";
        code = 2;
    } else if (script.failed()) {
        std::cerr << script.failure() << "\n";
        code = 1;
    } else if (!options.script.empty() && reason != engine::StopReason::SourceDone &&
               reason != engine::StopReason::Quit && !script.finished()) {
        std::cerr << "cellblock: the script did not finish before the run stopped\n";
        code = 1;
    }
    FinishBodyTrace();
    FinishViewCheck();
    // The engine's reset drops the store too, so its level objects go before the statics torn down
    // after it.
    engine::Engine::Reset();
    return code;
}

}  // namespace cellblock

// Scene files: any bytes as a scene's JSON, loaded with every engine component type and run a frame.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "foundation/GameTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto root = fuzz::Scratch() / "scene";
    fuzz::WriteFile(root / "Scenes" / "Fuzz.json", fuzz::Bytes(data, size));
    engine::Engine::Reset();
    InstallEngineModules();
    engine::Resources::SetRoot(root);
    engine::SceneManager::SetBuildList({"Fuzz"});
    engine::SceneManager::LoadNow("Fuzz");
    engine::Engine::StepFrames(2, 1.0f / 60.0f);
    engine::Engine::Reset();
    return 0;
}

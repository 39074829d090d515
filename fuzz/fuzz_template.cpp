// Templates: any bytes as a template's JSON, built into the scene with every engine component type,
// run a frame, then destroyed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "foundation/GameTypes.h"

// Parses the input as JSON and returns before touching the engine if that fails. Otherwise it
// wraps the document as a prefab, instantiates it, clones the resulting object and steps the
// engine, with a reset before and after so that one input's objects do not reach the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Scratch();
    auto doc = engine::ParseJson(fuzz::Bytes(data, size));
    if (doc.is_discarded()) return 0;
    engine::Engine::Reset();
    InstallEngineModules();
    engine::Resources::SetRoot(CELLBLOCK_RESOURCES);
    engine::SceneManager::SetBuildList({"Empty"});
    engine::Prefab prefab("Templates/Fuzz", std::make_shared<nlohmann::json>(std::move(doc)));
    if (engine::GameObject* go = engine::Instantiate(prefab)) {
        engine::Instantiate(go);
        engine::Engine::StepFrames(1, 1.0f / 60.0f);
        // Only the first object is destroyed; its clone stays for the next frame and is left to
        // the closing Reset.
        engine::World::Get().Destroy(go);
    }
    engine::Engine::StepFrames(1, 1.0f / 60.0f);
    engine::Engine::Reset();
    return 0;
}

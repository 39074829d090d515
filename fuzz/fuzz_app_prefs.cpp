// The ad preference store's file: any bytes read through the Java bridge, then a change applied.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/services/FakeAndroidPlayer.h"
#include "engine/services/FakeAppPreferences.h"
#include "engine/services/JavaClass.h"
#include "engine/services/JavaRuntime.h"
#include "engine/services/ServicesModule.h"

// Plants the fuzzer's bytes as the preference file, then resets the engine, installs the services,
// selects Android and points the data path at that folder before the first bridge call. The folder
// is cleared on each run so that nothing saved by an earlier input remains. The values read back
// are ignored, since any bytes are allowed; the run only has to survive them, the write with its
// apply, and one frame of a sixtieth of a second.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto folder = fuzz::Scratch() / "app";
    std::filesystem::remove_all(folder);
    fuzz::WriteFile(folder / engine::FakeAppPreferences::kFileName, fuzz::Bytes(data, size));
    engine::Engine::Reset();
    engine::ServicesModule::Install();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::Application::SetPersistentDataPath(folder.string());
    engine::JavaObject activity =
        engine::JavaClass(engine::kJavaPlayerClass).GetStatic<engine::JavaObject>("currentActivity");
    engine::JavaObject prefs = engine::JavaClass(engine::FakeAppPreferences::kClassName)
                                   .CallStatic<engine::JavaObject>("getInstance", activity);
    prefs.Call<int>("getInt", "isSavedStatistis", 0);
    prefs.Call<float>("getFloat", "volume", 0.0f);
    prefs.Call<std::string>("getString", "name", std::string());
    prefs.Call("putInt", "isSavedStatistis", 1);
    prefs.Call("apply");
    engine::Engine::StepFrames(1, 1.0f / 60.0f);
    return 0;
}

/*
 * Forwards typed reads and writes to a Java preference object. Every call goes through Store,
 * which fetches that object on first use and keeps it in appPreferences until an engine reset. The
 * typed reads test for a null object themselves and return the caller's default.
 */
#include "foundation/services/AppPreferences.h"

#include "engine/core/Engine.h"
#include "engine/services/FakeAndroidPlayer.h"
#include "engine/services/JavaClass.h"

const engine::JavaObject& AppPreferences::Store() {
    if (!m_bSetUp) {
        // Set before the lookup, so the lookup runs once even when it yields a null object; a null
        // result is kept and not looked up again until a reset.
        m_bSetUp = true;
        // An engine reset stands for a new process.
        engine::Engine::AddHook(engine::FramePhase::Reset, [] {
            m_bSetUp = false;
            appPreferences = engine::JavaObject();
        });
        engine::JavaObject activity =
            engine::JavaClass(engine::kJavaPlayerClass).GetStatic<engine::JavaObject>("currentActivity");
        appPreferences = engine::JavaClass("com.marblefin.pref.AppPreferences")
                             .CallStatic<engine::JavaObject>("getInstance", activity);
    }
    return appPreferences;
}

std::string AppPreferences::GetString(const std::string& key, const std::string& value) {
    // Answers from the caller's value without a Java call, so a missing store looks the same as a
    // missing key.
    if (Store().IsNull()) return value;
    return Store().Call<std::string>("getString", key, value);
}

int AppPreferences::GetInt(const std::string& key, int value) {
    if (Store().IsNull()) return value;
    return Store().Call<int>("getInt", key, value);
}

float AppPreferences::GetFloat(const std::string& key, float value) {
    if (Store().IsNull()) return value;
    return Store().Call<float>("getFloat", key, value);
}

void AppPreferences::SetString(const std::string& key, const std::string& value) {
    Store().Call("putString", key, value);
}

void AppPreferences::SetInt(const std::string& key, int value) {
    Store().Call("putInt", key, value);
}
void AppPreferences::SetFloat(const std::string& key, float value) {
    Store().Call("putFloat", key, value);
}
bool AppPreferences::HasKey(const std::string& key) {
    return Store().Call<bool>("contains", key);
}
void AppPreferences::DeleteKey(const std::string& key) {
    Store().Call("remove", key);
}
void AppPreferences::DeleteAll() {
    Store().Call("clear");
}
void AppPreferences::Save() {
    Store().Call("apply");
}

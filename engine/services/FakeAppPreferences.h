#pragma once
// A fake of the maker's small Android preference store ("com.marblefin.pref.AppPreferences"): typed
// values by key, kept in "app_preferences.json" in the data folder and written whole on apply().
#include <filesystem>

namespace engine {

class FakeAppPreferences {
  public:
    static constexpr const char* kClassName = "com.marblefin.pref.AppPreferences";
    static constexpr const char* kFileName = "app_preferences.json";

    // Defines the class: static getInstance(context), which reads the file on first use, and
    // getString/getInt/getFloat(key, default), putString/putInt/putFloat, contains, remove, clear, apply.
    static void Define();
    // The store's file under Application::persistentDataPath(); empty when no data folder is set.
    static std::filesystem::path File();
};

}  // namespace engine

#pragma once
// The maker's own small preference store on the Android side (not the game's), through the Java
// bridge. Without the bridge every read gives its default and every write is dropped.
#include <string>

#include "engine/services/JavaObject.h"

class AppPreferences {
  public:
    static inline engine::JavaObject appPreferences;

    static std::string GetString(const std::string& key) { return GetString(key, ""); }
    static std::string GetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key) { return GetInt(key, 0); }
    static int GetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key) { return GetFloat(key, 0); }
    static float GetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

  private:
    // The static set-up: the current activity and the store's instance for it, once per process.
    static const engine::JavaObject& Store();
    static inline bool m_bSetUp = false;
};

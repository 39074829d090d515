#pragma once
// The preference store: ints, floats and strings by key, in memory until a flush, which
// replaces the file atomically.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
  public:
    // Binds the store to a file and reads it. A damaged file is renamed aside, logged, and the store
    // starts empty; a temporary file left by a killed flush is deleted. A file that exists but cannot
    // be read is never written over: the store then keeps this run's values in memory only.
    // Returns false only when the folder cannot be made.
    static bool Open(const std::filesystem::path& file);
    static const std::filesystem::path& file();
    // Why this run's progress will not reach the file (unreadable file, folder not writable); empty
    // when saving works.
    static const std::string& notSavedReason();
    // Forgets every value in memory without touching the file (tests).
    static void Reset();
    // Lets go of the file and forgets everything, as at process start: until the next Open, values
    // live in memory only and a flush writes nothing. A save asked for and not yet written is
    // written first.
    static void Close();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    // A value that is not finite is refused (logged), keeping the old one.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes a temporary file, syncs it, renames it over the store and syncs the folder, now: after
    // the background write under way, if any, so that an older one cannot land over it.
    // No-op when nothing changed since the last flush. False (and a log line) on failure, and always
    // false while the file could not be read.
    static bool Save();
    // The same replace, done by a writer thread: the frame pays for a copy of the values only. While
    // a write is under way the save waits for it and goes next with the values of that moment, so a
    // kill loses at most the save in flight. A failure is logged when the frame loop learns of it,
    // and the next save tries again. False only while the file could not be read.
    static bool SaveInBackground();
    // Reports finished background writes and starts a waiting one; the frame loop calls it at the
    // end of every frame.
    static void Update();
    // Values changed since a save was last asked for (one waiting for the writer counts as asked).
    static bool dirty();
    static int keyCount();
    // Writes started since the process began (a frame that saved shows as a change).
    static long long saveCount();
    // What the frame thread has spent since the process began in SaveInBackground and Update, its
    // own CPU time and wall time in milliseconds: the part of a saving frame that is the save's.
    struct HandoverCost {
        double cpuMs = 0;
        double wallMs = 0;
    };
    static HandoverCost handoverCost();

    // The value as text, for `expect pref` and tracing; empty when missing.
    static std::string Describe(std::string_view key);
};

}  // namespace engine

#include "engine/core/Prefs.h"

#include <time.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <variant>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsWriter.h"
#include "engine/core/Resources.h"
#include "engine/core/Trace.h"
#include "engine/core/TypedValueText.h"

namespace engine {
namespace {

using Value = TypedValue;

struct PrefsState {
    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
    bool locked = false;  // the file exists but could not be read: never write over it
    std::string notSaved;
    std::set<std::string, std::less<>> mistyped;  // keys already logged as holding the wrong type
    bool writing = false;                         // a background write was begun and its result not yet taken
    bool saveWaiting = false;                     // a background save was asked for while the writer was busy
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

long long g_saveCount = 0;
Prefs::HandoverCost g_handover;

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Adds the time between its making and its end to g_handover.
class HandoverTimer {
  public:
    HandoverTimer() : cpu_(ThreadCpuMs()), wall_(std::chrono::steady_clock::now()) {}
    HandoverTimer(const HandoverTimer&) = delete;
    HandoverTimer& operator=(const HandoverTimer&) = delete;
    ~HandoverTimer() {
        g_handover.cpuMs += ThreadCpuMs() - cpu_;
        g_handover.wallMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall_).count();
    }

  private:
    double cpu_;
    std::chrono::steady_clock::time_point wall_;
};

// Never destroyed: a thread object torn down among the statics at exit would end the process.
// Exits flush through Engine::Shutdown and Prefs::Close instead.
PrefsWriter& Writer() {
    static auto* writer = new PrefsWriter;
    return *writer;
}

void TraceSave(const char* what, long long save) {
    if (Trace::Enabled()) Trace::Line("prefs", std::string(what) + " " + std::to_string(save));
}

// The results of finished background writes. A failed one leaves its values to the next save.
void TakeResults() {
    PrefsState& s = State();
    for (const PrefsWriter::Result& r : Writer().TakeResults()) {
        if (!r.error.empty()) {
            Log::Error("cannot save preferences: " + r.error);
            s.dirty = true;
            continue;
        }
        // Printed once the new file is durable, so a reader of the trace knows what a kill cannot undo.
        TraceSave("saved", r.save);
    }
    s.writing = false;
}

// What a save reports when it has no write to make: nothing changed, no file, or a file never
// to be written over.
std::optional<bool> NothingToWrite(PrefsState& s) {
    if (!s.dirty) return true;
    if (s.file.empty()) {
        s.dirty = false;
        return true;
    }
    if (s.locked) return false;
    return std::nullopt;
}

void BeginBackgroundWrite() {
    PrefsState& s = State();
    ++g_saveCount;
    TraceSave("saving", g_saveCount);
    Writer().Begin(s.file, s.values, g_saveCount);
    s.dirty = false;
    s.saveWaiting = false;
    s.writing = true;
}

// Hands over the save that waited for the writer, if it is still wanted.
void BeginWaitingWrite() {
    PrefsState& s = State();
    if (s.saveWaiting && s.dirty && !s.locked && !s.file.empty()) BeginBackgroundWrite();
    s.saveWaiting = false;
}

// Finishes every save asked for: the write under way, then the one that waited for it.
void FinishWriting() {
    while (State().writing) {
        Writer().Wait();
        TakeResults();
        BeginWaitingWrite();
    }
}

std::string ValueText(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, *f);
        return std::string(buf, r.ptr);
    }
    return std::get<std::string>(v);
}

void Changed(std::string_view key, const Value& v) {
    State().dirty = true;
    if (Trace::Enabled()) Trace::Line("pref", std::string(key) + " = " + ValueText(v));
}

// A key read as one type but holding another (a hand edit): the default is used, told once a key.
template <typename T>
const T* Typed(std::string_view key, const char* wanted) {
    PrefsState& s = State();
    auto it = s.values.find(key);
    if (it == s.values.end()) return nullptr;
    if (auto* v = std::get_if<T>(&it->second)) return v;
    if (s.mistyped.insert(std::string(key)).second)
        Log::Warning("preference " + std::string(key) + " holds " + ValueText(it->second) + " where " +
                     wanted + " belongs; the default is used");
    return nullptr;
}

void SetAside(const std::filesystem::path& file, const std::string& why) {
    std::filesystem::path aside = AtomicFile::SetAside(file);
    Log::Error("preference file " + file.string() + " is damaged (" + why + "); kept as " + aside.string() +
               ", starting empty");
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& file) {
    FinishWriting();
    PrefsState& s = State();
    s.file = file;
    s.values.clear();
    s.mistyped.clear();
    s.dirty = false;
    s.locked = false;
    s.notSaved.clear();
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
        if (!std::filesystem::is_directory(file.parent_path(), ec)) {
            Log::Error("cannot make the data folder " + file.parent_path().string());
            return false;
        }
    }
    if (AtomicFile::RemoveLeftover(file)) Log::Info("removed the unfinished copy of " + file.string());
    std::string why;
    if (!AtomicFile::CanWriteBeside(file, &why)) {
        s.notSaved = "the data folder " + why;
        Log::Error(s.notSaved + "; progress will not be saved this run");
    }
    bool exists = std::filesystem::exists(file, ec);
    if (!exists && !ec) return true;
    const std::uintmax_t size = ec ? 0 : std::filesystem::file_size(file, ec);
    if (!ec && size > kMaxStoreFileBytes) {
        // Reading it would only rewrite megabytes of damage at every save.
        SetAside(file, std::to_string(size) + " bytes, far more than the game ever writes");
        return true;
    }
    bool ok = false;
    std::string bytes = ec ? std::string() : ReadFileBytes(file, &ok);
    if (!ok) {
        s.locked = true;
        s.notSaved = "cannot read the preference file " + file.string();
        Log::Error(s.notSaved + "; progress will not be saved this run and the file is left as it is");
        return true;
    }
    std::string damage;
    auto values = ReadTypedValues(
        bytes, [](const StoreEntryProblem& p) { Log::Warning(DescribeProblem("preference", p)); }, &damage);
    if (!values) {
        SetAside(file, damage);
        return true;
    }
    s.values = std::move(*values);
    return true;
}

const std::filesystem::path& Prefs::file() {
    return State().file;
}

const std::string& Prefs::notSavedReason() {
    return State().notSaved;
}

void Prefs::Reset() {
    FinishWriting();
    State().values.clear();
    State().mistyped.clear();
    State().dirty = false;
}

void Prefs::Close() {
    FinishWriting();
    Writer().Stop();
    State() = PrefsState{};
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const int* i = Typed<int>(key, "a whole number");
    return i ? *i : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const float* f = Typed<float>(key, "a number");
    return f ? *f : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* str = Typed<std::string>(key, "a text");
    return str ? *str : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    State().values.insert_or_assign(std::string(key), Value(value));
    Changed(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("preference " + std::string(key) + " refused: " + ValueText(value) +
                   " is not a finite number");
        return;
    }
    State().values.insert_or_assign(std::string(key), Value(value));
    Changed(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    State().values.insert_or_assign(std::string(key), Value(std::string(value)));
    Changed(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
    return State().values.find(key) != State().values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    auto& v = State().values;
    auto it = v.find(key);
    if (it == v.end()) return;
    v.erase(it);
    State().dirty = true;
}

void Prefs::DeleteAll() {
    State().values.clear();
    State().dirty = true;
}

bool Prefs::dirty() {
    return State().dirty && !State().saveWaiting;
}
int Prefs::keyCount() {
    return static_cast<int>(State().values.size());
}

long long Prefs::saveCount() {
    return g_saveCount;
}

Prefs::HandoverCost Prefs::handoverCost() {
    return g_handover;
}

std::string Prefs::Describe(std::string_view key) {
    auto& v = State().values;
    auto it = v.find(key);
    return it == v.end() ? std::string() : ValueText(it->second);
}

bool Prefs::Save() {
    FinishWriting();
    PrefsState& s = State();
    if (std::optional<bool> done = NothingToWrite(s)) return *done;
    ++g_saveCount;
    TraceSave("saving", g_saveCount);
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : s.values) doc[key] = EncodeTypedValue(value);
    std::string why;
    if (!AtomicFile::Write(s.file, doc.dump(1), &why)) {
        Log::Error("cannot save preferences: " + why);
        return false;
    }
    s.dirty = false;
    TraceSave("saved", g_saveCount);
    return true;
}

bool Prefs::SaveInBackground() {
    HandoverTimer timer;
    PrefsState& s = State();
    if (std::optional<bool> done = NothingToWrite(s)) return *done;
    if (s.writing) {
        if (Writer().busy()) {
            s.saveWaiting = true;
            return true;
        }
        TakeResults();
    }
    BeginBackgroundWrite();
    return true;
}

void Prefs::Update() {
    PrefsState& s = State();
    if (!s.writing) return;
    HandoverTimer timer;
    if (Writer().busy()) return;
    TakeResults();
    BeginWaitingWrite();
}

}  // namespace engine

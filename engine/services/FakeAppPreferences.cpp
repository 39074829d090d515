/*
 * Keeps a typed key and value map in memory behind a Java class and moves it to and from one JSON
 * file. The first getInstance after Define works out the path and loads the file; the get and put
 * calls then touch the map alone, and nothing reaches the disk until apply writes the whole map. A
 * damaged file is set aside and the store starts empty, whereas a file that cannot be read locks
 * the store against saving for the run. The data folder must therefore be set before the first
 * getInstance.
 */
#include "engine/services/FakeAppPreferences.h"

#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Resources.h"
#include "engine/core/TypedValueText.h"
#include "engine/services/JavaRuntime.h"
#include "engine/services/ServiceLog.h"

namespace engine {
namespace {

// A null instance also means that the file has not been loaded yet. An empty file path means the
// store lives in memory only.
struct StoreState {
    std::filesystem::path file;
    std::map<std::string, JavaValue> values;  // int, float or string
    JavaObject instance;
    bool locked = false;  // the file exists but could not be read: never write over it
};

void SetAside(const std::filesystem::path& file, const std::string& why) {
    std::filesystem::path aside = AtomicFile::SetAside(file);
    ServiceLog::Error("app preference file " + file.string() + " is damaged (" + why + "); kept as " +
                      aside.string() + ", starting empty");
}

// Ends in one of three ways: values filled, an empty store that may be saved, or an empty store
// that is locked. A missing file is the normal first run and leaves the store unlocked.
void Load(StoreState& s) {
    s.values.clear();
    s.locked = false;
    if (s.file.empty()) return;
    if (AtomicFile::RemoveLeftover(s.file))
        ServiceLog::Info("removed the unfinished copy of " + s.file.string());
    std::error_code ec;
    bool exists = std::filesystem::exists(s.file, ec);
    if (!exists && !ec) return;
    // The size is checked before reading, so an oversized file is never pulled into memory. If
    // exists or file_size failed, ec is set, the size test is skipped and the code below locks the
    // store.
    const std::uintmax_t size = ec ? 0 : std::filesystem::file_size(s.file, ec);
    if (!ec && size > kMaxStoreFileBytes) {
        SetAside(s.file, std::to_string(size) + " bytes, far more than the game ever writes");
        return;
    }
    bool ok = false;
    std::string bytes = ec ? std::string() : ReadFileBytes(s.file, &ok);
    if (!ok) {
        // The file may still hold good values, so it is not treated as damaged. With the lock set,
        // Apply returns at once and cannot replace them with this run's partial map.
        s.locked = true;
        ServiceLog::Error("cannot read app preference file " + s.file.string() +
                          "; its values will not be saved this run and the file is left as it is");
        return;
    }
    std::string damage;
    // Problems passed to the callback are only logged and loading goes on; the file is set aside
    // only when no result comes back at all.
    auto values = ReadTypedValues(
        bytes, [](const StoreEntryProblem& p) { ServiceLog::Warning(DescribeProblem("app preference", p)); },
        &damage);
    if (!values) {
        SetAside(s.file, damage);
        return;
    }
    // The same typed values as the game's own store.
    for (auto& [key, value] : *values)
        std::visit([&s, &name = key](const auto& v) { s.values[name] = v; }, value);
}

// Rebuilds the document from the map each time, so removed keys vanish from the file. Each value
// is encoded by the type it holds, which lets Load bring an int back as an int and a float as a
// float.
void Apply(const StoreState& s) {
    if (s.file.empty() || s.locked) return;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : s.values) {
        if (auto* i = std::get_if<int>(&value))
            doc[key] = EncodeTypedValue(*i);
        else if (auto* f = std::get_if<float>(&value))
            doc[key] = EncodeTypedValue(*f);
        else if (auto* t = std::get_if<std::string>(&value))
            doc[key] = EncodeTypedValue(*t);
    }
    std::error_code ec;
    // The error code is not looked at; the result of the write below is what gets reported.
    std::filesystem::create_directories(s.file.parent_path(), ec);
    std::string why;
    if (!AtomicFile::Write(s.file, doc.dump(1), &why))
        ServiceLog::Error("cannot save app preferences: " + why);
}

std::shared_ptr<StoreState>& Current() {
    static std::shared_ptr<StoreState> state;
    return state;
}

// A null key reads as the empty key, where Android would throw.
std::string Key(const std::vector<JavaValue>& args) {
    const std::string* key = std::get_if<std::string>(&args[0]);
    return key ? *key : std::string();
}

// The type asked for must be the one stored, with no conversion: after putInt("coins", 5),
// getFloat("coins", 1.5f) gives 1.5, and getInt("coins", 0) gives 5.
template <typename V>
JavaValue Get(const StoreState& s, const std::vector<JavaValue>& args) {
    auto it = s.values.find(Key(args));
    // A value of another kind answers with the default, where Android would throw.
    if (it != s.values.end())
        if (auto* v = std::get_if<V>(&it->second)) return JavaValue(*v);
    return args[1];
}

JavaValue Put(StoreState& s, const std::vector<JavaValue>& args) {
    // Not a finite number would be written as null and lost at the next read.
    if (auto* f = std::get_if<float>(&args[1]); f && !std::isfinite(*f)) {
        // The refused put leaves any earlier value under the key as it was.
        ServiceLog::Error("app preference " + Key(args) + " refused: not a finite number");
        return {};
    }
    // Overwrites whatever the key held, whatever its type, so a putFloat after a putInt turns the
    // entry into a float.
    s.values[Key(args)] = args[1];
    return {};
}

}  // namespace

std::filesystem::path FakeAppPreferences::File() {
    const std::string& folder = Application::persistentDataPath();
    // Joining an empty folder with the file name would give a bare relative path, and the store
    // would land in the working directory.
    if (folder.empty()) return {};
    return std::filesystem::path(folder) / kFileName;
}

void FakeAppPreferences::Define() {
    auto state = std::make_shared<StoreState>();
    Current() = state;
    std::weak_ptr<StoreState> weak = state;
    using T = JavaType;
    using Args = std::vector<JavaValue>;
    // The store's methods run on the main thread only; each holds the state weakly, so a reset frees it.
    auto with = [weak](auto body) {
        return [weak, body](const JavaObject&, const Args& args) -> JavaValue {
            auto s = weak.lock();
            return s ? body(*s, args) : JavaValue();
        };
    };

    JavaRuntime::Define(kClassName)
        .Static("getInstance", {{T::Object}, T::Object, with([](StoreState& s, const Args&) {
                                    if (s.instance.IsNull()) {
                                        s.file = File();
                                        Load(s);
                                        s.instance = JavaRuntime::New(kClassName);
                                    }
                                    return JavaValue(s.instance);
                                })})
        .Method("getString", {{T::String, T::String}, T::String, with([](StoreState& s, const Args& a) {
                                  return Get<std::string>(s, a);
                              })})
        .Method(
            "getInt",
            {{T::String, T::Int}, T::Int, with([](StoreState& s, const Args& a) { return Get<int>(s, a); })})
        .Method("getFloat", {{T::String, T::Float}, T::Float, with([](StoreState& s, const Args& a) {
                                 return Get<float>(s, a);
                             })})
        .Method("putString", {{T::String, T::String}, T::Void, with(Put)})
        .Method("putInt", {{T::String, T::Int}, T::Void, with(Put)})
        .Method("putFloat", {{T::String, T::Float}, T::Void, with(Put)})
        .Method("contains", {{T::String}, T::Bool, with([](StoreState& s, const Args& a) {
                                 return JavaValue(s.values.count(Key(a)) > 0);
                             })})
        .Method("remove", {{T::String}, T::Void, with([](StoreState& s, const Args& a) {
                               s.values.erase(Key(a));
                               return JavaValue();
                           })})
        .Method("clear", {{}, T::Void, with([](StoreState& s, const Args&) {
                              // Empties the map but keeps the instance, so the file is not read
                              // again; its old contents stay on disk until apply.
                              s.values.clear();
                              return JavaValue();
                          })})
        .Method("apply", {{}, T::Void, with([](StoreState& s, const Args&) {
                              Apply(s);
                              return JavaValue();
                          })});
}

}  // namespace engine

/*
 * Finds files under one root folder and turns them into shared, cached text, JSON or typed values.
 * A load looks in its cache first; for text and JSON it then finds the file, reads its bytes and
 * decodes them to UTF-8, while typed loads go to the loader registered for the type. Only
 * successes are cached, so a failed load is tried, and logged, again at the next call. The caches
 * belong to the current root and are emptied when it changes.
 */
#include "engine/core/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Globals.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/core/UnusableResources.h"

namespace engine {
namespace {

struct ResourceState {
    std::filesystem::path root = "resources";
    std::unordered_map<std::string, std::shared_ptr<const TextAsset>> texts;
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> jsons;
    // The type is part of the key because the erased pointer no longer tells it, and one path may
    // be loaded as several types.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> typed;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

// The root and the cache start afresh with each engine; the loaders are kept with the types.
RESET_WITH_ENGINE([] { State() = ResourceState(); });

// Writes one code point as one to four bytes: the lead byte tells the length and each later byte
// carries six bits. For example 0x20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string DecodeUtf16(const std::string& bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() / 2);
    auto unit = [&](size_t i) -> uint32_t {
        auto b0 = static_cast<unsigned char>(bytes[i]);
        auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
    };
    // Starts after the two-byte order mark; an odd byte at the end is left out.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        uint32_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
            uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // A surrogate pair carries ten bits in each half above 0x10000. D83D DE00 gives
                // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of two skips the low
                // half, which is already used.
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, u);
    }
    return out;
}

}  // namespace

// An empty file and a failure both return an empty string; only `ok` tells them apart.
std::string ReadFileBytes(const std::filesystem::path& file, bool* ok) {
    // Plain reads, so that a folder in the file's place or an I/O error half way is a failure and
    // not an empty or cut text.
    if (ok) *ok = false;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat info {};
    // Opening a folder for reading succeeds, so it has to be turned away here.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return {};
    }
    std::string bytes;
    char chunk[16384];
    while (true) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A signal interrupted the read before any data came; nothing is lost by asking again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return {};
        }
        if (n == 0) break;
        bytes.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    if (ok) *ok = true;
    return bytes;
}

void Resources::SetRoot(const std::filesystem::path& root) {
    State().root = root;
    // Cached entries are keyed by relative path and would otherwise keep answering with the old
    // root's files.
    ClearCache();
}

const std::filesystem::path& Resources::Root() {
    return State().root;
}

std::filesystem::path Resources::Find(std::string_view path, std::initializer_list<const char*> extensions) {
    std::filesystem::path base = State().root / std::filesystem::path(std::string(path));
    std::error_code ec;
    // The path as given wins over one with an extension added, so callers may name the file in
    // full.
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (const char* ext : extensions) {
        std::filesystem::path candidate = base;
        // Appends instead of replacing an extension: "map.1" with ".json" is looked up as
        // "map.1.json". The first extension in the list that matches wins.
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

bool Resources::Exists(std::string_view path) {
    return !Find(path, {".txt", ".json", ".bytes"}).empty();
}

std::string Resources::DecodeText(const std::string& bytes) {
    if (bytes.size() >= 2) {
        // Compared as unsigned, since a plain char may be signed and 0xFF would then read as -1.
        auto b0 = static_cast<unsigned char>(bytes[0]);
        auto b1 = static_cast<unsigned char>(bytes[1]);
        if (b0 == 0xFF && b1 == 0xFE) return DecodeUtf16(bytes, false);
        if (b0 == 0xFE && b1 == 0xFF) return DecodeUtf16(bytes, true);
    }
    // Drops the UTF-8 byte order mark; text with no mark is returned unchanged.
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
        static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF)
        return bytes.substr(3);
    return bytes;
}

std::shared_ptr<const TextAsset> Resources::LoadText(std::string_view path) {
    ResourceState& state = State();
    std::string key(path);
    if (auto it = state.texts.find(key); it != state.texts.end()) return it->second;
    std::filesystem::path file = Find(path, {".txt", ".json", ".bytes"});
    bool ok = false;
    std::string bytes = file.empty() ? std::string() : ReadFileBytes(file, &ok);
    // Covers both a file that was not found and one that could not be read.
    if (!ok) {
        Log::Error("missing resource " + key);
        return nullptr;
    }
    auto asset = std::make_shared<TextAsset>(TextAsset{key, DecodeText(bytes)});
    state.texts.emplace(key, asset);
    return asset;
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path) {
    ResourceState& state = State();
    std::string key(path);
    if (auto it = state.jsons.find(key); it != state.jsons.end()) return it->second;
    std::filesystem::path file = Find(path, {".json"});
    bool ok = false;
    std::string bytes = file.empty() ? std::string() : ReadFileBytes(file, &ok);
    if (!ok) {
        Log::Error("missing resource " + key);
        return nullptr;
    }
    std::string why;
    auto doc = ParseJson(DecodeText(bytes), true, &why);
    if (doc.is_discarded()) {
        Log::Error("bad JSON in resource " + key + (why.empty() ? "" : " (" + why + ")"));
        // An unparsable file is also reported here, apart from the log; a missing one is only
        // logged.
        UnusableResources::Report(key, bytes.empty() ? "is empty"
                                       : why.empty() ? "is not readable JSON"
                                                     : "is not readable JSON: " + why);
        return nullptr;
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(doc));
    state.jsons.emplace(key, shared);
    return shared;
}

std::optional<std::string> Resources::FindText(std::string_view path,
                                               std::initializer_list<std::string_view> keys) {
    // Looks for the file first, because LoadJson would log an error for one that is merely absent.
    if (Find(path, {".json"}).empty()) return std::nullopt;
    std::shared_ptr<const nlohmann::json> doc = LoadJson(path);
    if (!doc) return std::nullopt;
    const nlohmann::json* at = doc.get();
    // Goes one object deeper for each key: keys "a", "b" on {"a": {"b": "x"}} end at "x". A
    // missing key or a value that is not an object on the way gives nullopt; with no keys the
    // document itself must be a string.
    for (std::string_view key : keys) {
        if (!at->is_object()) return std::nullopt;
        auto it = at->find(std::string(key));
        if (it == at->end()) return std::nullopt;
        at = &*it;
    }
    if (!at->is_string()) return std::nullopt;
    // Returns a copy, so the text does not depend on the cached document.
    return at->get<std::string>();
}

// Assets already handed out live on through their shared pointers; only later loads read the files
// again.
void Resources::ClearCache() {
    State().texts.clear();
    State().jsons.clear();
    State().typed.clear();
}

std::unordered_map<std::type_index, Resources::ErasedLoader>& Resources::Loaders() {
    // Held outside ResourceState, so replacing that state on an engine reset does not lose the
    // loaders.
    static std::unordered_map<std::type_index, ErasedLoader> loaders;
    return loaders;
}

std::shared_ptr<void> Resources::LoadTyped(std::type_index type, std::string_view path) {
    ResourceState& state = State();
    auto key = std::make_pair(type, std::string(path));
    if (auto it = state.typed.find(key); it != state.typed.end()) return it->second;
    auto loader = Loaders().find(type);
    if (loader == Loaders().end()) {
        Log::Error("no loader for resource " + std::string(path));
        return nullptr;
    }
    std::shared_ptr<void> value = loader->second(path);
    // A null from the loader is passed on but not kept, so the next call runs the loader again.
    if (value) state.typed.emplace(key, value);
    return value;
}

}  // namespace engine

/*
 * Replaces files through a temporary sibling, so a reader finds either the old content or the new,
 * and keeps a numbered, bounded set of damaged copies. Write, RemoveLeftover and CanWriteBeside
 * share the one ".tmp" name beside the target, so they must not overlap for the same file. The
 * last two functions turn a preference value into a one-member JSON object and back, rejecting
 * what does not match.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/JsonNumber.h"

namespace engine {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path p = file;
    p += suffix;
    return p;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, which cannot be opened as a folder, so "." stands
    // in.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The damaged copies beside a file by number: ".damaged" is 0, ".damaged-N" is N.
std::vector<std::pair<long long, std::filesystem::path>> DamagedCopies(const std::filesystem::path& file) {
    std::vector<std::pair<long long, std::filesystem::path>> copies;
    const std::string stem = file.filename().string() + ".damaged";
    std::error_code ec;
    // A folder that cannot be read sets ec and ends the loop, leaving the copies found so far.
    for (auto it = std::filesystem::directory_iterator(FolderOf(file), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, stem.size(), stem) != 0) continue;
        if (name.size() == stem.size()) {
            copies.emplace_back(0, it->path());
            continue;
        }
        if (name[stem.size()] != '-') continue;
        long long n = 0;
        const char* first = name.data() + stem.size() + 1;
        const char* last = name.data() + name.size();
        auto [ptr, err] = std::from_chars(first, last, n);
        // The whole tail must be a positive number: "-12" counts, while "-12x", "-0" and a lone
        // "-" are passed over and so never deleted.
        if (err == std::errc() && ptr == last && n > 0) copies.emplace_back(n, it->path());
    }
    // Directory order is unspecified, and sorting by number puts 10 after 9, which sorting by name
    // would not. SetAside relies on the newest being last.
    std::sort(copies.begin(), copies.end());
    return copies;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& file, const std::string& text, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    // The temporary file sits in the same folder because rename cannot cross file systems.
    std::filesystem::path tmp = WithSuffix(file, ".tmp");
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return fail("cannot open " + tmp.string() + ": " + std::strerror(errno));
    size_t written = 0;
    while (written < text.size()) {
        // write may take only part of the text, so the loop goes on from the bytes already
        // accepted; an interrupted call is simply repeated.
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, as close and unlink may overwrite errno.
            std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail("cannot write " + tmp.string() + ": " + why);
        }
        written += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    bool synced = ::fsync(fd) == 0;
    bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        ::unlink(tmp.c_str());
        return fail("cannot sync " + tmp.string());
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return fail("cannot replace " + file.string() + ": " + why);
    }
    // Syncing the folder makes the rename itself durable. A failure here is not reported, since
    // the new file is already in place.
    int dir = ::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::filesystem::path AtomicFile::SetAside(const std::filesystem::path& file) {
    auto copies = DamagedCopies(file);
    std::filesystem::path aside =
        copies.empty() ? WithSuffix(file, ".damaged")
                       : WithSuffix(file, ".damaged-" + std::to_string(copies.back().first + 1));
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    // Getting the original path back tells the caller that the file was not moved.
    if (ec) return file;
    // The new copy goes last as the newest; its number is not read again, so 0 will do.
    copies.emplace_back(0, aside);
    // Deletes from the oldest end: with six copies only index 0 goes, as 0 + 5 < 6 but 1 + 5 is
    // not. Adding on the left avoids the unsigned wrap of size() - 5 on a short list.
    for (size_t i = 0; i + kKeptCopies < copies.size(); ++i) std::filesystem::remove(copies[i].second, ec);
    return aside;
}

bool AtomicFile::RemoveLeftover(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::remove(WithSuffix(file, ".tmp"), ec);
}

bool AtomicFile::CanWriteBeside(const std::filesystem::path& file, std::string* error) {
    // Asking for permission bits is not enough (read-only mounts, root): make a file and drop it.
    std::filesystem::path probe = WithSuffix(file, ".tmp");
    // O_EXCL keeps the probe from truncating and then deleting an existing file. A leftover ".tmp"
    // therefore makes this fail, so call RemoveLeftover first.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        if (error) *error = FolderOf(file).string() + " cannot be written: " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

nlohmann::json EncodeTypedValue(const TypedValue& value) {
    if (auto* i = std::get_if<int>(&value)) return {{"i", *i}};
    if (auto* f = std::get_if<float>(&value)) return {{"f", *f}};
    return {{"s", std::get<std::string>(value)}};
}

std::optional<TypedValue> DecodeTypedValue(const nlohmann::json& entry) {
    // Exactly one member is required, which also makes reading begin() valid.
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    auto it = entry.begin();
    int i = 0;
    float f = 0;
    // The integer test turns away 3.0 under "i", so a fraction is not cut down to an int.
    if (it.key() == "i" && it->is_number_integer() && JsonNumber(*it, i)) return TypedValue(i);
    if (it.key() == "f" && JsonNumber(*it, f)) return TypedValue(f);
    if (it.key() == "s" && it->is_string()) return TypedValue(it->get<std::string>());
    return std::nullopt;
}

}  // namespace engine

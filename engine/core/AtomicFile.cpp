#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

namespace engine {

bool AtomicFile::Write(const std::filesystem::path& file, const std::string& text, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return fail("cannot open " + tmp.string() + ": " + std::strerror(errno));
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string why = std::strerror(errno);
            ::close(fd);
            return fail("cannot write " + tmp.string() + ": " + why);
        }
        written += static_cast<size_t>(n);
    }
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced) return fail("cannot sync " + tmp.string());
    if (::rename(tmp.c_str(), file.c_str()) != 0)
        return fail("cannot replace " + file.string() + ": " + std::strerror(errno));
    std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::filesystem::path AtomicFile::SetAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".damaged";
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = file;
        aside += ".damaged-" + std::to_string(n);
    }
    std::filesystem::rename(file, aside, ec);
    return aside;
}

nlohmann::json EncodeTypedValue(const TypedValue& value) {
    if (auto* i = std::get_if<int>(&value)) return {{"i", *i}};
    if (auto* f = std::get_if<float>(&value)) return {{"f", *f}};
    return {{"s", std::get<std::string>(value)}};
}

std::optional<TypedValue> DecodeTypedValue(const nlohmann::json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    auto it = entry.begin();
    if (it.key() == "i" && it->is_number_integer()) return TypedValue(it->get<int>());
    if (it.key() == "f" && it->is_number()) return TypedValue(it->get<float>());
    if (it.key() == "s" && it->is_string()) return TypedValue(it->get<std::string>());
    return std::nullopt;
}

}  // namespace engine

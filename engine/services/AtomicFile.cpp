/*
 * Writes the text to a temporary file, syncs it and renames it over the target, so a reader finds
 * either the old content or the new. The sync has to come before the rename, or a crash could
 * leave the final name on data that never reached the disk.
 */
#include "engine/services/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

bool AtomicFile::Write(const std::filesystem::path& file, const std::string& text, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    std::filesystem::path tmp = file;
    // Appended to the whole name: save.json becomes save.json.tmp in the same folder, as a rename
    // cannot cross file systems.
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return fail("cannot open " + tmp.string() + ": " + std::strerror(errno));
    size_t written = 0;
    while (written < text.size()) {
        // A write may take only part of the text: if 60 of 100 bytes go out, the next pass sends
        // the other 40.
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Read before close, which may change errno.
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
    // The new name is an entry in the folder, so the folder is synced too.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine

/*
 * Keeps the writable folder behind a mutex, locates the data and asset folders, and reads or
 * replaces whole files. A replacement is written to a draft beside its target, flushed to disk and
 * then renamed over it. If a step fails, the draft is removed and the target keeps its old
 * content.
 */
#include "base/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unistd.h>

namespace base {
namespace {

std::mutex writableMutex;

std::string& writableFolder() {
    static auto* folder = new std::string; // Never destroyed: the log is written to the very end.
    return *folder;
}

// write() may take only part of the content, so the loop drops what was taken and goes on. A call
// that a signal interrupted is tried again.
bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

std::string writablePath() {
    const std::lock_guard lock(writableMutex);
    return writableFolder();
}

void setWritablePath(const std::filesystem::path& folder) {
    const std::lock_guard lock(writableMutex);
    // Joining an empty name adds the closing separator: "/data/game" becomes "/data/game/".
    writableFolder() = folder / "";
}

std::filesystem::path userDataFolder(std::string_view name) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / name;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / name;
}

std::filesystem::path assetFolder() {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // A preset's folder has an "assets" of CMake's own, without any picture in it.
    return std::filesystem::exists(program / "assets/fonts") ? program / "assets" : program.parent_path() / "assets";
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // Linux lets a directory be opened for reading, so the stream alone wouldn't tell it from a
    // file.
    if (!file || std::filesystem::is_directory(path, error))
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view content) {
    // The draft shares the target's folder because rename() can't cross file systems.
    std::string draft = path.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // The content must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    const bool written = writeAll(descriptor, content) && fdatasync(descriptor) == 0;
    // close() stands first so that the descriptor is released even when writing failed.
    if (close(descriptor) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

bool isPlainFileName(std::string_view name) {
    // The explicit length keeps the NUL byte in the set; without it the view would end before that
    // byte.
    constexpr std::string_view kSeparators("/\\\0", 3);
    return !name.empty() && name != "." && name.find_first_of(kSeparators) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

} // namespace base

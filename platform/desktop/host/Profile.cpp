/*
 * Creates one player's folder and holds an exclusive lock on a file in it from construction to
 * destruction, so that a second process with the same profile is refused instead of sharing the
 * data.
 */
#include "desktop/host/Profile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

// The added empty part and the normalising make "saves" and "saves/" the same path with no slash
// at its end; otherwise the parent of "saves/" would be the folder itself.
Profile::Profile(const std::filesystem::path& folder)
    : _folder((std::filesystem::absolute(folder) / "").lexically_normal().parent_path()) {
    std::error_code ignored; // What can't be made can't be opened below.
    std::filesystem::create_directories(_folder.parent_path(), ignored);
    mkdir(_folder.c_str(), S_IRWXU);

    _lock = open((_folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_lock < 0)
        throw std::runtime_error(fmt::format("can't use the profile {}: {}", _folder.string(), std::strerror(errno)));
    // Without LOCK_NB a second game would hang here until the first one ended. The destructor
    // doesn't run after a throwing constructor, so the file is closed by hand.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        close(_lock);
        throw std::runtime_error(
            fmt::format("the game is already running with the profile {}; give a second player another --profile",
                        _folder.string()));
    }
}

Profile::~Profile() {
    close(_lock);
}

} // namespace desktop

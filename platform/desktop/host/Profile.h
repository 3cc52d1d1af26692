// The folder of one player's data, held by one running game at a time.
#pragma once

#include <filesystem>

namespace desktop {

class Profile {
public:
    /// Creates the folder, private to the user, and locks it. Throws std::runtime_error, with one line for the player.
    explicit Profile(const std::filesystem::path& folder);
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    const std::filesystem::path& folder() const { return _folder; }

private:
    std::filesystem::path _folder;
    /// The system lets go of the lock however the process ends.
    int _lock = -1;
};

} // namespace desktop

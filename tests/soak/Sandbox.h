// Fences a run in, and sees whether the game has touched a file that isn't its own.
#pragma once

#include "common/ScopedEnvironment.h"
#include "common/TempDir.h"

#include <map>
#include <string>

namespace soak {

/// Make it before the game. The temporary, home and working folders then lie deep inside it, so that a relative path
/// that climbs out of the profile still ends here, and no web request leaves loopback. Until it goes, when the folders
/// and the environment are as they were.
class Sandbox {
public:
    /// The name that hostile paths aim at.
    static constexpr const char* kDecoy = "decoy";

    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::filesystem::path& root() const { return _root.path(); }
    /// Puts decoy files into every folder above the profile, to be overwritten or deleted.
    void plantDecoys(const std::filesystem::path& profile);
    /// The content of everything by its path, but for the profile and the server's folder beside it.
    std::map<std::string, std::string> filesOutside(const std::filesystem::path& profile) const;

private:
    test::TempDir _root;
    std::filesystem::path _formerWorkingFolder = std::filesystem::current_path();
    test::ScopedEnvironment _environment;
};

} // namespace soak

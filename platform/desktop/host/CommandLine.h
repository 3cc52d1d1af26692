// The game's command line, and the settings that follow from it.
#pragma once

#include "engine/core/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

struct ServerAddress {
    std::string host;
    int port = 0;
};

struct CommandLine {
    /// Throws std::runtime_error, with one line for the player.
    static CommandLine parse(int argc, const char* const* argv, const std::string& version);

    /// Reads the settings file and lays the options over it. Throws like parse().
    /// Returns whether a server was named, in either; if not, the game is to start its own.
    bool applySettings() const;

    /// The answer to --help or --version. When there is one, the game doesn't start.
    std::string answer;

    std::filesystem::path profile;
    std::filesystem::path settings;
    std::filesystem::path extraRoot;
    std::optional<ServerAddress> server;
    bool plain = false;
    std::optional<engine::Size> size;
    std::optional<unsigned> logMask;
    std::string link;
};

} // namespace desktop

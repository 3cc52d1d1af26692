#include "desktop/host/CommandLine.h"

#include "base/Files.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "log/Log.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace desktop {
namespace {

using base::Settings;
using ulmek::Log;

constexpr int kHighestPort = 65535;
constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

const std::map<std::string_view, unsigned> kLevels{
    {"none", 0},
    {"error", Log::LOG_ERROR},
    {"warn", Log::LOG_WARN},
    {"debug", Log::LOG_DEBUG},
    {"info", Log::LOG_INFO},
    {"notice", Log::LOG_NOTICE},
    {"verbose", Log::LOG_VERBOSE},
    {"all", Log::kAllLevels},
};

std::optional<int> numberIn(std::string_view text, int lowest, int highest) {
    const auto number = base::parseNumber<int>(text);
    return number >= lowest && number <= highest ? number : std::nullopt;
}

ServerAddress readServer(std::string_view text) {
    const auto colon = text.rfind(':');
    const auto port = numberIn(text.substr(colon + 1), 1, kHighestPort);
    if (colon == std::string_view::npos || colon == 0 || !port)
        throw std::runtime_error(fmt::format("--server: \"{}\" is no HOST:PORT, such as localhost:5223", text));
    return {std::string(text.substr(0, colon)), *port};
}

engine::Size readSize(std::string_view text) {
    const auto sides = base::split(text, 'x');
    const auto width = numberIn(sides.front(), kSmallestSide, kLargestSide);
    const auto height = numberIn(sides.back(), kSmallestSide, kLargestSide);
    if (sides.size() != 2 || !width || !height)
        throw std::runtime_error(fmt::format("--size: \"{}\" is no WxH with sides of {} to {}, such as 640x960", text,
                                             kSmallestSide, kLargestSide));
    return {*width, *height};
}

unsigned readLogMask(std::string_view text) {
    unsigned mask = 0;
    for (const std::string_view name : base::split(text, ',')) {
        const auto level = kLevels.find(name);
        if (level == kLevels.end())
            throw std::runtime_error(fmt::format("--log: there is no level \"{}\"; see --help", name));
        mask |= level->second;
    }
    return mask;
}

/// Returns whether the file names a server.
bool loadSettingsFile(const std::filesystem::path& file) {
    const auto text = base::readFile(file);
    if (!text)
        throw std::runtime_error(fmt::format("can't read {}", file.string()));
    try {
        return std::ranges::count(Settings::load(*text), "server.host") > 0;
    } catch (const base::SettingsError& error) {
        throw std::runtime_error(fmt::format("{}, {}", file.string(), error.what()));
    }
}

} // namespace

CommandLine CommandLine::parse(int argc, const char* const* argv, const std::string& version) {
    CommandLine line;
    line.profile = base::userDataFolder("vexlo");

    CLI::App app("Vexlo, a partnership card game for two or four.", "vexlo");
    const auto addOption = [&](const char* name, const char* type, const char* help, auto& value, auto read) {
        app.add_option_function<std::string>(
               name, [&value, read](const std::string& text) { value = read(text); }, help)
            ->type_name(type);
    };
    app.set_version_flag("--version", "vexlo " + version);
    app.add_option("--profile", line.profile, "Where this player's data is kept")
        ->type_name("DIR")
        ->default_str(line.profile);
    app.add_option("--settings", line.settings, "Hosts, domains and keys; see platform/base/settings.ini")
        ->type_name("FILE");
    addOption("--server", "HOST:PORT", "The game server; without it, the game runs one of its own", line.server,
              readServer);
    app.add_flag("--plain", line.plain, "Connect without TLS");
    app.add_option("--ca", line.extraRoot, "One more root certificate to trust (PEM)")->type_name("FILE");
    addOption("--size", "WxH", "The window's size in pixels", line.size, readSize);
    addOption("--log", "LEVELS", "Any of error,warn,debug,info,notice,verbose; or all, or none", line.logMask,
              readLogMask);
    app.add_option("LINK", line.link, "A link to open, such as an invitation to a private table")->type_name("");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        line.answer = app.help();
    } catch (const CLI::CallForVersion&) {
        line.answer = app.version() + '\n';
    }
    return line;
}

bool CommandLine::applySettings() const {
    const bool fileNamesServer = !settings.empty() && loadSettingsFile(settings);
    if (plain)
        Settings::set("server.transport", "plain");
    const std::string transport = Settings::text("server.transport");
    if (transport != "auto" && transport != "plain")
        throw std::runtime_error("\"server.transport\" must be auto or plain");

    if (server) {
        Settings::set("server.host", server->host);
        Settings::set(transport == "plain" ? "server.plain_port" : "server.tls_port", std::to_string(server->port));
    }
    if (!extraRoot.empty())
        Settings::set("server.ca_file", std::filesystem::absolute(extraRoot).string());
    const std::string root = Settings::text("server.ca_file");
    if (!root.empty() && base::readFile(root).value_or("").find("-----BEGIN CERTIFICATE-----") == std::string::npos)
        throw std::runtime_error(fmt::format("can't read a PEM certificate from {}", root));

    if (logMask)
        Log::getInstance()->setLogMask(*logMask);
    return server || fileNamesServer;
}

} // namespace desktop

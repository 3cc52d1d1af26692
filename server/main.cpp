// vexlo-server: the local game server on its own, for several games on one machine.
#include "base/Files.h"
#include "base/Settings.h"
#include "server/LocalServer.h"

#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

namespace fs = std::filesystem;

constexpr int kHighestPort = 65535;
// In seconds, so one hour. It limits both the turn time and the computer players' delay.
constexpr int kLongestWait = 3600;
/// Long enough to tap the same table in a second window.
constexpr int kComputerDelay = 8;

/// As a shell reads it.
std::string shellWord(const fs::path& path) {
    // Inside single quotes a shell takes every character literally except the quote itself. That
    // one is written as a closing quote, an escaped quote and an opening quote, so it's becomes
    // 'it'\''s'.
    std::string word = "'";
    for (const char character : path.string())
        word += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return word + "'";
}

// Needs a server that is already listening, because the ports are the ones really taken, even
// where 0 was asked for. The settings path is made absolute so that the printed command works from
// any folder.
void printHowToJoin(const server::LocalServer& server, const fs::path& programFolder, const fs::path& settings) {
    fmt::print("Listening on {}: TLS port {}, plain port {}, web pages at {}\n", server::LocalServer::kHost,
               server.tlsPort(), server.plainPort(), server.webAddress());
    fmt::print("To join, with a profile folder of its own for each player:\n\n");
    fmt::print("  {} --server {}:{} --ca {}{} --profile ~/.local/share/vexlo-player1\n\n",
               shellWord(programFolder / "vexlo"), server::LocalServer::kHost, server.tlsPort(),
               shellWord(server.rootCertificate()),
               settings.empty() ? "" : " --settings " + shellWord(fs::absolute(settings)));
    fmt::print("Ctrl+C stops the server.\n");
    // Output to a pipe or a file is buffered, and the program now sleeps until a signal, so
    // without this the text could stay unseen.
    std::fflush(stdout);
}

int run(int argc, char** argv) {
    // The link leads to the running program whatever the current folder is; the printed command
    // expects the game beside it.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    server::Options options;
    options.dataFolder = base::userDataFolder("vexlo-server");
    options.assetFolder = base::assetFolder();
    fs::path settings;
    // Empty means that the option wasn't given, which must stay distinct from 0, a request for a
    // free port.
    std::optional<int> tlsPort;
    std::optional<int> plainPort;
    // A plain number for the parser, turned back into seconds below.
    auto turnTime = options.turnTime.count();
    int computerDelay = kComputerDelay;

    CLI::App app("Vexlo's game server, for players on this machine.", "vexlo-server");
    const CLI::Range port(0, kHighestPort);
    app.set_version_flag("--version", VEXLO_VERSION);
    app.add_option("--data", options.dataFolder, "Folder of the accounts and certificates")->capture_default_str();
    app.add_option("--assets", options.assetFolder, "Folder of the built assets")->capture_default_str();
    app.add_option("--settings", settings, "Settings file, for domains and ports")->check(CLI::ExistingFile);
    app.add_option("--seed", options.seed, "Deal the same cards at every start");
    app.add_option("--port", tlsPort, "TLS port; 0 takes a free one (default: from the settings)")->check(port);
    app.add_option("--plain-port", plainPort, "Port without TLS (default: from the settings)")->check(port);
    app.add_option("--web-port", options.webPort, "Port of the web pages (default: a free one)")->check(port);
    // A turn lasts at least one second, while the computer players' delay may be 0.
    app.add_option("--turn-time", turnTime, "Seconds for a bid or a move")
        ->check(CLI::Range(1, kLongestWait))
        ->capture_default_str();
    app.add_option("--computer-delay", computerDelay, "Seconds until computer players fill a public table")
        ->check(CLI::Range(0, kLongestWait))
        ->capture_default_str();
    // Returns from run() after --help, --version or a bad argument, so nothing below happens then.
    CLI11_PARSE(app, argc, argv);

    // Must come before the ports are looked up, and before the server reads its domains from the
    // same settings.
    if (!settings.empty()) {
        const auto text = base::readFile(settings);
        if (!text)
            throw std::runtime_error("Can't read " + settings.string());
        base::Settings::load(*text);
    }
    // The command line wins over the settings: --port 0 stays 0, and only a missing option falls
    // back to server.tls_port.
    options.tlsPort = tlsPort.value_or(base::Settings::number("server.tls_port"));
    options.plainPort = plainPort.value_or(base::Settings::number("server.plain_port"));
    options.turnTime = std::chrono::seconds(turnTime);
    options.computerDelay = std::chrono::seconds(computerDelay);

    // Blocked before any thread starts, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, the server's and the web site's among them. With a signal
    // left unblocked, its default action would end the process without running any destructor.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const server::LocalServer server(options);
    printHowToJoin(server, programFolder, settings);
    int received = 0;
    // The main thread sleeps here while the others serve. Returning destroys the server, which
    // ends its thread before the game and the web site go.
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
}

} // namespace

// Failures at the start, such as a taken port or unreadable settings, end as one line on stderr
// and a failing exit code.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vexlo-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

// vexlo: the game in a desktop window.
#include "base/Files.h"
#include "desktop/host/CommandLine.h"
#include "desktop/host/Phone.h"
#include "desktop/host/Profile.h"
#include "engine/host/Window.h"
#include "server/LocalServer.h"

#include <fmt/format.h>

#include <csignal>

namespace {

/// Some screens have no way out but the back key, which a phone shows and a desktop doesn't.
constexpr const char* kTitle = "Vexlo (Esc goes back)";

std::unique_ptr<server::LocalServer> startLocalServer(const desktop::Profile& profile) {
    server::Options options;
    options.dataFolder = profile.folder() / "server";
    options.assetFolder = base::assetFolder();
    return std::make_unique<server::LocalServer>(options);
}

bool play(const desktop::CommandLine& line) {
    const bool hasServer = line.applySettings();
    if (!std::filesystem::exists(base::assetFolder() / "fonts"))
        throw std::runtime_error("the pictures and sounds are missing; ./play builds them");

    const desktop::Profile profile(line.profile);
    const auto localServer = hasServer ? nullptr : startLocalServer(profile);
    desktop::Phone phone(profile.folder(), localServer.get());
    if (!line.link.empty())
        desktop::Device::openDeepLink(line.link);
    return engine::runInWindow(
        phone.application(), {.title = kTitle, .size = line.size, .icon = base::assetFolder() / "vexlo/app_icon.png"});
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN); // A peer that hangs up is an error of that write, not the end of the game.
    try {
        const auto line = desktop::CommandLine::parse(argc, argv, VEXLO_VERSION);
        fmt::print("{}", line.answer);
        return !line.answer.empty() || play(line) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vexlo: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

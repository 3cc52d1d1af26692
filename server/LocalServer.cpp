/*
 * Starts and stops the web site and the game behind LocalServer, and runs the game in one of two
 * ways: on a thread of its own that loops over Game::wait(), or inside the caller's poll(),
 * pollSockets() and runTimers(). The web site comes first, since the game is given its address.
 * The ports that were taken are written back to the options, so a later start() asks for the same
 * ones.
 */
#include "server/ServerState.h"

#include <fmt/format.h>

namespace server {
namespace {

void run(const std::stop_token& stop, Game& game) {
    // An empty task ends the sleep in wait(). Without it a stop request would go unseen until the
    // next stanza or timer.
    const auto wake = [&game] { game.context().clients.transport().post([] {}); };
    const std::stop_callback onStop(stop, wake);
    const base::ClockWatcher onJump(wake);
    while (!stop.stop_requested())
        game.wait();
}

} // namespace

LocalServer::State::State(Options given)
    : options(std::move(given)), shuffler(options.seed ? *options.seed : std::random_device()()) {
    // True only when the folder is new, so one that exists already keeps its permissions.
    if (std::filesystem::create_directories(options.dataFolder))
        std::filesystem::permissions(options.dataFolder, std::filesystem::perms::owner_all);
    certificates = ensureCertificates(std::filesystem::absolute(options.dataFolder));
}

LocalServer::LocalServer(Options options) : _state(std::make_unique<State>(std::move(options))) {
    start();
}

LocalServer::~LocalServer() = default;

int LocalServer::tlsPort() const {
    return _state->options.tlsPort;
}

int LocalServer::plainPort() const {
    return _state->options.plainPort;
}

std::string LocalServer::webAddress() const {
    return fmt::format("http://127.0.0.1:{}", _state->options.webPort);
}

std::filesystem::path LocalServer::rootCertificate() const {
    return _state->certificates.root;
}

bool LocalServer::poll() {
    return !_state->options.ownThread && _state->game && _state->game->poll();
}

bool LocalServer::pollSockets() {
    return !_state->options.ownThread && _state->game && _state->game->pollSockets();
}

bool LocalServer::runTimers() {
    return !_state->options.ownThread && _state->game && _state->game->runTimers();
}

void LocalServer::stop() {
    // Assigning to a jthread requests a stop and joins, so the loop has ended before the game
    // under it is destroyed.
    _state->thread = {};
    _state->game.reset();
    _state->web.reset();
}

void LocalServer::start() {
    State& state = *_state;
    if (state.game)
        return;
    state.options.webPort = state.web.emplace(state.options.assetFolder, state.options.webPort).port();
    Game& game =
        state.game.emplace(state.options, state.certificates.identity, webAddress(), state.wiretap, state.shuffler);
    state.options.tlsPort = game.context().clients.transport().tlsPort();
    state.options.plainPort = game.context().clients.transport().plainPort();
    if (state.options.ownThread)
        state.thread = std::jthread(run, std::ref(game));
}

TestHooks& LocalServer::hooks() {
    if (!_state->hooks) {
        _state->hooks.emplace(*this);
        // Switched on where the game runs, not from the test's thread.
        _state->call([this] { _state->wiretap.recording = true; });
    }
    return *_state->hooks;
}

} // namespace server

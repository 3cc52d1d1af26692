// The local game server: a stand-in for the real one, on loopback only. docs/protocol.md describes what it speaks.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace server {

class TestHooks;

struct Options {
    /// Holds the database, the certificates and their keys. Created when missing.
    std::filesystem::path dataFolder;
    /// The built assets. The players' pictures are its Avtar/avtar_N.png; without them there are none.
    std::filesystem::path assetFolder;
    /// Decides every shuffle and every choice of the computer players. None: a new one at each start.
    std::optional<std::uint64_t> seed;

    /// 0 takes a free port.
    int tlsPort = 0;
    int plainPort = 0;
    int webPort = 0;

    /// How long a player has for a bid or a move.
    std::chrono::seconds turnTime{60};
    /// How long a public table waits for people before computer players take its empty seats.
    std::chrono::seconds computerDelay{2};

    /// False: the game runs only inside poll(), so that a test decides when things happen.
    bool ownThread = true;
};

class LocalServer {
public:
    /// The name to connect to, and the one that the certificate is for.
    static constexpr const char* kHost = "localhost";

    /// Listens when it returns. Reads the settings "domains.*" at each start.
    /// Throws std::runtime_error when a port is taken or the data folder can't be used.
    explicit LocalServer(Options options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int tlsPort() const;
    int plainPort() const;
    /// Such as "http://127.0.0.1:40123", without a closing slash. Pictures, pages and ini files are below it.
    std::string webAddress() const;
    /// The PEM file of the root that a client must trust.
    std::filesystem::path rootCertificate() const;

    /// Only without `ownThread`: handles everything that is ready, or due on base::Clock, without waiting.
    /// Returns whether anything happened. The web pages are served by threads of their own in any case.
    bool poll();
    /// The same in two halves, for a caller that lets its clients answer in between: what is ready on the sockets, up
    /// to a share of each, and the timers that are due. Called only once the sockets are quiet, a timer never
    /// overtakes, or lets pass, an answer that a client on another thread was still writing.
    bool pollSockets();
    bool runTimers();

    /// Closes every socket. Running games are lost and cost nobody any chips; accounts stay, and each of those games'
    /// players is told at the next login.
    void stop();
    /// After stop(): listens again, on the same ports.
    void start();

    /// See server/TestHooks.h. Stanzas are recorded from the first call on.
    TestHooks& hooks();

private:
    friend class TestHooks;
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace server

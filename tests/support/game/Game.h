// The whole game on a stage: the real application, the desktop's stand-ins and the local server, over TLS.
#pragma once

#include "app/AppCore.h"
#include "common/TempDir.h"
#include "desktop/host/Phone.h"
#include "server/LocalServer.h"
#include "server/TestHooks.h"
#include "stage/Stage.h"

namespace test {

struct GameOptions {
    engine::Size frameSize = engine::View::kDefaultFrameSize;
    /// Decides the server's shuffles and choices, the device's ids, and what the game leaves to chance.
    std::uint64_t seed = 1;
    /// False for a new player, whom the first tile offers the tutorial.
    bool tutorialDone = true;
    /// False stops before the launch, so that the test can prepare something; it then calls launch().
    bool startInLobby = true;
    /// False leaves the thread that decodes pictures to its own pace, as in the game, where no frame waits for it: for
    /// measuring. Else the frames wait for it as for the client's other threads, and a table that waits for its
    /// pictures waits as many frames in every run.
    bool settlePictures = true;
};

/// One in a process. Only the clock is replaced: after every frame, and after a hook that tells the player something,
/// all that can be sent and answered without time passing has been, web transfers too; and in every frame, before the
/// clock moves and again before its queue is run, all that the client's threads can do by themselves. So a run depends
/// on nothing but its seed and its touches, save where the client's reads cut an answer of more than 16 KB, which the
/// encryption sends in pieces, and the order of two threads' answers within one frame. The pictures that a thread
/// decodes ahead of the frames are in too.
class Game : public Stage {
public:
    explicit Game(const GameOptions& options = {});
    ~Game();

    /// Up to the first frame.
    void launch();
    /// Runs until the player is logged in and the lobby shows no pop-up. Throws when that doesn't happen.
    void waitForLobby();
    /// Logs in as one of server::demo's accounts through the social login's box, and waits for the lobby.
    void loginSocially(std::string_view name = "Asha Verma");
    /// Ends the application without a word to the server, and launches a new one on the same profile.
    void restart();

    /// As when the window is minimised, and restored.
    void enterBackground();
    void enterForeground();

    /// Runs until a shown label contains `text`, and says whether one did.
    bool waitForText(std::string_view text, double seconds = 10);
    /// Saves the frame as <name>.png if the environment's VEXLO_SHOTS names a folder.
    void snapshot(const std::string& name);

    AppCore& app() { return *AppCore::getDelegate(); }
    desktop::Device& device() { return _phone->device(); }
    server::LocalServer& server() { return *_server; }
    server::TestHooks& hooks() { return _server->hooks(); }
    /// The player's bare JID; empty unless logged in.
    std::string me();
    std::filesystem::path profile() const { return _folder / "profile"; }

private:
    /// Without the server, only the client's threads and its web transfers.
    void settleNetwork(bool withServer = true);
    void endApplication();

    std::uint64_t _seed;
    bool _settlePictures;
    TempDir _folder;
    std::unique_ptr<server::LocalServer> _server;
    std::unique_ptr<desktop::Phone> _phone;
};

} // namespace test

// Logins, services and deals against a server that can't be trusted.
#include "Monkey.h"
#include "Saboteur.h"
#include "Sandbox.h"
#include "WayOut.h"
#include "server/Demo.h"

#include <gtest/gtest.h>

namespace soak {
namespace {

using test::Stage;

/// Often, since a wild number may do no harm until it is painted.
constexpr int kLooksPerPainting = 15;

class HostileServer : public testing::Test {
protected:
    /// The screen may be anywhere, so a control that isn't there is passed over.
    void tapIfShown(const engine::Node* node) {
        if (node)
            game.tap(node);
        hurry(game, 0.5);
    }

    void poke(int inputs) {
        while (inputs-- > 0) {
            if (dice.oneIn(4))
                saboteur.pushOutOfTurn();
            monkey.act();
        }
    }

    /// The replies that follow a login fill the lobby and the screens behind it.
    void logIn() {
        if (dice.oneIn(2))
            saboteur.spoilNextLogin();
        game.restart();
        hurry(game, 5);
    }

    void useServices() {
        for (const char* door : {"Buy Chips", "gifts.png", "Leaderboard", "Free Chips", "Play With Friends",
                                 "vexlo_mainplayer_timer.png", "vexlo_mainscreen_settingbtn.png"}) {
            logIn();
            tapIfShown(Stage::findText(door) ? Stage::findText(door) : Stage::findPicture(door));
            for (int input = 0; input < 8; ++input)
                monkey.act();
            poke(3);
        }
    }

    void sitDown() {
        const bool baazi = dice.oneIn(2);
        const int players = dice.oneIn(2) ? 2 : 4;
        if (dice.oneIn(6))
            game.app().sendCreatePrivate(baazi, "10", players);
        else
            game.app().joinVexloGame(baazi, players, dice.oneIn(4));
        hurry(game, 3);
    }

    /// A spoiled snapshot may lose the table. The rest of the episode would be wasted in the lobby.
    void returnToTable() {
        if (game.app().getGamePlayLayer())
            return;
        saboteur.setHostile(false);
        game.restart();
        hurry(game, 5);
        if (!game.app().getGamePlayLayer())
            sitDown();
        saboteur.setHostile(true);
    }

    /// Long enough for a whole deal, and for its result.
    void playDeal() {
        sitDown();
        for (int stretch = 0; stretch < 25; ++stretch) {
            monkey.playAlong(12);
            tapIfShown(Stage::findText(dice.oneIn(2) ? "OK" : "I am Back"));
            if (dice.oneIn(4))
                poke(3);
            returnToTable();
        }
    }

    void floodTable() {
        sitDown();
        for (int push = 0; push < 80; ++push) {
            if (push % 8 == 0)
                returnToTable();
            saboteur.pushOutOfTurn();
            monkey.playAlong(dice.below(3));
            if (dice.oneIn(2))
                monkey.act();
        }
    }

    void survive(std::string_view name, const std::function<void()>& episode) {
        trace(fmt::format("== {}", name));
        if (startsSocially(seed) && !game.app().isLoggedInViaFacebook()) {
            game.app().doFBLogin();
            hurry(game, 1);
            tapIfShown(Stage::findText(server::demo::socialAccounts().front().name));
            hurry(game, 2);
        }
        game.hooks().setChips(game.me(), 10 * server::demo::kStartingChips);
        saboteur.setHostile(true);
        episode();

        // Nothing that the server has said may outlast a launch.
        saboteur.setHostile(false);
        do {
            game.restart();
            hurry(game, 5);
            findWayOut(game, dice);
        } while (engine::mainLoop().isQuitting());
        saboteur.clearTraffic();
    }

    const std::uint64_t seed = announceSeed();
    Sandbox sandbox;
    Dice dice{seed};
    test::Game game{{.frameSize = optionsFor(seed).frameSize, .seed = seed}};
    Monkey monkey{game, dice, kLooksPerPainting};
    Saboteur saboteur{game, dice, sandbox.root()};
};

TEST_F(HostileServer, DoesNoHarm) {
    sandbox.plantDecoys(game.profile());
    const auto filesBefore = sandbox.filesOutside(game.profile());

    for (int round = 0; round < runLength(1, 3); ++round) {
        survive("services", [this] { useServices(); });
        survive("a deal", [this] { playDeal(); });
        survive("a flood", [this] { floodTable(); });
    }

    EXPECT_EQ(sandbox.filesOutside(game.profile()), filesBefore);
    report("Stanzas", saboteur.deeds());
    report("Mutated", saboteur.kinds());
    report("Screens", monkey.screens());
}

} // namespace
} // namespace soak

// The game against the local server, with a player at the screen.
#pragma once

#include "player/TablePlayer.h"
#include "screens/lobby/MainScene.h"
#include "table/TableTags.h"
#include "table/layer/GamePlayLayer.h"

#include <gmock/gmock.h>

namespace card {

constexpr int club(int value) {
    return value;
}
constexpr int diamond(int value) {
    return 13 + value;
}
constexpr int heart(int value) {
    return 26 + value;
}
constexpr int spade(int value) {
    return 39 + value;
}

} // namespace card

class TableTest : public testing::Test {
protected:
    explicit TableTest(const test::GameOptions& options = {}) : game(options) {
        game.frameStep = std::chrono::milliseconds(50);
    }

    void TearDown() override { EXPECT_THAT(engine::missingPictures(), testing::IsEmpty()); }

    /// At a table of two, as its bidder.
    void sitDownToBid(const server::Cards& handThenFloor = {}) {
        game.hooks().chooseBidder(1);
        if (!handThenFloor.empty())
            game.hooks().stackDeck(handThenFloor);
        player.sitDown(false, 2);
        player.waitForTurn();
    }

    /// Up to my turn after that many of my bids and moves.
    void takeTurns(int count) {
        for (int turn = 0; turn < count && player.waitForTurn(); ++turn)
            player.takeTurn(test::Gesture::Drag);
        player.waitForTurn();
    }

    std::size_t requests(const std::string& kind) { return game.hooks().received("zirn:iq:" + kind).size(); }
    static bool showsLobby() { return engine::scenes().getScreen<MainScene>() != nullptr; }

    /// Expects an alert with exactly that text, and closes it.
    void dismiss(const std::string& text) {
        ASSERT_TRUE(game.runUntil([&] { return game.findText(text) != nullptr; }, 5))
            << testing::PrintToString(game.texts());
        game.run(1);
        game.pressBack();
        ASSERT_TRUE(game.runUntil([&] { return !game.findText(text); }, 5));
    }

    test::Game game;
    test::TablePlayer player{game};
};

// A run depends on its seed and its touches, and never on the pace of the threads around the game.
#include "engine/net/HttpClient.h"
#include "game/Game.h"

#include <gmock/gmock.h>

using test::Game;

TEST(Replay, AWebAnswerIsInBeforeTheNextFrame) {
    Game game;
    std::optional<engine::HttpResponse> answer;
    engine::HttpClient::getInstance()->send({.url = game.server().webAddress() + "/analytics/keys.ini"},
                                            [&](const engine::HttpResponse& response) { answer = response; });
    game.step();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->succeeded);
}

TEST(Replay, WhatAHookSendsHasArrivedByTheTimeTheTestLooks) {
    Game game;
    game.hooks().setChips(game.me(), 4321);
    game.step();
    EXPECT_EQ(game.app().getMyMoney(), 4321);

    // Bytes that are no text end the stream, which the session's own thread takes in.
    game.hooks().sendRaw(game.me(), "\xff");
    EXPECT_EQ(game.me(), "");
}

// A run depends on its seed and its touches, and never on the pace of the threads around the game.
#include "engine/net/HttpClient.h"
#include "game/Game.h"
#include "xmpp/Thread.h"

#include <gmock/gmock.h>

#include <thread>

using test::Game;
using namespace std::chrono_literals;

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

TEST(Replay, WhatTheTestSetsOffBetweenFramesHappensBeforeTheClockMoves) {
    // As a call into the game that posts to the session's thread does, on a machine too busy to take it in at once.
    struct Slow : talk_base::MessageHandler {
        void OnMessage(talk_base::Message*) override {
            std::this_thread::sleep_for(50ms);
            handledAt = base::Clock::monotonic();
        }
        std::optional<base::Clock::Duration> handledAt;
    } slow;
    Game game;
    talk_base::Thread thread;
    thread.Start();

    const base::Clock::Duration postedAt = base::Clock::monotonic();
    thread.Post(&slow);
    game.step();
    thread.Stop();
    EXPECT_EQ(slow.handledAt, postedAt);
}

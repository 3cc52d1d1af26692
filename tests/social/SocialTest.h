// The whole game, with other people on the same server as bare clients.
#pragma once

#include "game/Game.h"
#include "raw_client/Client.h"
#include "sdk/web/HttpThread.h"
#include "server/Domains.h"
#include "talk/CFriendStore.h"
#include "talk/CMainApp.h"

#include <gmock/gmock.h>

namespace test {

using namespace std::chrono_literals;
using server::test::Client;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Places in server::demo::socialAccounts(). The game is played by Asha, whom all the others know.
enum Member { kAsha, kBen, kPriya, kMaximilian, kMaria, kGurpreet, kZoe };

class SocialTest : public testing::Test {
protected:
    explicit SocialTest(const GameOptions& options = {}) : game(options) {}
    ~SocialTest() override { EXPECT_THAT(engine::missingPictures(), IsEmpty()); }

    Client& logIn(Member member) {
        const server::demo::SocialAccount& account = server::demo::socialAccounts()[member];
        Client& client = _others.emplace_back(game.server(), game.server().plainPort());
        EXPECT_TRUE(client.logIn(account.userName(), domains.social, account.accessToken()));
        return client;
    }

    /// Replaces the roster by `count` made-up friends, whose ids start at 7000. Some names are long, some not Latin.
    void makeUpFriends(int count, bool playing = true) {
        g_mainApp->GetFriendStore()->ClearStore();
        addFriends(count, playing);
    }

    void addFriends(int count, bool playing) {
        constexpr const char* kNames[] = {"Friend", "Wilhelmina Wolfeschlegelsteinhausen-Bergerdorff", "अनन्या कृष्णमूर्ति",
                                          "Дмитрий"};
        for (int index = 0; index < count; ++index) {
            const std::string id = std::to_string((playing ? 7000 : 8000) + index);
            g_mainApp->GetFriendStore()->AddFriend(
                std::make_unique<CFriend>(fmt::format("{} {}", kNames[index % std::size(kNames)], index), id,
                                          playing ? "fb_" + id + '@' + domains.social : "", CFriend::kOffline));
        }
    }

    /// Once the friends' pictures have arrived.
    void snapshot(const std::string& name) {
        ulmek::waitUntilTransfersIdle();
        game.step();
        game.snapshot(name);
    }

    bool shows(std::string_view text) { return game.findText(text) != nullptr; }

    Game game;
    const server::Domains domains;

private:
    std::deque<Client> _others;
};

} // namespace test

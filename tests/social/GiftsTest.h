// A social player in the lobby, and the moves that the tests of the gifts screen share.
#pragma once

#include "SocialTest.h"

#include "model/records/GiftRecords.h"
#include "social/gifts/SendReceiveGiftsLayer.h"

namespace test {

class GiftsTest : public SocialTest {
protected:
    static constexpr const char* kSendGifts = "zirn:iq:sendgifts";
    static constexpr const char* kGiftAction = "zirn:iq:giftbuttonaction";
    static constexpr double kAnimationSeconds = 3;

    explicit GiftsTest(const GameOptions& options = {}) : SocialTest(options) {
        takeWaitingGifts();
        game.loginSocially();
        startingChips = game.app().getMyMoney();
    }

    /// The demo account starts with some.
    void takeWaitingGifts() {
        Client& asha = logIn(kAsha);
        for (const std::string& id : asha.ask(domains.game, "zirn:iq:receivedgiftlist").texts("request/messageId"))
            asha.ask(domains.game, kGiftAction, "<player><messageid>" + id + "</messageid></player>");
        game.hooks().cut(asha.jid);
        game.hooks().clearTraffic();
    }

    SendReceiveGiftsLayer* screen() { return game.app().getSendRecieveGiftLayer(); }

    void open() {
        game.tapPicture("gifts.png");
        game.run(0.5);
        ASSERT_TRUE(screen()) << game.describe();
    }

    /// Taps "Send" or "Cancel" on the social network's box.
    void answerRequest(std::string_view button) {
        ASSERT_TRUE(game.waitForText("Send a request")) << game.describe();
        game.tapText(button);
        game.run(0.2);
    }

    /// The label that shows `text` in the row of that name, or null.
    engine::Label* inRowOf(std::string_view name, std::string_view text) {
        const engine::Label* label = game.findTextContaining(name, screen());
        return label ? game.findTextContaining(text, label->getParent()) : nullptr;
    }

    /// The texts of a field in each request of that kind, joined by commas.
    std::vector<std::string> requested(const char* kind, std::string_view path) {
        std::vector<std::string> requests;
        for (const server::Traffic& request : game.hooks().received(kind))
            if (request.player == game.me())
                requests.push_back(
                    fmt::to_string(fmt::join(server::test::Iq{buzz::XmlElement::parse(request.xml)}.texts(path), ",")));
        return requests;
    }

    void receiveGiftFrom(Member member) {
        logIn(member).ask(domains.game, kSendGifts, "<friend_id>fb_100001</friend_id>");
        game.run(0.2);
    }

    /// Moves the wall clock on, and starts the game anew.
    void passTime(std::chrono::seconds time) {
        game.clock().advance(time);
        game.restart();
        game.waitForLobby();
    }

    std::int64_t startingChips = 0;
};

} // namespace test

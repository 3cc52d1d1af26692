/*
 * Exercises the client's requests, and the pushes it gets while a session is open. Work for the
 * server is queued from the calling thread and run on the network thread; the fixture's peer
 * answers, and the outcome comes back through a signal that the tests note in `events`. Closures
 * queued with no session open are dropped, and a logout also empties the roster.
 */
#include "SessionFixture.h"

#include "model/records/ChatRecords.h"
#include "protocol/Namespaces.h"
#include "protocol/records/AdminMessageInfo.h"
#include "protocol/records/Community.h"

#include <thread>

using namespace testing;

namespace {

class Requests : public SessionTest {
protected:
    /// Notes `name` whenever the signal is emitted.
    template <class Signal>
    void note(Signal& signal, const char* name) {
        // Takes arguments of whatever number and type, so one helper serves signals of different
        // shapes. Only the pointer is kept, so `name` must outlive the connection, as a literal
        // does.
        signal.connect([this, name](const auto&...) { events.push_back(name); });
    }
};

TEST_F(Requests, ClosuresRunInOrderOnTheNetworkThreadAndOnlyWhileOpen) {
    std::vector<int> ran;
    const auto queue = [&](int number) {
        // The thread id is captured while still on the test's thread, to compare with the one that
        // runs the closure. `ran` has no lock, so it is read only after settle().
        jabber().StartNotifierTask([&ran, number, main = std::this_thread::get_id()] {
            EXPECT_NE(std::this_thread::get_id(), main);
            ran.push_back(number);
        });
    };
    // Closures 1 and 2 are queued before the session is open, 1 without a login and 2 during one,
    // and neither runs later; the token set during the login isn't sent either.
    queue(1);
    jabber().LoginGuest("device-1");
    settle();
    queue(2);
    jabber().SetPushToken("too early");
    peer.acceptLogin(kMyJid);
    EXPECT_THAT(peer.takeWrites(), Each(Not(HasSubstr("too early"))));
    queue(3);
    queue(4);
    settle();
    EXPECT_THAT(ran, ElementsAre(3, 4));

    // The session ends before this one's turn. It must not take the place of a closure of the next session.
    jabber().DoLogout(true);
    queue(5);
    settle();
    logIn();
    queue(6);
    settle();
    EXPECT_THAT(ran, ElementsAre(3, 4, 6));
}

TEST_F(Requests, EachReachesTheServerAndSignalsItsOutcome) {
    note(jabber().SignalVcardInfoSuccess, "accepted");
    note(jabber().SignalVcardInfoError, "refused");
    note(jabber().SignalSetPushTokenSuccess, "accepted");
    note(jabber().SignalSetPushTokenError, "refused");
    note(jabber().SignalGamePromotionsSuccess, "accepted");
    note(jabber().SignalGamePromotionsError, "refused");
    note(jabber().SignalFacebookInvitationSuccess, "accepted");
    note(jabber().SignalFacebookInvitationError, "refused");
    VCardInfoStrt card;
    card.id = "ravi";
    card.nickname = "Ravi";
    struct Case {
        std::function<void()> request;
        std::string to;
        std::string content;
    };
    const std::vector<std::string> invited{"7", "8"};
    const Case cases[] = {
        {[&] { jabber().GetVcardInfo(card); }, "game.test", "<id>ravi</id></query>"},
        {[&] { jabber().SetVCard(card); }, "game.test", "<NICKNAME>Ravi<"},
        {[] { jabber().SetPushToken("t0ken"); }, "", "t0ken"},
        {[] { jabber().GetPromotionalGames(); }, "guest.test", "<platform>android<"},
        {[] { jabber().SendFacebookInvitation("7", "r1"); }, "game.test", "<player>7</player><requestid>r1<"},
        {[&] { jabber().SendFacebookInvitation(invited, "r2"); }, "game.test", "<player>8</player><requestid>r2<"},
    };
    logIn();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.content);
        // The request is made twice, answered once with a result and once with an error, and so
        // must signal both outcomes in that order.
        for (const char* type : {"result", "error"}) {
            each.request();
            const buzz::XmlElement request = sent();
            EXPECT_EQ(request.attr("to"), each.to);
            EXPECT_THAT(request.Str(), HasSubstr(each.content));
            answer(request, type);
        }
        EXPECT_THAT(takeEvents(), ElementsAre("accepted", "refused"));
    }
}

TEST_F(Requests, AChatMessageGoesToTheBareJid) {
    logIn();
    jabber().SendMessageW("ravi@guest.test/phone", "Hello");
    EXPECT_EQ(sent().attr("to"), "ravi@guest.test");
}

TEST_F(Requests, APushTokenMayArriveOnAnyThreadAtAnyTime) {
    // Its destructor asks the thread to stop and waits for it, so both loops test the stop token;
    // without that the inner one could spin for ever after the last Clear().
    std::jthread platform([](const std::stop_token& stop) {
        constexpr int kMostTokens = 2000;
        for (int count = 0; count < kMostTokens && !stop.stop_requested(); ++count) {
            while (!jabber().IsLoggedIn() && !stop.stop_requested())
                std::this_thread::yield();
            jabber().SetPushToken("token");
        }
    });
    for (int cycle = 0; cycle < 20; ++cycle) {
        jabber().LoginGuest("device-1");
        // The peer's part is sent without settling first, so that login and Clear() follow closely
        // while the other thread sets tokens.
        peer.send(peer.kStreamHeader);
        peer.send(fmt::format("<success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'><jid>{}</jid></success>", kMyJid));
        EXPECT_TRUE(jabber().IsLoggedIn());
        jabber().Clear(false);
    }
}

TEST_F(Requests, PushesReachTheirSignals) {
    jabber().SignalDeepLinkReceived.connect([this](const std::string& link) { events.push_back(link); });
    jabber().SignalFBPostReceived.connect([this](const std::string& post) { events.push_back(post); });
    jabber().SignalAdminMessageReceived.connect([this](const auto& info) { events.push_back(info.message); });
    jabber().SignalMessageReceived.connect([this](const buzz::Jid& from, const std::string& text, auto type, bool) {
        EXPECT_EQ(type, MessageReceivedType::Chat);
        events.push_back(from.node() + ": " + text);
    });
    logIn();
    push(wire::ns::kDeeplink, "<deeplink>link</deeplink>");
    push(wire::ns::kFbPost, "<post>post</post>");
    push(wire::ns::kAdminMessage, "<message>notice</message>");
    receive("<message type='chat' from='ravi@guest.test/phone'><body>Hello</body></message>");
    EXPECT_THAT(takeEvents(), ElementsAre("link", "post", "notice", "ravi: Hello"));
}

TEST_F(Requests, AFriendsPageFillsTheRosterUntilTheSessionEnds) {
    jabber().SignalFriendStatus.connect([this](CFriend* entry) { events.push_back("still " + entry->status()); });
    jabber().SignalFriendsList.connect(
        [this](auto& page, bool end) { events.push_back(fmt::format("{} {}", page.size(), end ? "last" : "more")); });
    jabber().LoginFacebook("fb_100", "token");
    peer.acceptLogin(kMyJid);
    takeEvents();

    const FriendInfo ravi("Ravi", "200", "fb_200@social.test", "", "", "online", false);
    const FriendInfo me("Me", "100", "fb_100@social.test", "", "", "online", false);
    const FriendInfo withoutId("Guest", "", "guest@guest.test", "", "", "online", false);
    // The page signal counts all three entries, but only Ravi joins the roster: id 100 is the user
    // who logged in as fb_100, and the guest has no id. On the second page he is known already, so
    // his status is signalled before the page.
    jabber().OnFriendsList({{ravi, me, withoutId}, false});
    jabber().OnFriendsList({{ravi}, true});
    EXPECT_THAT(takeEvents(), ElementsAre("3 more", "still online", "1 last"));
    EXPECT_THAT(jabber().GetFriendList(), ElementsAre(Pointee(Property(&CFriend::GetFriendName, "Ravi"))));

    jabber().DoLogout(true);
    settle();
    EXPECT_THAT(jabber().GetFriendList(), IsEmpty());
}

TEST_F(Requests, ALeaderBoardTellsMeFromTheOthers) {
    jabber().GetSettings()->user = "asha";
    LeaderBoardInfo board;
    board.leaders.resize(2);
    board.leaders[0].user = "asha@guest.test";
    board.leaders[1].user = "ravi@guest.test";
    // More than 32 bits can hold.
    board.leaders[1].money = "5000000000";
    jabber().OnLeaderBoardReceived(true, board);
    EXPECT_THAT(jabber().GetFriendsLeaderBoard(), SizeIs(2));
    EXPECT_THAT(jabber().GetFriendList(), ElementsAre(Pointee(Property(&CFriend::money, 5'000'000'000))));
}

} // namespace

// What every request and every listener does, whatever its message.
#include "Conversation.h"

#include "base/MainQueue.h"
#include "protocol/table/BidTasks.h"
#include "protocol/table/DealTasks.h"
#include "protocol/table/JoinTasks.h"
#include "protocol/table/MoveTasks.h"
#include "xmpp/XmppEngine.h"

namespace test {
namespace {

using namespace buzz;
using namespace VexloJabber;

// Sends a bid and records the outcome together with the reply's bid. The canned replies carry no
// bid of their own, so the 11 heard on success comes from the request, and a failed request is
// heard as 0.
class Requests : public Conversation {
protected:
    void bid(const std::string& to = kTable) {
        Request(&MakeBidTask::MakeBid, to, 11).Start([this](bool ok, auto reply) { hear("bid")(ok, reply->bid); });
    }
};

class Listeners : public Conversation {
protected:
    Listeners() {
        Listen<PlyerTurnListenerTask>([this](auto turn) { hear("turn")(turn->player); });
    }

    static std::string turn(std::string_view player) {
        return query("zirn:iq:turn", fmt::format("<player>{}</player>", player));
    }
};

/// The real engine, with the login skipped and no connection.
class OpenStream : private XmppEngine::Host, public XmppEngine {
public:
    // Host is the first base, so it is already constructed when the engine receives *this. The
    // engine dispatches into the session's handlers, which lets stanzas read here reach the
    // listeners registered there.
    explicit OpenStream(XmppSession& session) : XmppEngine(*this, session.handlers()) {
        Connect();
        // The stream element stays unclosed on purpose: stanzas passed to HandleInput later are
        // parsed as its children.
        HandleInput("<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams'>");
        SignalBound(session.jid());
    }

private:
    bool offerToLogin(const XmlElement*, bool) override { return false; }
    bool holdForLogin(const XmlElement&) override { return false; }
    void WriteOutput(std::string_view) override {}
    void StartTls(const std::string&) override {}
    void CloseConnection() override {}
    void OnStateChange(State) override {}
};

// Any address at the game host passes, but at the guest host only the bare host and the player's
// own address do. The last two rows are near misses: a different letter case, and a slash with an
// empty resource.
const struct {
    const char* jid;
    bool trusted;
} kSenders[] = {
    {"game.vexlo.test", true},        {"t9@game.vexlo.test/x", true},
    {"guest.vexlo.test", true},       {"me@guest.vexlo.test/tablet", true},
    {"ann@guest.vexlo.test", false},  {"fb_7@social.vexlo.test/phone", false},
    {"me@google.vexlo.test", false},  {"Ann@GUEST.vexlo.test", false},
    {"ann@guest.vexlo.test/", false},
};

// Create and join share a record type and therefore a counter. The redeal between them has another
// record type and must not advance it, so the join's number is count + 1, not count + 2.
TEST(RequestIds, AreTheTypeNameAndACounterSharedByTheRecordType) {
    CreatePrivateTableTask create;
    create.createtable(kService, 2, false, "", "", "", false);
    RedealTask other;
    other.Redeal(kTable);
    JoinVexloGameTask join;
    join.joinGame(kService, 2, "", "", false, false);

    // This is the mangled type name of the Itanium C++ ABI, where 22 is the length of
    // CreatePrivateTableTask. Renaming a task or its namespace changes its ids and breaks this
    // expectation.
    const std::string name = "N11VexloJabber22CreatePrivateTableTaskE";
    const std::string first = create.packet()->attr("id");
    ASSERT_TRUE(first.starts_with(name)) << first;
    // The number is read, not assumed, because other tests in the same process may already have
    // moved the counter.
    const int count = std::stoi(first.substr(name.size()));
    EXPECT_EQ(join.packet()->attr("id"), "N11VexloJabber17JoinVexloGameTaskE" + std::to_string(count + 1));
}

TEST_F(Requests, OnlyTheTypeResultIsASuccess) {
    for (const char* type : {"result", "error", "get", "Result", ""}) {
        bid();
        // Pushed under its own id, the stanza is not an answer to the bid and must be left for
        // others. The reply on the next line is consumed even when its type makes the request
        // fail.
        EXPECT_FALSE(session.receive(iq(type, "")));
        EXPECT_TRUE(session.reply(iq(type, "")));
    }
    EXPECT_EQ(takeHeard(), "[bid|true|11][bid|false|0][bid|false|0][bid|false|0][bid|false|0]");
    EXPECT_EQ(session.taskCount(), 0u);
}

TEST_F(Requests, CallBackOnceAndOnlyFromTheMainQueue) {
    bid();
    XmlElement reply = XmlElement::parse(iq("result", ""));
    reply.setAttr("id", session.takeSent().at(0).attr("id"));

    // Dispatching by hand separates the steps that lead to the callback. The first dispatch uses
    // up the request, so the same reply is refused the second time; running the tasks then ends
    // the request, but the callback still waits in the main queue.
    EXPECT_TRUE(session.handlers().dispatch(reply));
    EXPECT_FALSE(session.handlers().dispatch(reply));
    session.runner().RunTasks();
    EXPECT_EQ(session.taskCount(), 0u);
    EXPECT_EQ(takeHeard(), "");

    base::MainQueue::drain();
    EXPECT_EQ(takeHeard(), "[bid|true|11]");
}

TEST_F(Requests, AClosureOwnsItsArgumentsAndNeedsNoCallback) {
    std::string table = kTable;
    // Then() only packs the call. Nothing is sent before start(), and the stanza still names t1
    // although the string has changed by then.
    const std::function<void()> start = Request(&RedealTask::Redeal, table).Then();
    table = "changed";
    session.expectNothingSent();

    start();
    session.expectSent("<iq type='set' to='t1@game.vexlo.test' id='*'><query xmlns='zirn:iq:redeal'/></iq>");
    EXPECT_TRUE(session.reply(iq("result", "")));
}

TEST_F(Requests, ThirtySilentSecondsAreReportedToTheSession) {
    bid();
    // 29 seconds pass quietly and the thirtieth ends the request. A reply after that finds no one
    // waiting, and the callback is not run.
    wait(29);
    EXPECT_EQ(session.timeouts(), 0);
    wait(1);
    EXPECT_EQ(session.timeouts(), 1);
    EXPECT_FALSE(session.reply(iq("result", "")));
    EXPECT_EQ(takeHeard(), "");
}

TEST_F(Requests, EndSilentlyOnALostSessionARefusedSendOrABadNumber) {
    bid();
    session.disconnect();

    Request(&JoinVexloGameTask::joinGame, kService, 2, "", "", false, false).Start([this](bool, auto) {
        hear("join")();
    });
    // The reply is accepted as the request's answer, but "two" is no number, so no record comes of
    // it and the callback stays silent.
    EXPECT_TRUE(session.reply(iq("result", query("zirn:iq:play", "<num_players>two</num_players>"))));

    session.refuseStanzas();
    bid();
    // Twice the thirty-second limit, so a request that had survived any of the three endings would
    // show up as a timeout.
    wait(60);
    EXPECT_EQ(takeHeard(), "");
    EXPECT_EQ(session.timeouts(), 0);
    EXPECT_EQ(session.taskCount(), 0u);
}

TEST_F(Requests, AnotherPlayerCanOnlyAnswerWhatWasSentToThem) {
    for (const auto& [sender, trusted] : kSenders) {
        bid();
        EXPECT_EQ(session.reply(iq("result", "", sender)), trusted) << sender;
        // A refused sender must leave the request waiting, so the table can still answer it. After
        // a trusted sender the request is gone, and the same reply is refused.
        EXPECT_EQ(session.reply(iq("result", "")), !trusted) << "the table's own reply, after " << sender;
    }
    bid("ann@guest.vexlo.test");
    EXPECT_FALSE(session.reply(iq("result", "", "bob@guest.vexlo.test")));
    EXPECT_TRUE(session.reply(iq("result", "", "ann@guest.vexlo.test")));
}

TEST_F(Listeners, DeliverEveryTypeInOrderAndAcknowledgeOnlySets) {
    // The type doubles as the player's name, so the record shows which stanza was delivered and in
    // what order.
    for (const char* type : {"set", "get", "result", "error"})
        EXPECT_TRUE(session.receive(iq(type, turn(type))));
    // Without a sender, the acknowledgement carries no 'to'.
    session.receive("<iq type='set' id='p2'>" + turn("nobody") + "</iq>");

    EXPECT_EQ(takeHeard(), "[turn|set][turn|get][turn|result][turn|error][turn|nobody]");
    session.expectSent("<iq type='result' to='t1@game.vexlo.test' id='p1'/>");
    session.expectSent("<iq type='result' id='p2'/>");
    session.expectNothingSent();
}

TEST_F(Listeners, LeaveOtherStanzasAloneAndLastUntilTheSessionEnds) {
    EXPECT_FALSE(session.receive(iq("set", query("zirn:iq:bidturn"))));
    EXPECT_FALSE(session.receive(iq("set", "<other xmlns='zirn:iq:turn'/>")));
    EXPECT_FALSE(session.receive("<message>" + turn("a") + "</message>"));
    // Unlike a request, a listener has no time limit.
    wait(3600);
    EXPECT_TRUE(session.receive(iq("set", turn("a"))));
    session.disconnect();
    EXPECT_FALSE(session.receive(iq("set", turn("a"))));
}

TEST_F(Listeners, TakeTheFirstFieldOfTheirOwnNamespace) {
    // The first player belongs to another namespace and the second is nested too deep, so "first"
    // is the earliest direct child that qualifies, and the later duplicate is ignored.
    pushAcknowledged(
        "zirn:iq:turn",
        "<player "
        "xmlns='zirn:iq:hand'>other</player><x><player>deep</player></x><player>first</player><player>second</player>");
    EXPECT_EQ(takeHeard(), "[turn|first]");
}

TEST_F(Listeners, ABadNumberGivesNoRecordButIsAcknowledgedAndTheNextPushArrives) {
    for (const char* number : {"", "soon", "nan", "inf", "1e999"})
        pushAcknowledged("zirn:iq:turn", fmt::format("<timeout>{}</timeout>", number));
    // Leading space, a plus sign and trailing text are tolerated, while an empty text, a word, a
    // non-finite value or an overflow spoils the whole record.
    pushAcknowledged("zirn:iq:turn", "<player>a</player><timeout> +15.5ms</timeout>");
    EXPECT_EQ(takeHeard(), "[turn|a]");
}

TEST_F(Listeners, ABadNumberHarmsNeitherTheStreamNorTheRestOfItsRead) {
    OpenStream stream(session);
    // All three stanzas arrive in one read, so the bad one in the middle could take the last one
    // down with it. All three are acknowledged, but only two are heard.
    stream.HandleInput(iq("set", turn("a")) + iq("set", query("zirn:iq:turn", "<timeout/>")) + iq("set", turn("b")));

    EXPECT_EQ(session.takeSent().size(), 3u);
    EXPECT_EQ(takeHeard(), "[turn|a][turn|b]");
    EXPECT_EQ(stream.state(), XmppEngine::State::Open);
}

TEST_F(Listeners, RefuseAnotherPlayer) {
    for (const auto& [sender, trusted] : kSenders) {
        EXPECT_EQ(session.receive(iq("set", turn("a"), sender)), trusted) << sender;
        EXPECT_EQ(takeHeard().empty(), !trusted) << sender;
        EXPECT_EQ(session.takeSent().empty(), !trusted) << sender;
    }
}

} // namespace
} // namespace test

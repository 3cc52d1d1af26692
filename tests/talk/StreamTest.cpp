/*
 * Checks what happens on a stream once the login is over: how incoming stanzas reach tasks, what
 * the client answers by itself, how a stream ends, and what presence and registration tasks write.
 * Most tests use OpenConnectionTest, whose connection is already Open, and prepare a task in the
 * callback of startTask before the peer sends anything. Results are gathered in local variables
 * that the tasks or signal handlers reach by pointer or reference, then compared with what the
 * peer received.
 */
#include "ConnectionFixture.h"
#include "base/Clock.h"
#include "talk/login/DiscoInfoTask.h"
#include "talk/presence/PresenceOutTask.h"

namespace {

using namespace buzz;
using testing::ElementsAre;
using testing::IsEmpty;
using enum EngineState;

/// Reads a number from every IQ, which may throw, and acknowledges each.
struct NumberListener : XmppTask {
    explicit NumberListener(XmppSession* session) : XmppTask(session, HandlerLevel::Type) {}

    // Queues the stanza before reading it, and this order is what the test relies on: std::stoi
    // throws on a text such as "none", yet by then the stanza is waiting for its acknowledgement.
    // Returning true claims the stanza for this task.
    bool HandleStanza(const XmlElement* stanza) override {
        QueueStanza(stanza);
        numbers->push_back(std::stoi(stanza->text()));
        return true;
    }
    // Empties the whole queue, since several stanzas may have arrived before the task runs, then
    // stays blocked instead of finishing, so that it can go on listening.
    State ProcessStart() override {
        while (const auto push = NextStanza())
            SendStanza(MakeIq(STR_RESULT, {}, push->attr(QN_ID)));
        return kBlocked;
    }

    // Has to be set in the callback of startTask, as HandleStanza uses it without a check.
    std::vector<int>* numbers = nullptr;
};

TEST_F(OpenConnectionTest, AReaderThatThrowsCostsNeitherTheOtherStanzasNorTheAcknowledgements) {
    std::vector<int> numbers;
    startTask<NumberListener>([&](auto& task) { task.numbers = &numbers; });
    // All three arrive in one piece, so the exception from "b" strikes while "c" is still to be
    // handled. Expected are the numbers 1 and 3, but replies to a, b and c.
    peer.send("<iq id='a'>1</iq><iq id='b'>none</iq><iq id='c'>3</iq>");

    EXPECT_THAT(numbers, ElementsAre(1, 3));
    EXPECT_THAT(takeXml(peer), ElementsAre(R"(<iq type="result" id="a"/>)", R"(<iq type="result" id="b"/>)",
                                           R"(<iq type="result" id="c"/>)"));
}

TEST_F(OpenConnectionTest, OfUnclaimedStanzasOnlyRequestsAreAnswered) {
    // No task is running to claim these. The result, the error and the message stay unanswered;
    // the get is refused, with its sender as the addressee and its id kept.
    peer.send("<iq type='result' id='1'/><iq type='error' id='2'/><message/><iq type='get' id='3' from='game.test'/>");
    EXPECT_THAT(takeXml(peer),
                ElementsAre(R"(<iq type="error" to="game.test" id="3"><error type="cancel">)"
                            R"(<feature-not-implemented xmlns="urn:ietf:params:xml:ns:xmpp-stanzas"/></error></iq>)"));
}

TEST_F(OpenConnectionTest, AStreamErrorIsKeptAndEndsEveryTask) {
    std::vector<int> numbers;
    startTask<NumberListener>([&](auto& task) { task.numbers = &numbers; });
    // The error, a further IQ and the closing tag come together. The IQ must no longer reach the
    // listener, and the closing tag must not replace the error already recorded.
    peer.send("<stream:error><text xmlns='urn:ietf:params:xml:ns:xmpp-streams'>Replaced</text></stream:error>"
              "<iq>1</iq></stream:stream>");

    EXPECT_EQ(connection.client().GetError(), EngineError::Stream);
    EXPECT_EQ(connection.client().GetStreamError()->childText(QN_STREAM_ERROR_TEXT), "Replaced");
    EXPECT_THAT(numbers, IsEmpty());
    EXPECT_EQ(connection.pump.taskCount(), 0u);
}

TEST_F(OpenConnectionTest, DisconnectingClosesTheStreamOnceAndWithoutError) {
    // Counts from the moment the handler is connected, when the stream is already Open, so closing
    // should account for exactly one report.
    int reports = 0;
    connection.run([&] {
        connection.client().SignalStateChange.connect([&](EngineState) { ++reports; });
        connection.pump.DoDisconnect();
        // The repeated call must add neither a second closing tag nor another state change.
        connection.pump.DoDisconnect();
        // Runs in the same callback as the disconnect, so sending is refused at once, without
        // waiting for the peer.
        EXPECT_EQ(connection.pump.SendStanza(XmlElement(QN_IQ)), XmppReturnStatus::BadState);
    });
    EXPECT_THAT(peer.takeWrites(), ElementsAre("</stream:stream>"));
    EXPECT_FALSE(peer.isConnected());
    EXPECT_EQ(reports, 1);
    EXPECT_THAT(connection.states, ElementsAre(Start, Opening, Open, Closed));
    EXPECT_EQ(connection.client().GetError(), EngineError::None);
}

TEST_F(OpenConnectionTest, APeerThatHangsUpIsLeftToTheTimeouts) {
    peer.hangUp();
    // Gives the client something to write after the peer has gone. Neither this nor the hang-up
    // moves the state away from Open; the single close event is the only trace.
    connection.send("<presence/>");
    peer.settle();
    EXPECT_EQ(connection.closeEvents, 1);
    EXPECT_EQ(connection.states.back(), Open);
}

TEST(Presence, TranslatesAStatus) {
    // 1,700,000,000 seconds after the epoch is 2023-11-14 22:13:20 UTC, the stamp expected below.
    // The clock isn't handed to TranslateStatus; it takes effect by existing, so it must outlive
    // the translations.
    const base::ManualClock clock(std::chrono::seconds(1'700'000'000));
    const std::string stamp = R"(<x stamp="20231114T22:13:20" xmlns="jabber:x:delay"/></presence>)";
    Status status;
    status.text = "Available";
    status.knowsCapabilities = status.cameraCapability = true;
    // Captures the status by reference, so each call translates the fields as they stand at that
    // moment.
    const auto translated = [&] { return PresenceOutTask::TranslateStatus(status).Str(); };
    // A status that isn't available shrinks to the type alone: the text and the capabilities set
    // above are left out.
    EXPECT_EQ(translated(), R"(<presence type="unavailable"/>)");

    status.available = true;
    status.show = Status::Show::Online;
    // Online is expressed by leaving out the show element. The capabilities are set, but without a
    // version and isOutsideClient no c element appears yet.
    EXPECT_EQ(translated(), "<presence><status>Available</status><priority>0</priority>" + stamp);

    status.show = Status::Show::None;
    status.nick = "Asha";
    status.isOutsideClient = true;
    status.version = "1.0";
    // Show::None comes out as "away". The nick carries an empty namespace, and the space at the
    // start of ext is part of the expected output.
    EXPECT_EQ(translated(), R"(<presence><show>away</show><status>Available</status><nick xmlns="">Asha</nick>)"
                            R"(<priority>0</priority><c node="https://chat.example/client/caps" ver="1.0" )"
                            R"(ext=" camera-v1" xmlns="http://jabber.org/protocol/caps"/>)" +
                                stamp);
}

TEST_F(OpenConnectionTest, APresenceTaskSendsWhatWasPreparedBeforeItsStart) {
    const Jid room("room@muc.test/asha");
    const auto task = std::make_shared<PresenceOutTask>(&connection.client());
    // Prepared while the task isn't running yet; the stanza goes out after the start. From then on
    // the task takes no more, which is why the leave request below gets BadState.
    task->SendRejoinRoom(room, 20);
    connection.run([&] {
        talk_base::Task::Start(task);
        EXPECT_EQ(task->SendLeaveRoom(room), XmppReturnStatus::BadState);
    });
    // A task started with nothing prepared must write nothing, so just two stanzas are expected
    // below.
    startTask<PresenceOutTask>([](auto&) {});
    startTask<PresenceOutTask>([&](auto& other) { other.SendSubscribed(room, false); });

    EXPECT_THAT(takeXml(peer), ElementsAre(R"(<presence to="room@muc.test/asha">)"
                                           R"(<x xmlns="http://jabber.org/protocol/muc"><history seconds="20"/></x>)"
                                           R"(</presence>)",
                                           R"(<presence to="room@muc.test" type="unsubscribed"/>)"));
    EXPECT_EQ(task->Send({}), XmppReturnStatus::BadState);
}

TEST_F(OpenConnectionTest, RegistrationRepliesReachTheSignalOfTheirKind) {
    const Jid me("asha@guest.test");
    // Starts one registration request, answers it with a reply of the given type, and returns
    // which signal was heard and with what.
    const auto exchange = [&](bool removal, std::string_view type, std::string_view expectedQuery) {
        // Every handler appends, so a signal of the wrong kind or a second one would show up in
        // the compared text.
        std::string heard;
        startTask<DiscoInfoTask>([&](auto& task) {
            task.SignalSuccess.connect([&](const Jid& from) { heard += "success " + from.Str(); });
            task.SignalRemoved.connect([&] { heard += "removed"; });
            task.SignalError.connect([&](const Jid&, const std::string& why) { heard += "error " + why; });
            task.SignalRemovalError.connect([&](const Jid&, const std::string& why) { heard += "kept " + why; });
            removal ? task.SendRequestUnregister(DiscoQueryType::Removal, me) : task.ChangePassword(me, "new");
        });
        const XmlElement request = peer.takeStanzas().at(0);
        // Naming the register namespace as the surrounding one keeps xmlns out of the text, so the
        // expected queries carry none.
        EXPECT_EQ(request.children().front().Str(NS_IQ_REGISTER), expectedQuery);
        // The reply needs the id of the request to find its task. The conflict element is sent
        // with results too, so the type alone has to decide between success and failure.
        peer.send(fmt::format("<iq type='{}' id='{}' from='any.test'><error><conflict/></error></iq>", type,
                              request.attr(QN_ID)));
        return heard;
    };
    const char* change = "<query><username>asha</username><password>new</password></query>";
    const char* remove = "<query><remove/></query>";
    EXPECT_EQ(exchange(false, "result", change), "success any.test");
    EXPECT_EQ(exchange(false, "error", change), "error conflict");
    EXPECT_EQ(exchange(true, "result", remove), "removed");
    EXPECT_EQ(exchange(true, "error", remove), "kept conflict");
}

} // namespace

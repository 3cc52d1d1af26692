// A session with no socket and no thread, for tests that read as a conversation: expect this, answer that.
#pragma once

#include "protocol/LiveSession.h"

#include <deque>
#include <string>

namespace test {

/// The live session while it exists. Each call first lets the tasks run, and ends by draining the main queue.
class FakeSession : private talk_base::TaskRunner, public buzz::XmppSession {
public:
    explicit FakeSession(std::string_view myJid = "me@guest.vexlo.test/phone");
    ~FakeSession() override;

    /// Checks the oldest stanza not yet looked at, attributes and children in order. An id of "*" matches any.
    void expectSent(std::string_view xml);
    void expectNothingSent();
    /// The stanzas not yet looked at.
    std::deque<buzz::XmlElement> takeSent();

    /// Returns whether a task took the stanza. With VEXLO_FUZZ_SEEDS set, it is also saved in that folder.
    bool receive(const buzz::XmlElement& stanza);
    bool receive(std::string_view xml) { return receive(buzz::XmlElement::parse(xml)); }
    /// Receives the stanza with the id of the latest request.
    bool reply(std::string_view xml);

    /// Also notices time-outs, after the test has moved the clock.
    void run();
    void disconnect();
    void refuseStanzas() { _refuses = true; }

    /// How many requests were reported as unanswered.
    int timeouts() const { return _timeouts; }
    using TaskRunner::taskCount;

    const buzz::Jid& jid() const override { return _jid; }
    buzz::XmppReturnStatus SendStanza(const buzz::XmlElement& stanza) override;

private:
    void WakeTasks() override {}

    buzz::Jid _jid;
    std::deque<buzz::XmlElement> _sent;
    std::string _latestRequestId;
    bool _refuses = false;
    int _timeouts = 0;
    buzz::LiveSession _live;
};

} // namespace test

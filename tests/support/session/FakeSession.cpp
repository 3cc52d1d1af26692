/*
 * Stands in for an XMPP connection: stanzas that tasks send wait in a queue until the test looks
 * at them, and stanzas from the test go straight to the registered handlers. Pending tasks run
 * before the queue is read or a stanza is dispatched, so a test sees the result of what it has
 * just started. The id of the last get or set sent is kept, so that an answer can be matched to
 * it.
 */
#include "session/FakeSession.h"

#include "base/MainQueue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace test {
namespace {

void saveAsFuzzSeed(const buzz::XmlElement& stanza) {
    if (const char* folder = std::getenv("VEXLO_FUZZ_SEEDS")) {
        const std::string xml = stanza.Str();
        std::ofstream(std::filesystem::path(folder) / std::to_string(std::hash<std::string>()(xml))) << xml;
    }
}

} // namespace

FakeSession::FakeSession(std::string_view myJid)
    : XmppSession(static_cast<TaskRunner&>(*this)), _jid(myJid),
      _live(*this, [this](buzz::XmppTask*) { ++_timeouts; }) {}

FakeSession::~FakeSession() {
    // Base classes are destroyed after the members, so the tasks go here, while the session is
    // still whole.
    deleteTasks();
}

void FakeSession::expectSent(std::string_view xml) {
    run();
    ASSERT_FALSE(_sent.empty()) << "Nothing was sent in place of " << xml;
    buzz::XmlElement expected = buzz::XmlElement::parse(xml);
    // Only the id is taken from the sent stanza; everything else must still match.
    if (expected.attr("id") == "*")
        expected.setAttr("id", _sent.front().attr("id"));
    EXPECT_EQ(_sent.front(), expected);
    _sent.pop_front();
}

void FakeSession::expectNothingSent() {
    for (const buzz::XmlElement& stanza : takeSent())
        ADD_FAILURE() << "Also sent: " << stanza;
}

std::deque<buzz::XmlElement> FakeSession::takeSent() {
    run();
    return std::exchange(_sent, {});
}

bool FakeSession::receive(const buzz::XmlElement& stanza) {
    saveAsFuzzSeed(stanza);
    run();
    const bool taken = handlers().dispatch(stanza);
    run();
    return taken;
}

bool FakeSession::reply(std::string_view xml) {
    // The id is read before receive() runs any task, so a request still waiting to go out must be
    // sent first.
    run();
    return receive(buzz::XmlElement::parse(xml).setAttr("id", _latestRequestId));
}

void FakeSession::run() {
    RunTasks();
    base::MainQueue::drain();
}

void FakeSession::disconnect() {
    run();
    SignalDisconnected();
    run();
}

buzz::XmppReturnStatus FakeSession::SendStanza(const buzz::XmlElement& stanza) {
    // A refused stanza is not recorded and leaves the latest request id alone.
    if (_refuses)
        return buzz::XmppReturnStatus::BadState;
    const std::string& type = stanza.attr("type");
    if (type == "get" || type == "set")
        _latestRequestId = stanza.attr("id");
    _sent.push_back(stanza);
    return buzz::XmppReturnStatus::Ok;
}

} // namespace test

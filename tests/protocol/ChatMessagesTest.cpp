// Sending chat messages, and sorting the received ones.
#include "Conversation.h"

#include "protocol/platform/MessageTasks.h"

namespace test {
namespace {

using namespace buzz;

using ChatMessages = Conversation;

// Runs message tasks through the fake session, comparing outgoing stanzas with written-out XML and
// incoming ones with the signal they raise. The slots append to the fixture's heard record, and
// taking it also empties it, so one case can't leak into the next. A single push task stays
// started for the whole table of received messages.
TEST_F(ChatMessages, Sending) {
    start(&MessageOutTask::Send, Jid("a@b/c"), "1 < 2");
    start(&MessageOutTask::SendGroup, Jid("a@b"), "all");
    session.expectSent("<message to='a@b/c' type='chat'><body>1 &lt; 2</body></message>");
    session.expectSent("<message to='a@b' type='groupchat'><body>all</body><x xmlns='jisp:x:jep-0038'/></message>");
    // A message gets no reply to wait for, so both tasks must have ended by themselves once their
    // stanza was out.
    EXPECT_EQ(session.taskCount(), 0u);
}

TEST_F(ChatMessages, EachKindRaisesItsOwnSignal) {
    const auto task = start<MessagePushTask>();
    // The sender serves as the slot's name, so a record reads sender, text, kind number, delayed
    // flag.
    task->SignalMessage.connect([this](const Jid& from, const std::string& text, MessageReceivedType kind,
                                       bool delayed) { hear(from.Str())(text, static_cast<int>(kind), delayed); });
    task->SignalNormalMessage.connect(hear("normal"));
    task->SignalDelayedMessage.connect([this](const Jid&, const std::string& text, auto, bool,
                                              const std::string& stamp) { hear("delayed")(text, stamp); });

    // A delay element leads to the delayed signal only with an empty type and a stamp: the same
    // stamp on a chat gives kind 1 with true. An error with a code is kind 9, one without is 10,
    // and its body, if there is one, follows the reason.
    const struct {
        const char* type;
        const char* children;
        const char* heard;
    } cases[] = {
        {"chat", "<body> hi </body>", "[a@b/c| hi |1|false]"},
        {"chat", "<body>hi</body><bot/>", "[a@b/c|hi|5|false]"},
        {"chat", "<body>hi</body><x xmlns='jabber:x:delay' stamp='s'/>", "[a@b/c|hi|1|true]"},
        {"chat", "<subject>s</subject>", ""},
        {"groupchat", "<body>hi</body>", "[a@b/c|hi|6|false]"},
        {"groupchat", "<subject>s</subject>", "[a@b/c|s|7|false]"},
        {"groupchat", "<body>hi</body><subject>s</subject>", "[a@b/c|hi|8|false]"},
        {"normal", "<body>hi</body><subject>s</subject>", "[normal|a@b/c|hi|s]"},
        {"normal", "", ""},
        {"", "<body>hi</body><bot/><x xmlns='jabber:x:delay'/>", "[a@b/c|hi|1|true]"},
        {"", "<body>hi</body><x xmlns='jabber:x:delay' stamp='s'/>", "[delayed|hi|s]"},
        {"error", "<body>hi</body>", "[a@b/c|hi|1|false]"},
        {"error", "<error/><bot/>", "[a@b/c|error:error|10|false]"},
        {"error", "<error code='404'>gone</error>", "[a@b/c|error:404:gone|9|false]"},
        {"error",
         "<body>hi</body><error code='503'><text xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'>busy</text></error>",
         "[a@b/c|error:503:busy:hi|9|false]"},
    };
    for (const auto& [type, children, heard] : cases) {
        // The task claims even a stanza that raises no signal, such as a chat with only a subject.
        EXPECT_TRUE(session.receive(fmt::format("<message from='a@b/c' type='{}'>{}</message>", type, children)));
        EXPECT_EQ(takeHeard(), heard) << type << children;
    }
    EXPECT_FALSE(session.receive("<presence/>"));
    session.expectNothingSent();
}

} // namespace
} // namespace test

/*
 * Builds outgoing chat messages and sorts incoming ones into signals. HandleStanza only claims and
 * queues a message; ProcessStart later takes one from the queue in each run and hands it to
 * Classify. There the type is looked at first, then which of body, subject and delay are present.
 */
#include "protocol/platform/MessageTasks.h"

namespace buzz {
namespace {

XmlElement makeMessage(const Jid& to, std::string_view type, const std::string& text) {
    XmlElement message(QN_MESSAGE);
    message.setAttr(QN_TO, to.Str()).setAttr(QN_TYPE, type).add(QN_BODY, text);
    return message;
}

// With code 404 and a stanza text "gone" this gives "404:gone:", and Classify makes
// "error:404:gone:hi" of it when the body is "hi". Without a stanza text the error's own text
// follows the code, and no colon closes it.
std::string describeError(const XmlElement& error) {
    if (!error.hasAttr(QN_CODE))
        return std::string(STR_ERROR);
    const XmlElement* reason = error.child(QN_STANZA_TEXT);
    return error.attr(QN_CODE) + ":" + (reason ? reason->text() + ":" : error.text());
}

} // namespace

XmppReturnStatus MessageOutTask::Send(const Jid& to, const std::string& text) {
    return BuildOnce([&] { Keep(makeMessage(to, STR_CHAT, text)); });
}

XmppReturnStatus MessageOutTask::SendGroup(const Jid& to, const std::string& text) {
    return BuildOnce([&] { Keep(makeMessage(to, STR_GROUPCHAT, text)).add(QN_JISP); });
}

bool MessagePushTask::HandleStanza(const XmlElement* stanza) {
    if (!stanza || !stanza->is(QN_MESSAGE))
        return false;
    QueueStanza(stanza);
    return true;
}

MessagePushTask::State MessagePushTask::ProcessStart() {
    // A copy of its own, or nothing once the queue is empty; then the task blocks. After a message
    // it returns kStart, to come back for the next.
    const std::optional<XmlElement> message = NextStanza();
    if (!message)
        return kBlocked;
    Wake(); // Should a receiver throw, the messages behind this one still get their turn.
    Classify(*message);
    return kStart;
}

void MessagePushTask::Classify(const XmlElement& message) {
    using enum MessageReceivedType;
    const Jid from(message.attr(QN_FROM));
    const std::string& type = message.attr(QN_TYPE);
    // Null also for a message of type error that has no error element. Such a message falls
    // through to the last branch and, if it has a body, is reported as Chat.
    const XmlElement* error = type == STR_ERROR ? message.child(QN_ERROR) : nullptr;
    const XmlElement* body = message.child(QN_BODY);
    const XmlElement* subject = message.child(QN_SUBJECT);
    const XmlElement* delay = message.child(QN_DELAY_X);
    const bool fromBot = message.hasChild(QN_BOT);
    const bool delayed = delay != nullptr;

    if (error) {
        SignalMessage(from, "error:" + describeError(*error) + message.childText(QN_BODY), fromBot ? BotError : Error,
                      delayed);
    } else if (type == "normal") {
        if (body || subject)
            SignalNormalMessage(from, message.childText(QN_BODY), message.childText(QN_SUBJECT));
    } else if (type == STR_GROUPCHAT) {
        // The body wins: with both present the subject's text isn't passed on, and only the kind
        // tells that there was one. A subject alone is sent as the text.
        if (body)
            SignalMessage(from, body->text(), subject ? GroupChatBodyAndSubject : GroupChatBody, delayed);
        else if (subject)
            SignalMessage(from, subject->text(), GroupChatSubject, delayed);
    } else if (body) {
        // The bot mark changes the kind only here and for errors. Below, a delay without a stamp
        // falls back to SignalMessage, with its delayed flag still true.
        if (type == STR_CHAT)
            SignalMessage(from, body->text(), fromBot ? BotChat : Chat, delayed);
        else if (delayed && delay->hasAttr(QN_STAMP))
            SignalDelayedMessage(from, body->text(), Chat, delayed, delay->attr(QN_STAMP));
        else
            SignalMessage(from, body->text(), Chat, delayed);
    }
}

} // namespace buzz

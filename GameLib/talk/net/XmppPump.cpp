/*
 * Drives one XmppClient as a task. DoLogin connects and starts it, WakeTasks posts a message to
 * the current thread, and OnMessage answers that message by running the tasks. States from the
 * client and from the pump itself both pass through OnStateChange, which drops repeats before it
 * tells the notify object.
 */
#include "talk/net/XmppPump.h"

#include "log/Log.h"
#include "xmpp/ExceptionGuard.h"
#include "xmpp/Thread.h"

#include <utility>

namespace {

using State = buzz::XmppEngine::State;

void logException(const char* tag, const std::string& line) {
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_ERROR, tag, line);
}

} // namespace

XmppPump::XmppPump(XmppPumpNotify* notify) : _client(std::make_shared<buzz::XmppClient>(*this)), _notify(notify) {
    // The message threads' own library can't see the game's log.
    talk_base::setExceptionLog(&logException);
}

XmppPump::~XmppPump() {
    deleteTasks(); // While their client is still there.
}

void XmppPump::DoLogin(const buzz::XmppClientSettings& settings, std::unique_ptr<buzz::AsyncSocket> socket,
                       std::unique_ptr<buzz::PreXmppAuth> preAuth) {
    OnStateChange(State::Start);
    if (_client->isDone() ||
        _client->Connect(settings, {}, std::move(socket), std::move(preAuth)) != buzz::XmppReturnStatus::Ok)
        return;
    _client->SignalStateChange.connect(this, &XmppPump::OnStateChange);
    talk_base::Task::Start(_client);
}

void XmppPump::DoDisconnect() {
    if (!_client->isDone())
        _client->Disconnect();
    // Reported even when the client was already done; if the client has raised Closed itself,
    // OnStateChange drops this one.
    OnStateChange(State::Closed);
}

buzz::XmppReturnStatus XmppPump::SendStanza(const buzz::XmlElement& stanza) {
    return _client->isDone() ? buzz::XmppReturnStatus::BadState : _client->SendStanza(stanza);
}

void XmppPump::OnMessage(talk_base::Message*) {
    RunTasks();
}

void XmppPump::WakeTasks() {
    if (talk_base::Thread* thread = talk_base::Thread::Current())
        thread->Post(this);
}

void XmppPump::OnStateChange(State state) {
    // The new state is stored before the call, so a callback that leads back here is compared with
    // it.
    if (std::exchange(_state, state) != state && _notify)
        _notify->OnStateChange(state);
}

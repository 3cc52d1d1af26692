// Why a login attempt failed, told once on the terminal: the game itself only goes on saying "Logging in".
#include "talk/session/Internals.h"

#include <fmt/format.h>

using namespace session;

void CJabber::onSocketClosed(const std::string& cause) {
    // A session that was open ends through the keep-alive, and an attempt whose end was handled has been told.
    if (!_connection->closed && IsLoggingIn())
        reportFailure(cause);
}

std::string CJabber::failureOfAttempt() const {
    const buzz::XmppClient* client = getXmppClient();
    std::string cause = client ? client->connectionFailure() : std::string();
    return cause.empty() ? _connection->timedOut : cause;
}

void CJabber::reportFailure(const std::string& cause) {
    if (cause.empty())
        return;
    const talk_base::SocketAddress& server = _connection->settings.server;
    std::string line = fmt::format("Can't log in to {}:{}: {}", server.hostText(), server.port(), cause);
    {
        // Retries come every few seconds, and a minute of the same line would hide everything else.
        const std::lock_guard lock(_mutex);
        if (line == _lastFailure)
            return;
        _lastFailure = line;
    }
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_ERROR, kLogTag, line);
}

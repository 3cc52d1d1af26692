/*
 * Publishes the newest session to the whole program through one pointer guarded by a mutex.
 */
#include "protocol/LiveSession.h"

#include <mutex>

namespace buzz {
namespace {

std::mutex liveMutex;
const LiveSession* live = nullptr;

} // namespace

LiveSession::LiveSession(XmppSession& client, TimeoutHandler onTimeout)
    : _client(client), _onTimeout(std::move(onTimeout)) {
    const std::lock_guard lock(liveMutex);
    live = this;
}

LiveSession::~LiveSession() {
    const std::lock_guard lock(liveMutex);
    // An older session may end after its successor has begun, and must not clear the successor's
    // entry.
    if (live == this)
        live = nullptr;
}

XmppSession* LiveSession::client() {
    const std::lock_guard lock(liveMutex);
    return live ? &live->_client : nullptr;
}

LiveSession::TimeoutHandler LiveSession::timeoutHandler() {
    const std::lock_guard lock(liveMutex);
    // The handler is copied under the lock, so the caller's copy outlasts the session object.
    return live ? live->_onTimeout : nullptr;
}

} // namespace buzz

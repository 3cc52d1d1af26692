// The order in which the mirror applies events and sends requests.
#include "mirror/VexloGameData.h"

#include "log/Log.h"

using Event = IncomingNetworkEventForGame;
using Request = OutgoingNetworkEventForGame;

namespace {

// Both the tag and the level go to every writeLog call below.
constexpr const char* kLogTag = "VexloGameData";
constexpr unsigned kLogLevel = ulmek::Log::LOG_DEBUG;
constexpr int kNewJoinRequestCode = 51;

// These three hold up the queue: applyOutgoingNetworkEvent() notes them in pendingRequest, and
// nothing further goes out until that is cleared. Other requests leave it at None.
bool isAwaited(Request request) {
    return request == Request::SendMove || request == Request::MakeBid || request == Request::GetGameState;
}

// No event here answers GetGameState. While it is pending, incoming events stay queued, and
// setTableInfo() ends the wait by clearing both queues and pendingRequest.
Request requestAnsweredBy(Event event) {
    switch (event) {
    case Event::SendMoveSuccess:
    case Event::SendMoveError:
        return Request::SendMove;
    case Event::MakeBidSuccess:
    case Event::MakeBidError:
        return Request::MakeBid;
    case Event::MakeActiveAnswer:
    case Event::MakeActiveError:
        return Request::MakeActive;
    default:
        return Request::None;
    }
}

} // namespace

void VexloGameData::addOnIncomingNetworkEvent(IncomingNetworkEvent event) {
    incomingEvents.push_back(std::move(event));
    applyIncomingNetworkEvent();
}

// Only the front event is checked against the pending request. An answer put here is therefore
// seen at once, even when other events are already waiting.
void VexloGameData::insertOnIncomingNetworkEvent(IncomingNetworkEvent event) {
    incomingEvents.push_front(std::move(event));
    applyIncomingNetworkEvent();
}

// The check for None matters: requestAnsweredBy() gives None for unrelated events, which would
// otherwise match an idle queue.
bool VexloGameData::responseReceived() const {
    return pendingRequest != Request::None && !incomingEvents.empty() &&
           requestAnsweredBy(incomingEvents.front().code) == pendingRequest;
}

bool VexloGameData::applyIncomingNetworkEvent() {
    // An event that the host queues from within another waits for the loop below.
    if (_applyingEvents || incomingEvents.empty())
        return false;
    ulmek::Log& log = *ulmek::Log::getInstance();
    log.writeLog(kLogLevel, kLogTag, "outgoing event : %d", static_cast<int>(pendingRequest));
    log.writeLog(kLogLevel, kLogTag, "incoming event NEW_JOIN_REQUEST_RECIEVED : %d", kNewJoinRequestCode);
    log.writeLog(kLogLevel, kLogTag, "incoming event : %d", static_cast<int>(incomingEvents.front().code));

    bool applied = false;
    _applyingEvents = true;
    // With SendMove pending and SendMoveError, X queued, the error passes as the answer and clears
    // the wait, so X follows. With X in front, neither is applied.
    while (!incomingEvents.empty() && (pendingRequest == Request::None || responseReceived())) {
        // Taken off the queue before it is applied, because handling it may add events or clear
        // the queue.
        const IncomingNetworkEvent event = std::move(incomingEvents.front());
        incomingEvents.pop_front();
        log.writeLog(kLogLevel, kLogTag, "incoming event : %d processed", static_cast<int>(event.code));
        // Cleared before applyEvent(), so a request queued while the event is handled can go out
        // immediately. If that one is awaited, the loop stops unless its answer is in front.
        pendingRequest = Request::None;
        applyEvent(event);
        applied = true;
    }
    _applyingEvents = false;

    applyOutgoingNetworkEvent();
    return applied;
}

// Sends at most one request per call, and returns true only if one left the queue.
bool VexloGameData::applyOutgoingNetworkEvent() {
    if (outgoingEvents.empty())
        return false;
    ulmek::Log& log = *ulmek::Log::getInstance();
    log.writeLog(kLogLevel, kLogTag, "outgoing event : %d", static_cast<int>(outgoingEvents.front().code));
    if (pendingRequest != Request::None)
        return false;

    // Off the queue first: a closure that queues another request would otherwise be run again.
    const OutgoingNetworkEvent request = std::move(outgoingEvents.front());
    outgoingEvents.pop_front();
    log.writeLog(kLogLevel, kLogTag, "outgoing event : %d, processed", static_cast<int>(request.code));
    // Set before the closure runs, so a request queued from inside it finds the wait in place and
    // stays queued.
    if (isAwaited(request.code))
        pendingRequest = request.code;
    if (request.callback)
        request.callback();
    return true;
}

// Sends whatever is in front, which is this request only if no earlier one is still waiting.
void VexloGameData::queueRequest(Request code, Send send) {
    outgoingEvents.push_back({code, std::move(send)});
    applyOutgoingNetworkEvent();
}

void VexloGameData::SendMove(Send send) {
    queueRequest(Request::SendMove, std::move(send));
}

void VexloGameData::MakeBid(Send send) {
    queueRequest(Request::MakeBid, std::move(send));
}

void VexloGameData::GetGameState(Send send) {
    queueRequest(Request::GetGameState, std::move(send));
}

void VexloGameData::startNewVexloGame(Send send) {
    queueRequest(Request::StartNewGame, std::move(send));
}

void VexloGameData::PlayGameAgain(Send send) {
    queueRequest(Request::PlayGameAgain, std::move(send));
}

void VexloGameData::sendGameQuit(Send send) {
    queueRequest(Request::GameQuit, std::move(send));
}

void VexloGameData::sendRedeal(Send send) {
    queueRequest(Request::Redeal, std::move(send));
}

void VexloGameData::sendLeave(Send send) {
    queueRequest(Request::Leave, std::move(send));
}

void VexloGameData::MakeActive(Send send) {
    queueRequest(Request::MakeActive, std::move(send));
}

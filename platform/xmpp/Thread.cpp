/*
 * Runs a loop that alternates between the messages of a queue and the events of a socket server,
 * on a system thread made by Start or on the caller's own inside ProcessMessages. A thread-local
 * pointer tells Send whether it already runs on the target. Calls of enterLoop and leaveLoop are
 * paired and nest: Start's pair encloses that of ProcessMessages.
 */
#include "xmpp/Thread.h"

#include "xmpp/ExceptionGuard.h"
#include "xmpp/MessageQueue.h"
#include "xmpp/PhysicalSocketServer.h"

#include <utility>

namespace talk_base {
namespace {

thread_local Thread* current = nullptr;

// Puts the outer value back at the end, so loops and direct sends can nest on one system thread.
class CurrentThread {
public:
    explicit CurrentThread(Thread* thread) : _outer(std::exchange(current, thread)) {}
    ~CurrentThread() { current = _outer; }
    CurrentThread(const CurrentThread&) = delete;
    CurrentThread& operator=(const CurrentThread&) = delete;

private:
    Thread* _outer;
};

void handle(MessageQueue::Item item) {
    runGuarded([&] { item.message.handler->OnMessage(&item.message); });
    // Released before the promise is fulfilled, so this thread is done with the item's data when a
    // waiting Send returns.
    item.message.data.reset();
    if (item.handled)
        item.handled->set_value();
}

void leaveLoop(MessageQueue& queue) {
    for (MessageQueue::Item& item : queue.leaveLoop())
        handle(std::move(item));
}

/// Handles no more messages than were there at the start, so that one that posts itself can't starve the sockets.
bool handleDueMessages(MessageQueue& queue) {
    bool any = false;
    for (std::size_t left = queue.size(); left > 0; --left) {
        std::optional<MessageQueue::Item> item = queue.takeDue();
        if (!item)
            break;
        handle(std::move(*item));
        any = true;
    }
    return any;
}

} // namespace

// The later members are built from the earlier ones, so their declaration order in the class
// matters.
Thread::Thread(PhysicalSocketServer* socketServer)
    : _ownSocketServer(socketServer ? nullptr : std::make_unique<PhysicalSocketServer>()),
      _socketServer(socketServer ? socketServer : _ownSocketServer.get()),
      _queue(MessageQueue::create(*_socketServer)) {}

Thread::~Thread() {
    Stop();
}

Thread* Thread::Current() {
    return current;
}

void Thread::Start() {
    if (_thread.joinable())
        return;
    _queue->enterLoop(); // Here, so that a send or a barrier right after Start already waits for the new thread.
    try {
        _thread = std::thread([this] {
            const CurrentThread scope(this);
            ProcessMessages(kForever);
            leaveLoop(*_queue);
        });
    } catch (...) {
        // No new thread will undo the enterLoop above, so it is undone here, and what the queue
        // hands back is handled here.
        leaveLoop(*_queue);
        throw;
    }
}

void Thread::Stop() {
    _queue->stop();
    // A thread can't join itself: called from its own handler, Stop returns without waiting.
    if (current != this && _thread.joinable())
        _thread.join();
}

void Thread::Post(MessageHandler* handler, std::uint32_t id, std::any data) {
    PostDelayed({}, handler, id, std::move(data));
}

void Thread::PostDelayed(std::chrono::milliseconds delay, MessageHandler* handler, std::uint32_t id, std::any data) {
    _queue->post({handler, id, std::move(data)}, delay);
}

void Thread::Send(MessageHandler* handler, std::uint32_t id, std::any data) {
    Message message{handler, id, std::move(data)};
    if (current != this) {
        // Passed without a move, since the message is handled below when no valid future comes
        // back.
        if (const std::future<void> handled = _queue->send(message); handled.valid())
            return handled.wait();
    }
    const CurrentThread scope(this);
    handle({std::move(message), std::nullopt});
}

void Thread::Clear(const MessageHandler* handler, std::optional<std::uint32_t> id) {
    _queue->clear(handler, id);
}

bool Thread::ProcessMessages(int milliseconds) {
    const CurrentThread scope(this);
    const MessageQueue::Instant end = milliseconds == kForever
                                          ? MessageQueue::kNever
                                          : base::Clock::monotonic() + std::chrono::milliseconds(milliseconds);
    _queue->enterLoop();
    while (!_queue->isStopped()) {
        bool worked = handleDueMessages(*_queue);
        if (_queue->wait(end)) {
            _socketServer->dispatch();
            worked = true;
        }
        // With 0, rounds go on until one finds neither a message nor a socket event. Otherwise
        // time is checked between rounds: with 50, a handler that takes 80 ms is still followed by
        // the socket check before the loop ends.
        if (milliseconds == 0 ? !worked : base::Clock::monotonic() >= end)
            break;
    }
    leaveLoop(*_queue);
    return !_queue->isStopped();
}

bool Thread::settleAll() {
    bool anyWorked = false;
    // One thread's work may give another more, so go round until a whole round finds none.
    for (bool worked = true; worked;) {
        worked = false;
        // settle() stands first in the "or", so a queue is settled even when an earlier one has
        // already worked.
        for (const auto& queue : MessageQueue::all())
            worked = queue->settle() || worked;
        anyWorked = anyWorked || worked;
    }
    return anyWorked;
}

} // namespace talk_base

// The messages of one thread, and the state that other threads need to wake it or wait for it.
#pragma once

#include "base/Clock.h"
#include "xmpp/Message.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace talk_base {

class PhysicalSocketServer;

/// The inside of a Thread. Message data is never destroyed under the lock, since its destructor may post or clear.
class MessageQueue {
public:
    using Instant = base::Clock::Duration;
    static constexpr Instant kNever = Instant::max();

    struct Item {
        Message message;
        /// Set for a synchronous send.
        std::optional<std::promise<void>> handled;
    };

    /// Use create, which also lists the queue.
    explicit MessageQueue(PhysicalSocketServer& socketServer) : _socketServer(socketServer) {}
    static std::shared_ptr<MessageQueue> create(PhysicalSocketServer& socketServer);
    static std::vector<std::shared_ptr<MessageQueue>> all();

    void post(Message message, std::chrono::milliseconds delay);
    /// Takes the message and returns its future, unless no loop is there to handle it.
    std::future<void> send(Message& message);
    void clear(const MessageHandler* handler, std::optional<std::uint32_t> id);
    void stop();
    bool isStopped() const;

    /// Waits until the loop has nothing to do. Returns whether it did work since the previous call.
    bool settle();

    // For the loop itself.
    void enterLoop();
    /// Returns the sends that the caller must still handle.
    std::deque<Item> leaveLoop();
    std::size_t size() const;
    std::optional<Item> takeDue();
    /// Sleeps until a message is due, a socket is ready or `limit` has come. Returns whether a socket is ready.
    bool wait(Instant limit);

private:
    // With the lock held.
    Instant nextDue() const;
    void wake();

    void onClockJump();

    PhysicalSocketServer& _socketServer; // Other threads use it only while the loop is asleep, and so alive.
    mutable std::mutex _mutex;
    std::condition_variable _rested;
    std::deque<Item> _sent;
    std::multimap<Instant, Message> _posted;
    int _loops = 0;
    bool _stopped = false;
    bool _worked = false;
    /// While the loop sleeps: when it means to get up.
    std::optional<Instant> _asleepUntil;
    base::ClockWatcher _clockWatcher{[this] { onClockJump(); }};
};

} // namespace talk_base

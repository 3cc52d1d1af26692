// A thread that handles posted messages and socket events.
#pragma once

#include "xmpp/Message.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace talk_base {

class MessageQueue;
class PhysicalSocketServer;

using CriticalSection = std::mutex;

/// Posting, sending and clearing are safe from any thread. Starting and stopping belong to the owner.
class Thread {
public:
    static constexpr int kForever = -1;

    /// `socketServer` must outlive the thread. Without one, the thread makes its own.
    explicit Thread(PhysicalSocketServer* socketServer = nullptr);
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    virtual ~Thread();

    /// The thread whose loop the caller runs in, or null.
    static Thread* Current();
    PhysicalSocketServer& socketServer() { return *_socketServer; }

    /// Runs the loop on a new system thread. A thread runs once: after Stop it stays stopped.
    void Start();
    /// Lets the message being handled finish, drops the rest and joins. Later posts are dropped.
    void Stop();

    /// Messages are handled in the order in which they fall due, and in posting order among equals.
    void Post(MessageHandler* handler, std::uint32_t id = 0, std::any data = {});
    void PostDelayed(std::chrono::milliseconds delay, MessageHandler* handler, std::uint32_t id = 0,
                     std::any data = {});
    /// Has the message handled ahead of the posted ones, and waits for that. Clear never removes it. On this thread
    /// itself, or while no loop runs, it is handled by the caller.
    void Send(MessageHandler* handler, std::uint32_t id = 0, std::any data = {});
    /// Removes the handler's posted messages: those with `id`, or all.
    void Clear(const MessageHandler* handler, std::optional<std::uint32_t> id = std::nullopt);

    /// Runs the loop on the calling thread for that long; 0 handles just what is due or ready. What a handler throws
    /// is logged and the loop goes on. Returns false once the thread is stopped.
    bool ProcessMessages(int milliseconds);

    /// Waits until every running thread has handled all its due messages and ready sockets. Returns whether any did
    /// work since the previous call. Costs no thread switch while all are idle. Not for a message thread to call.
    static bool settleAll();

private:
    std::unique_ptr<PhysicalSocketServer> _ownSocketServer;
    PhysicalSocketServer* _socketServer;
    std::shared_ptr<MessageQueue> _queue;
    std::thread _thread;
};

} // namespace talk_base

// Makes TCP sockets, and lets one thread sleep until any of them is ready.
#pragma once

#include "xmpp/FileDescriptor.h"
#include "xmpp/Socket.h"

#include <poll.h>

#include <vector>

namespace talk_base {

class PhysicalSocket;

/// Serves one Thread, and must outlive its sockets.
class PhysicalSocketServer {
public:
    PhysicalSocketServer();

    /// The socket takes the family of the address that it connects to.
    std::unique_ptr<Socket> createSocket();

    // One round of the thread's loop.
    void prepareWait();
    /// Sleeps for at most `milliseconds` (-1: no limit). Returns whether a socket is ready.
    bool wait(int milliseconds);
    /// Raises the events that wait found. What a receiver throws is logged.
    void dispatch();

    // For other threads.
    /// Ends the present or the next wait.
    void wake();
    /// Whether a socket that wait watches is ready. Only between prepareWait and dispatch.
    bool isAnyReady() const;

private:
    friend class PhysicalSocket;

    void add(PhysicalSocket* socket);
    void remove(PhysicalSocket* socket);

    FileDescriptor _wakeUp;
    std::vector<PhysicalSocket*> _sockets;
    /// The sockets of this round; null for one that has been closed since.
    std::vector<PhysicalSocket*> _watched;
    /// An entry for each watched socket, then one for the wake-up.
    std::vector<pollfd> _pollSet;
};

} // namespace talk_base

// Keeps the main thread's queue moving while the app is paused.
#pragma once

#include "xmpp/Thread.h"

namespace ulmek {

class BackgroundRunner : public talk_base::MessageHandler {
public:
    static BackgroundRunner* getInstance();
    ~BackgroundRunner() override;

    /// Starts no pump on this platform: the paused activity calls FlushAllEvents itself.
    void Start() {}
    void Stop();

    /// One turn of the pump.
    void OnMessage(talk_base::Message* message) override;

    /// Runs what waits for the main thread on the caller's. Never while the main loop runs.
    static void FlushAllEvents();

private:
    BackgroundRunner() = default;

    std::unique_ptr<talk_base::Thread> _pump;
};

} // namespace ulmek

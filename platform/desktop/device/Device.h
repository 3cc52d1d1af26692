// The desktop in the place of the phone's Java side: it answers every static method that the game calls.
#pragma once

#include "java/MethodTable.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace desktop {

/// While one exists, it stands behind the door to Java. Make it after the writable path is set and before the
/// application object. Its ids belong to that profile. What a phone reports later arrives through the main queue.
class Device {
public:
    /// What only the host can do. Each runs on the main thread; an empty one is skipped.
    struct Host {
        /// Hands a mailto: address to the system, and tells `opened`, on the main thread, whether that worked.
        std::function<void(const std::string& url, std::function<void(bool opened)> opened)> openUrl = {};
        /// A system notification, or (without a title) a message for the top of the screen.
        std::function<void(const std::string& title, const std::string& text)> notify = {};
    };

    Device();
    /// With an `idSeed`, a new profile's ids are made from it rather than at random: see Identity.h.
    explicit Device(Host host, std::optional<std::uint64_t> idSeed = std::nullopt);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// Sends what a phone reports by itself after launch: the safe area and the attribution. Call it once the
    /// application has launched.
    void reportLaunch();

    void setNetworkAvailable(bool available);
    void setInForeground(bool inForeground) { _inForeground = inForeground; }
    static void setSafeArea(int top, int bottom, int left, int right);
    /// As if the link had opened the app.
    static void openDeepLink(const std::string& url);

    /// For tests: record the calls, or replace an answer.
    java::MethodTable& methods() { return *_methods; }

private:
    void defineFacts();
    void defineFormats();
    void defineLateAnswers();
    void defineHostRequests();
    void defineLoggedRequests();

    /// Shared with what waits on the main queue, which does nothing once the device has gone.
    std::shared_ptr<const Host> _host;
    std::optional<std::uint64_t> _idSeed;
    std::shared_ptr<java::MethodTable> _methods = std::make_shared<java::MethodTable>();
    std::atomic<bool> _networkAvailable = true;
    std::atomic<bool> _inForeground = true;
};

} // namespace desktop

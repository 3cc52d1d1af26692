// The game with all that a phone would put around it: the writable folder, the assets, the Java side and the SDKs.
#pragma once

#include "desktop/device/Device.h"
#include "engine/host/Application.h"

#include <filesystem>
#include <memory>

namespace server {
class LocalServer;
}

namespace desktop {

/// Every scene must be gone before it is.
class Phone {
public:
    /// With a `localServer`, the settings are pointed at it. An `idSeed` is for tests: see Device.
    Phone(const std::filesystem::path& profile, const server::LocalServer* localServer,
          std::optional<std::uint64_t> idSeed = std::nullopt);
    ~Phone();

    /// Not yet launched.
    engine::Application& application() { return *_application; }
    Device& device() { return *_device; }

private:
    std::unique_ptr<Device> _device;
    std::unique_ptr<engine::Application> _application;
};

} // namespace desktop

#include "desktop/device/Identity.h"

#include "sdk/storage/CredentialStore.h"
#include "sdk/storage/SealedBox.h"
#include "sdk/util/Md5.h"

#include <fmt/format.h>

#include <mutex>

namespace desktop {
namespace {

constexpr std::size_t kIdBytes = 8;

std::string newId(std::string_view key, std::optional<std::uint64_t> seed) {
    if (seed)
        return ulmek::md5(fmt::format("{} {}", key, *seed)).substr(0, 2 * kIdBytes);
    std::string id;
    for (const unsigned char byte : ulmek::sealed::randomBytes(kIdBytes))
        id += fmt::format("{:02x}", byte);
    return id;
}

std::string storedId(std::string_view key, std::optional<std::uint64_t> seed) {
    static std::mutex mutex; // Two threads that ask first must get the same id.
    const std::lock_guard lock(mutex);

    ulmek::CredentialStore* store = ulmek::CredentialStore::getInstance();
    std::string id = store->getStringForKey(key);
    if (id.empty()) {
        id = newId(key, seed);
        store->setStringForKey(key, id);
    }
    return id;
}

} // namespace

std::string androidId(std::optional<std::uint64_t> seed) {
    return storedId("device.android_id", seed);
}

std::string deviceId(std::optional<std::uint64_t> seed) {
    return storedId("device.id", seed);
}

std::string advertisingId(std::optional<std::uint64_t> seed) {
    std::string id = ulmek::md5("advertising " + deviceId(seed));
    for (const std::size_t dash : {8, 13, 18, 23})
        id.insert(dash, 1, '-');
    return id;
}

} // namespace desktop

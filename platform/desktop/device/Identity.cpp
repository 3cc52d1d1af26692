#include "desktop/device/Identity.h"

#include "sdk/storage/CredentialStore.h"
#include "sdk/storage/SealedBox.h"
#include "sdk/util/Md5.h"

#include <fmt/format.h>

#include <mutex>

namespace desktop {
namespace {

constexpr std::size_t kIdBytes = 8;

std::string storedId(std::string_view key) {
    static std::mutex mutex; // Two threads that ask first must get the same id.
    const std::lock_guard lock(mutex);

    ulmek::CredentialStore* store = ulmek::CredentialStore::getInstance();
    std::string id = store->getStringForKey(key);
    if (id.empty()) {
        for (const unsigned char byte : ulmek::sealed::randomBytes(kIdBytes))
            id += fmt::format("{:02x}", byte);
        store->setStringForKey(key, id);
    }
    return id;
}

} // namespace

std::string androidId() {
    return storedId("device.android_id");
}

std::string deviceId() {
    return storedId("device.id");
}

std::string advertisingId() {
    std::string id = ulmek::md5("advertising " + deviceId());
    for (const std::size_t dash : {8, 13, 18, 23})
        id.insert(dash, 1, '-');
    return id;
}

} // namespace desktop

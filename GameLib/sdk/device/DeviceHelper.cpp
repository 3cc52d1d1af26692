#include "sdk/device/DeviceHelper.h"

#include "base/PostOnMainThread.h"
#include "engine/storage/UserDefault.h"
#include "log/Log.h"
#include "sdk/device/HelperJni.h"
#include "sdk/location/LocationManager.h"

#include <ranges>

namespace ulmek {
namespace {

constexpr const char* kTag = "DeviceHelper";
constexpr std::string_view kUniqueIdKey = "unique_identifier";

void post(std::function<void()> function) {
    buzz::PostOnMainThread::PostToMain(std::move(function));
}

} // namespace

DeviceHelper* DeviceHelper::getInstance() {
    static DeviceHelper& instance = *new DeviceHelper; // Never destroyed: Java threads call in to the very end.
    // Not in the constructor: Java may answer at once, and its callback comes back through here.
    if (!instance._askedJava.test() && !instance._askedJava.test_and_set()) {
        instance._reachable = isNetworkAvailableAndroidJNI();
        getAdvertisingIdJNI();
    }
    return &instance;
}

DeviceHelper::DeviceHelper() = default;

void DeviceHelper::reset() {
    {
        const std::lock_guard lock(_mutex);
        for (std::string* fact : {&_uniqueId, &_androidId, &_advertisingId, &_oem, &_model, &_operator})
            fact->clear();
        _networkListeners.clear();
        _deviceIdCallbacks.clear();
        _externalImageCallbacks.clear();
    }
    deepLinkListener = nullptr;
    _reachable = false;
    _askedJava.clear();
}

DeviceHelper::ListenerKey DeviceHelper::SetNetworkChangeListener(NetworkListener listener) {
    const std::lock_guard lock(_mutex);
    if (!listener)
        return 0;
    _networkListeners.emplace(++_lastListenerKey, std::move(listener));
    return _lastListenerKey;
}

void DeviceHelper::RemoveNetworkChangeListener(ListenerKey key) {
    const std::lock_guard lock(_mutex);
    _networkListeners.erase(key);
}

void DeviceHelper::OnNetworkReachabilityChange(bool reachable) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kTag, "DeviceHelper Callback isReachable : %d", reachable);
    const std::lock_guard lock(_mutex);
    _reachable = reachable;
    for (const ListenerKey key : std::views::keys(_networkListeners))
        post([this, key, reachable] {
            NetworkListener listener;
            {
                const std::lock_guard lock(_mutex);
                if (const auto found = _networkListeners.find(key); found != _networkListeners.end())
                    listener = found->second;
            }
            if (listener)
                listener(reachable);
        });
}

std::string DeviceHelper::getUniqueIdentifier(bool flag, TextCallback callback) {
    if (callback) {
        const std::lock_guard lock(_mutex);
        _deviceIdCallbacks.push_back(std::move(callback));
    }
    const std::string id = cached(_uniqueId, [flag] {
        engine::UserDefault* defaults = engine::UserDefault::getInstance();
        std::string stored = defaults->getStringForKey(kUniqueIdKey);
        if (stored.empty()) {
            stored = getDeviceIdJNI(flag);
            defaults->setStringForKey(kUniqueIdKey, stored);
        }
        return stored;
    });
    if (!id.empty())
        onDeviceIdRcvd(true, id);
    return id;
}

std::string DeviceHelper::getNormalizedDeviceId() {
    return getUniqueIdentifier(false, nullptr);
}

void DeviceHelper::getLocation() const {
    getLocationJNI();
}

void DeviceHelper::saveAndGetImagePathInExternalStorage(const std::string& image, TextCallback callback) {
    if (callback) {
        const std::lock_guard lock(_mutex);
        _externalImageCallbacks.push_back(std::move(callback));
    }
    saveAndGetImagePathInExternalStorageJNI(image);
}

void DeviceHelper::onDeviceIdRcvd(bool ok, const std::string& id) {
    post([this, ok, id] {
        {
            const std::lock_guard lock(_mutex);
            _uniqueId = id;
        }
        if (!id.empty())
            engine::UserDefault::getInstance()->setStringForKey(kUniqueIdKey, id);
        answer(_deviceIdCallbacks, ok, id);
    });
}

void DeviceHelper::onAdvertisingIdReceived(const std::string& id) {
    const std::lock_guard lock(_mutex);
    _advertisingId = id;
}

void DeviceHelper::onExternalPathReceived(bool ok, const std::string& path) {
    post([this, ok, path] { answer(_externalImageCallbacks, ok, path); });
}

void DeviceHelper::onMessageFromIntentRecieved(const StringMap& values) {
    post([this, values] {
        if (deepLinkListener)
            deepLinkListener(values);
    });
}

void DeviceHelper::updateLocation(bool ok, const std::string& latitude, const std::string& longitude) {
    post([ok, latitude, longitude] { LocationManager::getInstance()->updateLocation(ok, latitude, longitude); });
}

void DeviceHelper::answer(std::vector<TextCallback>& waiting, bool ok, const std::string& text) {
    std::vector<TextCallback> callbacks; // Taken out first: one of them may ask again.
    {
        const std::lock_guard lock(_mutex);
        callbacks.swap(waiting);
    }
    for (const TextCallback& callback : callbacks)
        callback(ok, text);
}

} // namespace ulmek

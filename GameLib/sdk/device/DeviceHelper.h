// Facts about the device and the app, from the Java side, and the answers that it delivers later.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace ulmek {

/// Safe from any thread. Listeners and callbacks run on the main thread, never inside the call that gave them.
/// A Java method that is missing gives an empty result.
class DeviceHelper {
public:
    using StringMap = std::map<std::string, std::string>;
    using NetworkListener = std::function<void(bool reachable)>;
    using TextCallback = std::function<void(bool ok, const std::string& text)>;
    using ListenerKey = int;

    /// The first call asks Java whether the network is up.
    static DeviceHelper* getInstance();
    /// As at a new launch: forgets what Java has told and every listener and waiting callback, and the next
    /// getInstance() asks Java again. The one object stays, since Java's threads may call in at any time.
    void reset();

    // Reachability

    bool IsNetworkAvailable() const { return _reachable; }
    /// A null listener is ignored, and gets a key that removes nothing.
    ListenerKey SetNetworkChangeListener(NetworkListener listener);
    /// The listener hears no more, not even of a change that already waits for the main thread.
    void RemoveNetworkChangeListener(ListenerKey key);
    void OnNetworkReachabilityChange(bool reachable);

    // Ids

    /// Empty while Java has none yet; the callback then waits for it.
    std::string getUniqueIdentifier(bool flag, TextCallback callback);
    std::string getNormalizedDeviceId();
    std::string getDeviceIdType() const;
    /// A guest's password: keep it out of logs.
    std::string getAndroidId();
    /// Empty until Java has delivered it.
    std::string getAdvertisingId();
    /// The player's own JID; empty unless the session is open.
    std::string getUserID() const;
    /// The login's password or token.
    std::string getToken() const;

    // The device and the app

    std::string getOperator();
    std::string getDeviceModel();
    std::string getDeviceOEM();
    std::string getDeviceOsVer() const;
    std::string getAppName() const;
    std::string getAppVersion() const;
    std::string getInstallerStoreName() const;
    std::string getAppSource() const;
    std::string getNetworkType() const;
    std::string getCountry() const;
    std::string getAllowedPermissions() const;
    std::string getInstalledApplications() const;
    std::string getDeviceSizeType() const;
    /// "ENGLISH", "CHINESE" and so on.
    std::string getLocaleLanguage() const;
    bool isAppOnForeground() const;

    // Numbers. A text is read as far as it is a decimal number.

    std::string getCurrencySymbol() const;
    std::string getCurrencyCode() const;
    std::string getNumberInFormat(long long number) const;
    std::string getNumberInShortFormat(long long number) const;
    std::string getCurrencyInFormat(long long amount) const;
    std::string getCurrencyInFormat(const std::string& amount) const;
    std::string getCurrencyInShortFormat(long long amount) const;
    std::string getCurrencyInShortFormat(const std::string& amount) const;

    // Requests

    /// The answer goes to LocationManager.
    void getLocation() const;
    /// The callback gets the path of the copy.
    void saveAndGetImagePathInExternalStorage(const std::string& image, TextCallback callback);
    /// Nothing to do on this platform.
    void preventFileFromiCloudStorage() const {}

    // URLs

    /// The query's parameters.
    StringMap getKeyValueFromUrl(const std::string& url) const;
    /// Fills placeholders such as $DEVID$, but only for the maker's hosts: one of the values is the login token.
    void formatUrl(std::string& url);
    static bool isUlmekUrl(std::string_view url);
    static void replaceStringInPlace(std::string& subject, std::string_view search, std::string_view replacement);
    static bool equalsIgnoreCase(std::string_view a, std::string_view b);
    static bool contains(std::string_view text, std::string_view part);

    // Java's answers

    void onDeviceIdRcvd(bool ok, const std::string& id);
    void onAdvertisingIdReceived(const std::string& id);
    void onExternalPathReceived(bool ok, const std::string& path);
    void onMessageFromIntentRecieved(const StringMap& values);
    void updateLocation(bool ok, const std::string& latitude, const std::string& longitude);

    /// Gets the pairs of the link that opened the app. Main thread only.
    std::function<void(const StringMap&)> deepLinkListener;

private:
    DeviceHelper();

    /// Asks only while the cache is empty.
    std::string cached(std::string& cache, const std::function<std::string()>& ask);
    void answer(std::vector<TextCallback>& waiting, bool ok, const std::string& text);

    std::atomic<bool> _reachable = false;
    std::atomic_flag _askedJava;

    /// Guards all below. Never held across a call to Java, which may call back at once.
    std::mutex _mutex;
    std::string _uniqueId;
    std::string _androidId;
    std::string _advertisingId;
    std::string _oem;
    std::string _model;
    std::string _operator;
    /// In the order in which they were added.
    std::map<ListenerKey, NetworkListener> _networkListeners;
    ListenerKey _lastListenerKey = 0;
    std::vector<TextCallback> _deviceIdCallbacks;
    std::vector<TextCallback> _externalImageCallbacks;
};

} // namespace ulmek

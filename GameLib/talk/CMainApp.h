// The XMPP wrapper: it chooses the server and the login, and passes what the session reports on to AppCore.
#pragma once

#include "talk/CFriendStore.h"
#include "talk/CJabber.h"

#include <ctime>

namespace engine {
class Node;
}

/// Main thread only, but for OnInitListeners. Makes the session controller, and destructs it if nobody else has.
class CMainApp : public sigslot::has_slots<sigslot::single_threaded> {
public:
    CMainApp();
    ~CMainApp();
    CMainApp(const CMainApp&) = delete;
    CMainApp& operator=(const CMainApp&) = delete;

    /// Null once the controller is destructed, and so are its settings.
    CJabber* GetJabber() const;
    buzz::XmppClientSettings* GetClientSettings() const;
    /// The roster that the screens show.
    CFriendStore* GetFriendStore() { return &_friendStore; }
    std::string GetDeviceId() const { return _deviceId; }

    // ---- Settings and servers: wrapper/CMainApp.cpp

    /// Fills the settings, and has AppCore told of network changes.
    void StartApp();

    void ResetServers();
    /// These two always take the configured host and port, whatever they are given.
    void setTlsSupportedServer(const std::string& host, int port);
    void SetPlainSupportedServer(const std::string& host, int port);
    talk_base::SocketAddress getTlsSupportedServer() const { return _tlsServer; }
    talk_base::SocketAddress getPlainSupportedServer() const { return _plainServer; }
    void checkAndSetUseTlsAndServer();
    /// Stored, and in force from the next login on.
    void setUseTls(bool useTls);
    bool isUsingTLS() const;

    /// The writable folder, with its closing separator.
    std::string GetImageCacheFilePath();
    static std::string GetAppFolderPath() { return {}; }
    static std::string GetFilePath() { return {}; }
    static std::time_t GetUTCTimeIntervalSince1970();
    static double GetUTCTimeIntervalSinceCurrent(double /*time*/) { return 0; }
    /// Has the shape of a UUID, but is no secret and need not be unique.
    static std::string GetRandomID();
    static void runOnMainThread(std::function<void()> function);

    void showSpinner(engine::Node* parent);
    void hideSpinner();

    // ---- Logging in and out: wrapper/CMainAppLogin.cpp

    /// Starts a login of the kind that the player chose last, unless there is a session or one is under way.
    void DoLoginMainApp();
    /// AppCore::OnLoggedOut follows; within the call when there is no session.
    void DoLogoutMainApp(bool relogin);
    /// With `ok`, also stores the settings' user and password.
    void Configured(bool ok);

    // ---- The controller's signals: wrapper/CMainAppRelays.cpp

    void CreateJabber(std::unique_ptr<buzz::XmppClientSettings> settings);

private:
    /// These two return false when the stored credentials are incomplete.
    bool loginWithSocialNetwork();
    bool loginWithGoogle();
    void loginWithApple();
    void loginAsGuest();

    /// Starts the game's push listeners. On the network thread.
    void OnInitListeners();
    void LoggedIn();
    void StateChange();
    void LoggedOut(int error, int subcode, bool relogin);
    void OnCheckForMaintenance();
    void OnFriendsList(std::vector<FriendInfo>& friends, bool end);
    void OnVcardInfoSuccess(const VCardInfoStrt& card);
    void OnVcardInfoError() {}
    void OnDeepLinkReceived(const std::string& link);
    void OnAdminMessageReceived(const AdminMessageInfo& info);
    void OnGetProductListSuccess(const ProductAndOfferInfoStruct* list);
    void OnMessageReceived(const buzz::Jid& from, const std::string& text, MessageReceivedType type, bool delayed);
    void OnPurchaseSuccess(const ProductInfoStruct& product);
    void OnPurchaseError(const std::string& error);

    struct Spinner;

    std::string _deviceId;
    std::string _appVersion;
    talk_base::SocketAddress _tlsServer;
    talk_base::SocketAddress _plainServer;
    CFriendStore _friendStore;
    std::string _imageCacheFolder;
    std::unique_ptr<Spinner> _spinner;
};

/// AppCore owns it, and sets this at launch.
extern CMainApp* g_mainApp;

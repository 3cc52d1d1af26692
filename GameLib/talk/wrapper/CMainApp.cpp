// The wrapper's life, the settings that every login shares, and the choice of server.
#include "talk/CMainApp.h"

#include "app/AppCore.h"
#include "app/DefaultsKeys.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Settings.h"
#include "engine/storage/UserDefault.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/storage/CredentialStore.h"
#include "ui/ActivityIndicator.h"
#include "xmpp/Time.h"

#include <fmt/format.h>

#include <cstdlib>

// Builds the chat controller and keeps the one settings object that its logins start from. The
// constructor creates the controller and the destructor destroys it. StartApp fills the settings
// from the device, the credential store and the configuration, and must run before a login. The
// two server addresses are read first, and checkAndSetUseTlsAndServer then copies one of them into
// the settings. The rest are small services for the game: random ids, the cache folder and the
// spinner.
CMainApp* g_mainApp = nullptr;

namespace {

constexpr const char* kUseTlsKey = "use_tls";
constexpr const char* kResource = "Zirn";

// The TLS and the plain server share one host and differ only in the port.
talk_base::SocketAddress configuredServer(const char* portSetting) {
    return {base::Settings::text("server.host"), base::Settings::number(portSetting)};
}

std::string randomQuads(int count) {
    // A remainder runs from 0 to 9998, in hex 0000 to 270e, so a quad is exactly four digits and
    // the length of an id never varies: 255 gives "00ff".
    constexpr long kQuadLimit = 9999;
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += fmt::format("{:04x}", lrand48() % kQuadLimit);
    return digits;
}

} // namespace

// Keeps the indicator alive from showSpinner to hideSpinner.
struct CMainApp::Spinner {
    engine::Ref<ActivityIndicator> indicator = ActivityIndicator::create();
};

CMainApp::CMainApp() {
    CreateJabber(std::make_unique<buzz::XmppClientSettings>());
    // Without a seed, lrand48 would give GetRandomID the same ids in every run.
    srand48(talk_base::Time());
}

CMainApp::~CMainApp() {
    CJabber::destruct();
}

// Null while there is no controller. Callers that may run at such a time have to check.
CJabber* CMainApp::GetJabber() const {
    return CJabber::isJabberInitialised() ? CJabber::getInstance() : nullptr;
}

// Points to the controller's settings, not to a copy, so what one login writes is still there for
// the next.
buzz::XmppClientSettings* CMainApp::GetClientSettings() const {
    return GetJabber() ? GetJabber()->GetSettings() : nullptr;
}

void CMainApp::StartApp() {
    ulmek::DeviceHelper* device = ulmek::DeviceHelper::getInstance();
    _deviceId = device->getAndroidId();
    _appVersion = device->getAppVersion();

    ulmek::CredentialStore* credentials = ulmek::CredentialStore::getInstance();
    buzz::XmppClientSettings& settings = *GetClientSettings();
    settings.app_version = _appVersion;
    settings.platform = "android";
    settings.user = credentials->getStringForKey(keys::kUser);
    settings.pass = talk_base::CryptString(credentials->getStringForKey(keys::kPassword));
    settings.game_domain = base::Settings::text("domains.game");
    settings.resource = kResource;
    // Only a starting value. Each kind of login puts in its own domain before it calls the
    // controller.
    settings.host = base::Settings::text("domains.social");
    settings.allow_plain = true;
    settings.billing_key = base::Settings::text("keys.billing_key");
    // The addresses come first, because the next call copies one of them into the settings.
    ResetServers();
    checkAndSetUseTlsAndServer();

    // The listener can outlive the wrapper, so it holds a weak reference in place of `this` and
    // drops the event once the wrapper has gone.
    device->SetNetworkChangeListener([wrapper = lifetime()](bool available) {
        if (!wrapper.expired())
            AppCore::getDelegate()->OnNetworkConnectivityChanged(available);
    });
}

void CMainApp::ResetServers() {
    _tlsServer = configuredServer("server.tls_port");
    _plainServer = configuredServer("server.plain_port");
}

// Both arguments are ignored and the address is read from the configuration again. The login
// settings change only with the next checkAndSetUseTlsAndServer.
void CMainApp::setTlsSupportedServer(const std::string&, int) {
    _tlsServer = configuredServer("server.tls_port");
}

void CMainApp::SetPlainSupportedServer(const std::string&, int) {
    _plainServer = configuredServer("server.plain_port");
}

void CMainApp::checkAndSetUseTlsAndServer() {
    buzz::XmppClientSettings* settings = GetClientSettings();
    if (!settings)
        return;
    // A configured transport of "plain" overrules the player's stored choice. Otherwise that
    // choice counts, and TLS is used when none was ever stored.
    settings->use_tls = base::Settings::text("server.transport") != "plain" &&
                        engine::UserDefault::getInstance()->getBoolForKey(kUseTlsKey, true);
    // The flag and the address have to change together, since each port expects its own kind of
    // connection.
    settings->server = settings->use_tls ? _tlsServer : _plainServer;
}

void CMainApp::setUseTls(bool useTls) {
    engine::UserDefault::getInstance()->setBoolForKey(kUseTlsKey, useTls);
    checkAndSetUseTlsAndServer();
}

// Tells what the settings hold now, which can differ from the stored choice when the configuration
// demands "plain".
bool CMainApp::isUsingTLS() const {
    return GetClientSettings() && GetClientSettings()->use_tls;
}

std::string CMainApp::GetImageCacheFilePath() {
    if (_imageCacheFolder.empty()) {
        _imageCacheFolder = base::writablePath();
        std::error_code ignored; // Without the folder, pictures are just not cached.
        std::filesystem::create_directories(_imageCacheFolder, ignored);
    }
    return _imageCacheFolder;
}

std::time_t CMainApp::GetUTCTimeIntervalSince1970() {
    return static_cast<std::time_t>(base::Clock::wallSeconds());
}

// Laid out like a UUID: 2, 1, 1, 1 and 3 quads give groups of 8, 4, 4, 4 and 12 digits.
std::string CMainApp::GetRandomID() {
    return fmt::format("{}-{}-{}-{}-{}", randomQuads(2), randomQuads(1), randomQuads(1), randomQuads(1),
                       randomQuads(3));
}

void CMainApp::runOnMainThread(std::function<void()> function) {
    buzz::PostOnMainThread::PostToMain(std::move(function));
}

// There is one spinner at most. A second call moves it to the new parent.
void CMainApp::showSpinner(engine::Node* parent) {
    if (!_spinner)
        _spinner = std::make_unique<Spinner>();
    _spinner->indicator->setParent(parent);
    _spinner->indicator->startAnimating();
}

void CMainApp::hideSpinner() {
    if (_spinner)
        _spinner->indicator->stopAnimating();
    _spinner.reset();
}

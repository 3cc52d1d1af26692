#include "desktop/host/Phone.h"

#include "base/Files.h"
#include "base/MainQueue.h"
#include "base/Settings.h"
#include "desktop/plugins/StandIns.h"
#include "engine/core/Log.h"
#include "engine/host/Services.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "entry/NativeEntry.h"
#include "java/Plugin.h"
#include "log/Log.h"
#include "sdk/web/HttpThread.h"
#include "server/LocalServer.h"

namespace desktop {
namespace {

using ulmek::Log;

void connectTo(const server::LocalServer& server) {
    base::Settings::set("server.host", server::LocalServer::kHost);
    base::Settings::set("server.tls_port", std::to_string(server.tlsPort()));
    base::Settings::set("server.plain_port", std::to_string(server.plainPort()));
    base::Settings::set("server.ca_file", server.rootCertificate().string());
}

void notify(const std::string& title, const std::string& text) {
    Log::getInstance()->writeLog(Log::LOG_NOTICE, "Notification", title + ' ' + text);
}

} // namespace

Phone::Phone(const std::filesystem::path& profile, const server::LocalServer* localServer,
             std::optional<std::uint64_t> idSeed) {
    base::setWritablePath(profile);
    engine::FileUtils::getInstance()->setAssetRoot(base::assetFolder());
    engine::setDebugLogSink(
        [](std::string_view line) { Log::getInstance()->writeLog(Log::LOG_DEBUG, "Engine", std::string(line)); });
    if (localServer)
        connectTo(*localServer);

    _device = std::make_unique<Device>(Device::Host{.openUrl = &engine::openUrl, .notify = &notify}, idSeed);
    installStandIns({.webAddress = localServer ? localServer->webAddress() : ""});
    _application = createApplication();
    _device->reportLaunch(); // Queued, so the game hears of it in its first frame.
}

Phone::~Phone() {
    _application.reset();
    ulmek::stopHttpThread();
    base::MainQueue::takeAll(); // The last results of both threads, which nobody is left to hear.
    java::uninstallAllPlugins();
    engine::UserDefault::getInstance()->flush();
}

} // namespace desktop

#include "sdk/social/ShareViaHandler.h"

#include "engine/storage/FileUtils.h"
#include "log/Log.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/plugin/PluginKinds.h"

#include <fmt/format.h>

using ulmek::Log;

namespace {

constexpr char kLogTag[] = "ShareViaHandler";
constexpr char kMissingPlugin[] = " Error in loading plugin";

std::string joined(const std::vector<std::string>& apps) {
    return fmt::to_string(fmt::join(apps, ","));
}

} // namespace

ShareViaHandler::ShareViaHandler() = default;
ShareViaHandler::~ShareViaHandler() = default;

bool ShareViaHandler::initShare() {
    if (!_plugin) {
        _plugin = plugin::load<plugin::SharePlugin>("ShareVia");
        if (_plugin)
            _plugin->setListener(this);
    }
    return _plugin != nullptr;
}

bool ShareViaHandler::beginShare(const char* calledText, const char* missingPluginText) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "%s", calledText);
    if (initShare())
        return true;
    Log::getInstance()->writeLog(Log::LOG_ERROR, kLogTag, "%s", missingPluginText);
    return false;
}

void ShareViaHandler::share(const std::string& subject, const std::string& text, const std::string& imageName) {
    if (beginShare("share called", kMissingPlugin))
        shareWithImage("share", {subject, text}, imageName);
}

void ShareViaHandler::shareWithShortMessage(const std::string& subject, const std::string& text,
                                            const std::string& shortText, const std::string& imageName) {
    if (beginShare("shareWithShortMessage called", kMissingPlugin))
        shareWithImage("shareWithShortMessage", {subject, text, shortText}, imageName);
}

void ShareViaHandler::shareWithApplicationList(const std::string& apps, const std::string& subject,
                                               const std::string& text, const std::string& imageName) {
    if (beginShare("share called", kMissingPlugin))
        shareWithImage("shareWithApplicationList", {apps, subject, text}, imageName);
}

void ShareViaHandler::shareWithApplicationList(const std::vector<std::string>& apps, const std::string& subject,
                                               const std::string& text, const std::string& imageName) {
    shareWithApplicationList(joined(apps), subject, text, imageName);
}

void ShareViaHandler::shareViaWhatsApp(const std::string& text) {
    if (beginShare("shareViaWhatsApp called", kMissingPlugin))
        _plugin->call("shareViaWhatsApp", {text});
}

void ShareViaHandler::shareViaMail(const std::string& recipient, const std::string& subject, const std::string& text) {
    if (beginShare("shareViaMail called", kMissingPlugin))
        _plugin->call("shareViaMail", {recipient, subject, text});
}

void ShareViaHandler::shareViaTwitter(const std::string& text) {
    if (beginShare("shareViaTwitter called", "Error in loading plugin"))
        _plugin->call("shareViaTwitter", {text});
}

void ShareViaHandler::fillOnlyTextSharingApps(const std::vector<std::string>& apps) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "fillOnlyTextSharingApps called");
    if (initShare())
        _plugin->call("fillOnlyTextSharingApps", {joined(apps)});
}

void ShareViaHandler::shareWithImage(const char* method, const std::vector<std::string>& texts,
                                     const std::string& imageName) {
    getExternalStorageImagePath(imageName, [method, texts](bool granted, const std::string& path) {
        ShareViaHandler* self = getInstance();
        if (!granted) {
            self->onShareResult(plugin::kSharePermissionDenied, "PermissionDenied");
        } else if (self->initShare()) {
            plugin::Arguments arguments(texts.begin(), texts.end());
            arguments.emplace_back(path);
            self->_plugin->call(method, arguments);
        }
    });
}

void ShareViaHandler::getExternalStorageImagePath(const std::string& imageName, const ImageCompletion& completion) {
    if (imageName.empty()) {
        completion(true, {});
        return;
    }
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(imageName);
    ulmek::DeviceHelper::getInstance()->saveAndGetImagePathInExternalStorage(path, completion);
}

void ShareViaHandler::onShareResult(int code, const std::string& message) {
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "onShareResult");
    if (code == plugin::kShareCancelled)
        _listeners.notify(&ShareViaListener::onShareCancel);
    else if (code == plugin::kShareClosed)
        _listeners.notify(&ShareViaListener::onShareClosed);
    else if (code >= plugin::kShareAppMissing && code <= plugin::kSharePermissionDenied)
        _listeners.notify(&ShareViaListener::onShareError, static_cast<ErrorCode>(code - plugin::kShareAppMissing),
                          message);
}

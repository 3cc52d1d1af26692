// The system's share sheet, and sharing through one app. Main thread only.
#pragma once

#include "base/ListenerList.h"
#include "sdk/Singleton.h"
#include "sdk/plugin/PluginListeners.h"

#include <functional>

/// Why a share failed.
enum class ErrorCode { AppMissing = 0, MailNotConfigured = 1, Failed = 2, PermissionDenied = 3 };

class ShareViaListener {
public:
    virtual ~ShareViaListener() = default;
    virtual void onShareCancel() = 0;
    virtual void onShareClosed() = 0;
    virtual void onShareError(ErrorCode code, const std::string& message) = 0;
};

/// An empty image name shares the text alone.
class ShareViaHandler : public plugin::ShareListener, public ulmek::Singleton<ShareViaHandler> {
public:
    static void destruct() { resetInstance(); }

    ShareViaHandler();
    ~ShareViaHandler() override;

    void share(const std::string& subject, const std::string& text, const std::string& imageName);
    void shareWithShortMessage(const std::string& subject, const std::string& text, const std::string& shortText,
                               const std::string& imageName);
    /// `apps` is comma-separated.
    void shareWithApplicationList(const std::string& apps, const std::string& subject, const std::string& text,
                                  const std::string& imageName);
    void shareWithApplicationList(const std::vector<std::string>& apps, const std::string& subject,
                                  const std::string& text, const std::string& imageName);
    void shareViaWhatsApp(const std::string& text);
    void shareViaMail(const std::string& recipient, const std::string& subject, const std::string& text);
    void shareViaTwitter(const std::string& text);
    /// Names the apps that take no picture.
    void fillOnlyTextSharingApps(const std::vector<std::string>& apps);

    void addListener(ShareViaListener* listener) { _listeners.add(listener); }
    void removeListener(ShareViaListener* listener) { _listeners.remove(listener); }

    void onShareResult(int code, const std::string& message) override;

private:
    using ImageCompletion = std::function<void(bool granted, const std::string& path)>;

    /// Loads the plugin if it isn't there yet, and tells whether it is now.
    bool initShare();
    bool beginShare(const char* calledText, const char* missingPluginText);
    void shareWithImage(const char* method, const std::vector<std::string>& texts, const std::string& imageName);
    /// Other apps can only read a picture that was copied to external storage.
    static void getExternalStorageImagePath(const std::string& imageName, const ImageCompletion& completion);

    base::ListenerList<ShareViaListener> _listeners;
    std::unique_ptr<plugin::SharePlugin> _plugin;
};

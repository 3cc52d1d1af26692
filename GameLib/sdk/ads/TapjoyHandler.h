// The offerwall, where players earn chips by completing offers. Main thread only.
#pragma once

#include "base/ListenerList.h"
#include "sdk/Singleton.h"
#include "sdk/ads/AdsWrapper.h"

#include <stdexcept>

/// The offerwall was used before its set-up.
class TapjoyException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace ulmek {

// Has no operations of its own. The virtual destructor allows a listener to be deleted through
// this type.
class OfferWallListener {
public:
    virtual ~OfferWallListener() = default;
};

// All six operations are pure, so a listener must implement each one, if only with an empty body.
// The message is the plugin's text, unchanged.
class TapjoyListener : public OfferWallListener {
public:
    // The connection has result codes of its own, apart from those for content.
    virtual void onConnectSuccess(const std::string& message) = 0;
    virtual void onConnectFail(const std::string& message) = 0;
    virtual void onContentReceived(const std::string& message) = 0;
    virtual void onContentShown(const std::string& message) = 0;
    virtual void onContentDismissed(const std::string& message) = 0;
    virtual void onContentShownError(const std::string& message) = 0;
};

// Creating the handler does not load the plugin; setParams() does. Until then requests without the
// set-up check are dropped and questions are answered with false.
class TapjoyHandler : public AdsWrapper, public Singleton<TapjoyHandler> {
public:
    /// The set-up. Once it has loaded the plugin, further calls change nothing.
    void setParams(const std::string& sdkKey, const std::string& placement, const std::string& extra);
    // The same as setParams(), so whichever of the two loads the plugin first settles the values.
    void onInstallComplete(const std::string& sdkKey, const std::string& placement, const std::string& extra);
    // Sent straight on and not stored, so a user id given before the plugin is loaded is lost and
    // must be given again.
    void setUserId(const std::string& userId) { call("setUserId", {userId}); }

    // This and the next two use the placement passed in, not the one from setParams(), and never
    // throw TapjoyException.
    bool isOfferWallLoaded(const std::string& placement) const { return ask("isOfferWallLoaded", {placement}); }
    void loadOfferWithPlacementId(const std::string& placement) { call("loadOfferWithPlacementId", {placement}); }
    void showOfferWithPlacementId(const std::string& placement) { call("showOfferWithPlacementId", {placement}); }
    /// These two throw TapjoyException until setParams() has given a key and a placement.
    void showOfferWall();
    void onActionComplete(const std::string& engagementId);

    void addListener(TapjoyListener* listener) { _listeners.add(listener); }
    void removeListener(TapjoyListener* listener) { _listeners.remove(listener); }

    void onAdsResult(int code, const std::string& message) override;

private:
    // Throws TapjoyException; it has to run before the plugin is called.
    void requireSetUp() const;
    void signalConnectSuccess(const std::string& message) const;
    void signalConnectFail(const std::string& message) const;
    void signalContentReceived(const std::string& message) const;
    void signalContentShown(const std::string& message) const;
    void signalContentDismissed(const std::string& message) const;
    void signalContentShownError(const std::string& message) const;

    // Together with _placement this records that setParams() was given values, not that the plugin
    // was loaded.
    std::string _sdkKey;
    // Kept only for the set-up check; showOfferWall() sends no placement.
    std::string _placement;
    base::ListenerList<TapjoyListener> _listeners;
};

} // namespace ulmek

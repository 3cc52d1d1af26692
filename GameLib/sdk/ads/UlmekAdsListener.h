// The results of banners, rectangles and interstitials, each named by its type and unit.
#pragma once

#include "base/ListenerList.h"

#include <string>

namespace ulmek {

class UlmekAdsListener {
public:
    virtual ~UlmekAdsListener() = default;
    virtual void onAdsReceived(int adType, const std::string& unitId, const std::string& message) = 0;
    virtual void onAdsShown(int adType, const std::string& unitId, const std::string& message) = 0;
    virtual void onAdsDismissed(int adType, const std::string& unitId, const std::string& message) = 0;
    virtual void onAdsShownError(int adType, const std::string& unitId, const std::string& message) = 0;
};

/// Hands those results to the listeners.
class SignalAdsReceiver {
public:
    virtual ~SignalAdsReceiver() = default;
    virtual void signalAdsReceived(int adType, const std::string& unitId, const std::string& message);
    virtual void signalAdsShown(int adType, const std::string& unitId, const std::string& message);
    virtual void signalAdsDismissed(int adType, const std::string& unitId, const std::string& message);
    virtual void signalAdsShownError(int adType, const std::string& unitId, const std::string& message);

protected:
    /// A code without a signal is ignored.
    void signalResult(int adType, int code, const std::string& unitId, const std::string& message);

    base::ListenerList<UlmekAdsListener> _adsListeners;
};

} // namespace ulmek

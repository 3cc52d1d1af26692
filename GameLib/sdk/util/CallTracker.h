// Tells listeners when a phone call begins or ends.
#pragma once

#include "base/ListenerList.h"

namespace ulmek {

enum class UCallState { Idle, Ringing, OffHook };

class CallTrackerListener {
public:
    virtual ~CallTrackerListener() = default;
    virtual void onCallStateChange(UCallState state) = 0;
};

class CallTracker {
public:
    void addListener(CallTrackerListener* listener) { _listeners.add(listener); }
    void removeListener(CallTrackerListener* listener) { _listeners.remove(listener); }
    // Passes the state on as it comes. The tracker neither stores it nor compares it with the last
    // one, so a repeated state is announced again, and there is no current state to ask for.
    void onCallStateChange(UCallState state) { _listeners.notify(&CallTrackerListener::onCallStateChange, state); }

private:
    base::ListenerList<CallTrackerListener> _listeners;
};

} // namespace ulmek

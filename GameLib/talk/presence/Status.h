// What a user announces in a presence.
#pragma once

#include "xmpp/Jid.h"

#include <string>

namespace buzz {

struct Status {
    enum class Show { None = 0, Offline = 1, ExtendedAway = 2, Away = 3, DoNotDisturb = 4, Online = 5, Chat = 6 };

    Jid jid;
    bool available = false;
    Show show = Show::None;
    std::string text;
    std::string nick;
    int priority = 0;

    /// The version and the four capabilities are announced only when both of these are set.
    bool knowsCapabilities = false;
    bool isOutsideClient = false;
    bool voiceCapability = false;
    bool groupChatCapability = false;
    bool videoCapability = false;
    bool cameraCapability = false;
    std::string version;
};

} // namespace buzz

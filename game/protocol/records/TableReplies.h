// The replies about a table that never reach the table mirror.
#pragma once

#include "xmpp/Jid.h"

#include <string>

struct SendFloorStruct {
    std::string from;
    std::string error;
};

namespace talk_common {

struct ActiveGameCheckStruct {
    /// Empty when the player sits at no table.
    buzz::Jid table;
    std::string error;
};

struct JoinActiveGameStruct {
    /// The table, without a resource.
    buzz::Jid from;
    std::string choice;
    std::string error;
};

} // namespace talk_common

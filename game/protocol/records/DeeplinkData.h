// A link that the server wants the client to follow.
#pragma once

#include <string>

struct DeeplinkData {
    std::string deeplink;
};

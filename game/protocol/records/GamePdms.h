// The canned messages of the table chat.
#pragma once

#include <string>
#include <vector>

struct GamePdmsStruct {
    std::vector<std::string> pdms;
};

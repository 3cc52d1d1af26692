// What the choice of login offers.
#pragma once

#include <string>

/// No message fills it yet.
struct LoginDetailsStruct {
    std::string provider;
    /// The energy that signing in earns, as it is to be shown.
    std::string reward;
};

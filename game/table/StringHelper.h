// Replacing parts of a text, and the texts of countdowns.
#pragma once

#include <string>

class StringHelper {
public:
    static std::string humanReadableTimeFromMillisecond(double milliseconds);
};

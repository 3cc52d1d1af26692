// Replacing parts of a text, and the texts of countdowns.
#pragma once

#include <string>

class StringHelper {
public:
    /// The first occurrence only; false when there is none.
    static bool replace(std::string& text, const std::string& part, const std::string& replacement);
    /// Such as "01H:02M:05S", and from one day on "02D:03H:04M".
    static std::string humanReadableTimeFromMillisecond(double milliseconds);
};

// The ids by which a profile passes for one phone. They are random, and the same at every launch.
#pragma once

#include <string>

namespace desktop {

/// 16 hexadecimal digits. It is the guest's password, so it is kept in the credential store only.
std::string androidId();
/// Ends up in the user defaults and in URLs, so it says nothing of the Android id.
std::string deviceId();
/// In the shape of a UUID.
std::string advertisingId();

} // namespace desktop

// Authenticated encryption of a text, with AES-256-GCM.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ulmek::sealed {

inline constexpr std::size_t kKeySize = 32;

/// From the system's secure generator. Throws when that fails.
std::string randomBytes(std::size_t count);

/// A fresh nonce, the encrypted text and its tag. Empty when the key has the wrong size.
std::optional<std::string> seal(std::string_view key, std::string_view text);
/// Empty when the box was changed in any way, or was sealed with another key.
std::optional<std::string> open(std::string_view key, std::string_view box);

} // namespace ulmek::sealed

// What the desktop says when no mail program takes a mail: where to write instead.
#pragma once

#include <string>

namespace desktop {

/// The toast's text. A mail without a subject leaves it out.
std::string whereToWrite(const std::string& to, const std::string& subject);
/// Shows that in one of the game's toasts, puts the address on the clipboard and logs the failure.
void tellWhereToWrite(const std::string& to, const std::string& subject);

} // namespace desktop

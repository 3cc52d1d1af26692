// What the system does for the game: opening addresses, the clipboard and the message box.
#pragma once

#include <functional>
#include <string>

namespace engine {

/// Hands an http, https, mailto or market address to the system, never through a shell. Refuses any other.
bool openUrl(const std::string& url);
/// What openUrl() hands addresses to. Without one nothing opens; runInWindow() then sets the system's.
void setUrlOpener(std::function<bool(const std::string& url)> opener);
bool hasUrlOpener();

/// The system's clipboard while a window is open, otherwise the process's own.
void setClipboardText(const std::string& text);
std::string getClipboardText();

/// A modal box with an "OK" button, drawn over whichever scene runs. It returns at once; `closed` may be empty.
void showMessageBox(const std::string& text, const std::string& title = {}, std::function<void()> closed = {});

} // namespace engine

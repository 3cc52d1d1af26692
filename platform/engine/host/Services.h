// What the system does for the game: opening addresses, the clipboard and the message box.
#pragma once

#include <functional>
#include <string>

namespace engine {

/// Hears, once and on the main thread, whether an address was opened.
using UrlOpened = std::function<void(bool opened)>;
/// Hands an address on, and tells `opened` once, from any thread, whether that worked.
using UrlOpener = std::function<void(const std::string& url, UrlOpened opened)>;

/// Hands an http, https, mailto or market address to the system, never through a shell. Refuses any other, and then
/// returns false. Whether the system managed, `opened` hears later, also for a refused address; it may be empty.
bool openUrl(const std::string& url, UrlOpened opened = {});
/// What openUrl() hands addresses to. Without one nothing opens; runInWindow() then sets systemUrlOpener().
void setUrlOpener(UrlOpener opener);
bool hasUrlOpener();
/// Runs `program` with the address as its one argument. The address counts as opened once the program exits with 0.
UrlOpener systemUrlOpener(std::string program = "xdg-open");

/// The system's clipboard while a window is open, otherwise the process's own.
void setClipboardText(const std::string& text);
std::string getClipboardText();

/// A modal box with an "OK" button, drawn over whichever scene runs. It returns at once; `closed` may be empty.
void showMessageBox(const std::string& text, const std::string& title = {}, std::function<void()> closed = {});

} // namespace engine

#include "engine/host/Services.h"

#include "engine/core/Immortal.h"
#include "engine/graphics/Sdl.h"
#include "engine/net/Url.h"

#include <algorithm>

namespace engine {
namespace {

struct Services {
    std::function<bool(const std::string&)> openUrl;
    std::string clipboard;
};

bool hasWindow() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

bool openUrl(const std::string& url) {
    // Addresses come from servers and web pages, and the system would run a file or take an option just as readily.
    const std::string scheme = schemeOf(url);
    const bool allowed = scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "market";
    const bool printable = std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
    const auto& open = immortal<Services>().openUrl;
    return allowed && printable && open && open(url);
}

void setUrlOpener(std::function<bool(const std::string&)> opener) {
    immortal<Services>().openUrl = std::move(opener);
}

bool hasUrlOpener() {
    return immortal<Services>().openUrl != nullptr;
}

void setClipboardText(const std::string& text) {
    immortal<Services>().clipboard = text;
    if (hasWindow())
        SDL_SetClipboardText(text.c_str());
}

std::string getClipboardText() {
    const sdl::Handle<char, SDL_free> text(hasWindow() ? SDL_GetClipboardText() : nullptr);
    return text ? text.get() : immortal<Services>().clipboard;
}

} // namespace engine

#include "engine/host/Services.h"

#include "base/MainQueue.h"
#include "engine/core/Immortal.h"
#include "engine/graphics/Sdl.h"
#include "engine/host/Launch.h"
#include "engine/net/Url.h"

#include <algorithm>

namespace engine {
namespace {

struct Services {
    UrlOpener openUrl;
    std::string clipboard;
};

bool hasWindow() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

bool openUrl(const std::string& url, UrlOpened opened) {
    // The opener may answer from another thread, or before it returns; the caller hears in a later frame either way.
    UrlOpened tell = [opened = std::move(opened)](bool result) {
        if (opened)
            base::MainQueue::post([opened, result] { opened(result); });
    };
    // Addresses come from servers and web pages, and the system would run a file or take an option just as readily.
    const std::string scheme = schemeOf(url);
    const bool allowed = scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "market";
    const bool printable = std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
    const UrlOpener& open = immortal<Services>().openUrl;
    if (!allowed || !printable || !open) {
        tell(false);
        return false;
    }
    open(url, std::move(tell));
    return true;
}

UrlOpener systemUrlOpener(std::string program) {
    return [program = std::move(program)](const std::string& url, UrlOpened opened) {
        launchProgram({program, url}, std::move(opened));
    };
}

void setUrlOpener(UrlOpener opener) {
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

/*
 * Shows a web page under a title bar and keeps addresses meant for the game from being loaded.
 * onEnter builds the backdrop, the bar, the close button and then the page, in that order because
 * the button and the page are placed from the bar. The cross, the back key and a game link
 * accepted by the delegate lead to backButton, which takes the layer down and tells the app
 * delegate.
 */
#include "screens/web/WebViewLayer.h"

#include "app/AppCore.h"
#include "base/Settings.h"
#include "engine/Engine.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/device/GameHelper.h"
#include "ui/kit/Fonts.h"

using namespace engine;

namespace {

enum Tag { kTitleTag = 640, kBarTag = 10101, kBackdropTag = 10102, kCloseMenuTag = 10103, kLoadingIconTag = 10106 };
constexpr int kCloseMenuZ = 1000;

/// Below the safe-area margin.
constexpr float kBarHeight = 67;
constexpr float kIconLingerSeconds = 2;

constexpr Color kBackdropColor{0, 0, 0, 180};
constexpr Color kBarColor{241, 235, 157};
constexpr Color kTitleColor{33, 68, 68};

/// Such an address is a command to the game, and is never loaded.
bool isForTheGame(const std::string& url) {
    return url.find(base::Settings::text("web.finish_url")) != std::string::npos || GameHelper::isDeepLinkUrl(url);
}

} // namespace

void WebViewLayer::setURLToWebView(std::string url) {
    ulmek::DeviceHelper::getInstance()->formatUrl(url);
    _url = std::move(url);
}

void WebViewLayer::setTitleToWebView(const std::string& title) {
    // Before createTitleBar has run there is no label, so a title given too early is dropped and
    // not kept for later.
    if (_title)
        _title->setString(title);
}

void WebViewLayer::onEnter() {
    acceptTouchesOnPopUp();
    add(ColorLayer::create(kBackdropColor), {.tag = kBackdropTag});
    createTitleBar();
    showCloseButton();

    // A game address that the delegate declines leaves the layer open with an empty view, because
    // createPage(false) loads nothing.
    const bool isPage = !isForTheGame(_url);
    if (!isPage && AppCore::getDelegate()->isDeepLinkOrFinishUrlString(_url))
        return backButton();
    createPage(isPage);
    addBackKeyListener([this] { backButton(); });
}

void WebViewLayer::backButton() {
    removeAllListeners(true);
    // Nothing after this reads a member, so the last call does not depend on the layer still
    // existing.
    removeFromParent();
    AppCore::getDelegate()->webViewCloseButtonPressed();
}

void WebViewLayer::createTitleBar() {
    // With a safe-area margin of 40 the bar is 107 high. The title sits 33.5 above the bar's lower
    // edge and so stays clear of the margin.
    const float height = kBarHeight + AppCore::getDelegate()->getMaxSafeAreaFromTopAndBelow();
    _bar = add(ColorLayer::create(kBarColor, {getWidth(), height}), {.at = {0, getHeight() - height}, .tag = kBarTag});
    _title = _bar->add(Label::create("WEB VIEW", font::kBold, 28, kTitleColor),
                       {.at = {getWidth() / 2, kBarHeight / 2}, .tag = kTitleTag});

    _loadingIcon = Sprite::create("loadingicon.png");
    _bar->add(_loadingIcon,
              {.at = {_loadingIcon->getWidth(), height / 2}, .z = kLoadingIconTag, .tag = kLoadingIconTag});
    _loadingIcon->runAction(act::forever(act::rotateBy(1, 360)));
}

void WebViewLayer::showCloseButton() {
    auto* cross = MenuItem::create("cross_btn.png", [this] { backButton(); });
    cross->setPosition(_bar->pointAt(1, 0.5f) - cross->pointAt(1, 0));
    _bar->add(Menu::create({cross}), {.z = kCloseMenuZ, .tag = kCloseMenuTag});
}

void WebViewLayer::createPage(bool load) {
    const Size size(getWidth(), getHeight() - _bar->getHeight());
    auto* page = add(WebView::create(size), {.at = size.center()});
    // A failed load ends the icon as well, otherwise it would turn for as long as the layer is
    // open.
    page->didFinishLoading = page->didFailLoading =
        guarded(this, [this](const std::string&) { stopLoadingIconSoon(); });

    // A phone asks this from its web view's thread. The link runs even if the layer has gone in the meantime.
    page->shouldStartLoading = [layer = Weak<WebViewLayer>(this)](const std::string& url) {
        if (!isForTheGame(url))
            return true;
        // The view gets its refusal at once, while the delegate decides later on the main thread.
        // The layer is tested after the delegate's call, since handling the link may itself have
        // removed it.
        Scheduler::runOnMainThread([layer, url] {
            if (AppCore::getDelegate()->isDeepLinkOrFinishUrlString(url) && layer && layer->getParent())
                layer->backButton();
        });
        return false;
    };
    if (load)
        page->loadUrl(_url);
}

void WebViewLayer::stopLoadingIconSoon() {
    runAfter(kIconLingerSeconds, [this] {
        _loadingIcon->setVisible(false);
        _loadingIcon->stopAllActions();
    });
}

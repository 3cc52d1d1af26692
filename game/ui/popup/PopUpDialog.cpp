/*
 * Builds the pop-up's bare frame, attaches it to the current screen and takes it down again.
 * Everything visible here hangs on the backdrop, whose tag and position stand for those of the
 * whole pop-up. Removal runs through removeDialog(), directly or after a slide, and clears the
 * node pointers, so methods that may be called later test them first. Leaving the scene then
 * cancels downloads and tells AppCore that the pop-up is gone.
 */
#include "ui/popup/PopUpDialog.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "log/Log.h"

using namespace engine;

namespace {

constexpr int kPopUpZ = 1500;
constexpr int kLeavingZ = 99;
constexpr int kBackdropOpacity = 160;
constexpr float kFadeInSeconds = 0.1f;
constexpr float kSlideOutSeconds = 0.25f;
constexpr float kSlideOutEasing = 0.25f;
constexpr const char* kDismissTick = "dismiss";

// Shares of the screen, not fixed sizes: a POPUP_BUY on a screen of 640 by 1000 gets a panel of
// about 416 by 350.
Size panelSizeFor(POPUP_TYPE kind, Size screen) {
    switch (kind) {
    case POPUP_BUY:
    case POPUP_CONFIRM:
    case POPUP_QUIT:
    case POPUP_RATE_US:
        return screen.scaled(0.65f, 0.35f);
    case POPUP_LOGIN:
        return screen.scaled(0.86f, 0.67f);
    default:
        return screen.scaled(0.47f, 0.27f);
    }
}

} // namespace

PopUpDialog::PopUpDialog(POPUP_TYPE kind) : _kind(kind), _visibleSize(visibleSize()) {
    // Comes first, because the touch listener, the panel and the icon all belong to it. It starts
    // clear so that the fade below has something to bring in.
    _backdrop = add(ColorLayer::create(color::kClear));
    acceptTouchesOnPopUp();
    createAndShowPopUp(kind);
    _backdrop->runAction(act::fadeTo(kFadeInSeconds, kBackdropOpacity));
    if (kind == POPUP_RATE_US)
        listenForKeys();
}

PopUpDialog::~PopUpDialog() = default;

std::string PopUpDialog::getFrameNameForType(POPUP_TYPE kind) {
    switch (kind) {
    case POPUP_ERROR:
        return "caution.png";
    case POPUP_LOGGING_OUT:
    case POPUP_WARNING:
        return "loggedout_vexlo.png";
    case POPUP_LOGGING_IN:
        return "loggedin_vexlo.png";
    case POPUP_BUY:
        return "buychips.png";
    case POPUP_TIMED_OUT:
        return "timedout.png";
    case POPUP_INVITE_FRIENDS:
        return "invitefriends.png";
    case POPUP_QUIT:
        return "quit.png";
    case POPUP_RATE_US:
        return "rateus.png";
    case POPUP_LOGIN:
        return "jx_login_vexlo.png";
    default:
        return "toastvexlo.png";
    }
}

void PopUpDialog::createAndShowPopUp(POPUP_TYPE kind) {
    // Both start empty, so that a missing picture costs only its look.
    _panel = _backdrop->add(NineSlice::create());
    // The icon is placed relative to the panel, so the panel needs its size and position before
    // that.
    restylePanel("popopbg.png", panelSizeFor(kind, _visibleSize));
    _icon = _backdrop->add(Sprite::create());
    _icon->setPicture(getFrameNameForType(kind));
    _icon->setVisible(false);

    // The login icon goes by the panel's left edge, while the others stand over its top.
    if (kind == POPUP_LOGIN)
        _icon->setPosition(_panel->getPosition() + _panel->pointAt(-0.5f, 0.3f) + _icon->pointAt(0.4f, 0.5f));
    else
        placeIconAbovePanel();

    // With no screen on display the pop-up is built but stays unattached.
    if (Node* screen = scenes().getScreen())
        screen->addChild(this, kPopUpZ);
}

void PopUpDialog::restylePanel(std::string_view picture, Size size) {
    _panel->setPicture(picture);
    _panel->setContentSize(size);
    _panel->setPosition(_visibleSize.center());
}

void PopUpDialog::setPanelHeight(float height) {
    _panel->setContentSize({_panel->getWidth(), height});
}

void PopUpDialog::placeIconAbovePanel() {
    // The icon's lower edge overlaps the panel a little: for a panel 300 high and an icon of 80,
    // the icon's centre is 135 + 40 = 175 above the panel's, and its lower edge 15 below the
    // panel's top.
    _icon->setPosition(_panel->getPosition() + _panel->pointAt(0, 0.45f) + _icon->pointAt(0, 0.5f));
}

void PopUpDialog::emptyPanel() {
    // Forgotten before the children go, so that later layout code sees no message instead of
    // measuring a removed one.
    _message = nullptr;
    _scrollView = nullptr;
    _panel->removeAllChildren();
}

void PopUpDialog::setTag(int tag) {
    if (_backdrop)
        _backdrop->setTag(tag);
}

int PopUpDialog::getTag() const {
    return _backdrop ? _backdrop->getTag() : kNoTag;
}

void PopUpDialog::setXYPosition(Vec2 position) {
    if (_backdrop)
        _backdrop->setPosition(position);
}

void PopUpDialog::dismissDialogIn(int seconds) {
    // The tick has a name so that either way of removal can cancel it.
    schedule(kDismissTick, static_cast<float>(seconds), [this](float elapsed) { schedulerCallBack(elapsed); });
}

void PopUpDialog::schedulerCallBack(float) {
    AppCore::getDelegate()->removeMessageDialogWithTimeout();
}

void PopUpDialog::removeDialogWithAnimation() {
    // Only this kind slides out; the others, and a pop-up already without its panel, are removed
    // at once.
    if (_kind != POPUP_RESERVED_5 || !_panel)
        return removeDialog();

    // Its slot is free already: a timer left running would close the next pop-up in it.
    unschedule(kDismissTick);
    // Drops from 1500 to 99, so that a pop-up opened during the slide lies above the leaving one.
    setLocalZOrder(kLeavingZ);
    // A whole screen's height downwards takes the panel out of sight from wherever it stands. The
    // backdrop fades over the same quarter of a second, and the real removal waits for the slide
    // to end.
    const Action slide = act::moveBy(kSlideOutSeconds, {0, -_visibleSize.height}).eased(ease::out(kSlideOutEasing));
    _panel->runAction(act::sequence(slide, [this] { removeDialog(); }));
    _backdrop->runAction(act::fadeOut(kSlideOutSeconds));
}

void PopUpDialog::removeDialog() {
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_ERROR, "PopUpDialog", "SETTING NULL ON REMOVE DIALOG");
    removePartyMenu();
    // The forms are told while the nodes are still in place, since an edit box has to give up the
    // keyboard before it goes.
    for (const auto& form : _forms)
        form->onRemoved();
    // The stored id becomes 0 in the same step, so a removed listener's id is never kept.
    removeListener(std::exchange(_keyListener, 0));
    unschedule(kDismissTick);
    if (_backdrop)
        _backdrop->removeListener(std::exchange(_touchListener, 0));

    // The nodes outlive their removal by a frame, in which nothing may take them for still shown.
    _message = nullptr;
    _scrollView = nullptr;
    _icon = nullptr;
    _panel = nullptr;
    _backdrop = nullptr;
    removeAllChildren();
    removeFromParent();
}

void PopUpDialog::removePartyMenu() {
    // Looked up on the pop-up itself and not on the panel, so emptyPanel() doesn't reach this
    // menu.
    auto* menu = getChildByTag<Menu>(kPartyMenuTag);
    if (!menu)
        return;
    // Disabled and stripped of listeners before it is detached, because it still exists for the
    // rest of the frame and must not react to a touch.
    menu->setEnabled(false);
    menu->removeAllListeners();
    menu->removeFromParent();
    _selectedItem = nullptr;
}

void PopUpDialog::onExit() {
    // The list is emptied before the first cancellation, so the loop walks its own copy and a
    // second exit has nothing left to cancel.
    for (const int request : std::exchange(_pendingDownloads, {}))
        AppCore::canceldownloadImageCallback(request);
    // The delegate may be null here, in which case there is no slot to clear.
    if (AppCore* app = AppCore::getDelegate())
        app->markPopUpDialogDestroyed(this);
}

// The pop-up's text, and where each kind puts it.
#include "ui/popup/PopUpDialog.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kPanelShareOfScreen = 0.75f;
constexpr float kTextShareOfPanel = 0.79f;
constexpr float kWideTextShareOfPanel = 0.95f;
constexpr float kSmallFontSize = 22;
/// A text that is too long even at this size scrolls.
constexpr float kLeastFontSize = 20;
constexpr float kShrinkStep = 2;
constexpr float kRoomForButtons = 115;
constexpr float kGapUnderIcon = 10;
constexpr float kSpinnerTurnSeconds = 1;

bool hasSpinner(POPUP_TYPE kind) {
    return kind == POPUP_LOGGING_IN || kind == POPUP_LOGIN;
}

bool asksQuestion(POPUP_TYPE kind) {
    return kind == POPUP_BUY || kind == POPUP_CONFIRM || kind == POPUP_QUIT;
}

} // namespace

// The first call creates the text; later ones replace the string and fit it again. The kind is
// changed before the spinner is shown, because changeKind sets the icon's picture and place, which
// showSpinner then overrides.
void PopUpDialog::setMessage(POPUP_TYPE kind, const std::string& text) {
    if (!_backdrop)
        return;
    if (_message) {
        _message->setString(text);
        fitMessage();
    } else {
        widenPanel();
        createMessage(text, kind == POPUP_MESSAGE_SMALL ? kSmallFontSize : _fontSize, kTextShareOfPanel);
    }
    changeKind(kind);

    if (hasSpinner(kind)) {
        showSpinner();
        _icon->runAction(act::forever(act::rotateBy(kSpinnerTurnSeconds, 360)));
    } else if (kind == POPUP_ONE_BUTTON) {
        centerMessageAt(0.75f * _panel->getHeight());
    } else {
        // In a panel 400 high the text's centre goes to (400 - 115) / 2 = 142.5, below the middle
        // at 200.
        if (asksQuestion(kind) || kind == POPUP_RATE_US)
            centerMessageAt((_panel->getHeight() - kRoomForButtons) / 2);
        _icon->setVisible(false);
    }
}

void PopUpDialog::setMessage(POPUP_TYPE kind, const std::string& text, const std::string& fontName, int fontSize) {
    if (!_backdrop)
        return;
    _fontName = fontName;
    _fontSize = fontSize;
    widenPanel();
    if (_message)
        _message->setDimensions(kTextShareOfPanel * _panel->getWidth(), 0.5f * _panel->getHeight());
    else
        createMessage(text, static_cast<float>(fontSize), kWideTextShareOfPanel);

    if (asksQuestion(kind) && _scrollView) {
        // The icon is the backdrop's child, the text the panel's.
        const float iconBottom = _icon->getBoundingBox().minY() - _panel->getBoundingBox().minY();
        centerMessageAt(iconBottom - kGapUnderIcon - 0.5f * _scrollView->getHeight());
    }
    changeKind(kind);
    if (hasSpinner(kind))
        showSpinner();
    else
        _icon->setVisible(false);
}

// Must run before the text is created, whose width is a share of the panel's. The height stays as
// it was.
void PopUpDialog::widenPanel() {
    _panel->setContentSize({kPanelShareOfScreen * _visibleSize.width, _panel->getHeight()});
}

void PopUpDialog::createMessage(const std::string& text, float fontSize, float shareOfPanel) {
    resetData();
    _messageSize = fontSize;
    _message = Label::create(text, {.font = _fontName,
                                    .size = fontSize,
                                    .color = color::kBlack,
                                    .width = shareOfPanel * _panel->getWidth(),
                                    .align = Align::Center,
                                    .valign = VAlign::Center});
    addScrollviewForMessageLabel(_message);
}

void PopUpDialog::addScrollviewForMessageLabel(Label* label) {
    Size window = _panel->getContentSize().scaled(0.83f, 0.5f);
    // The window may not be narrower than the label. On a panel 600 wide it starts at 498, enough
    // for a text of 79% (474), but one of 95% widens it to 570.
    window.width = std::max(window.width, label->getWidth());
    _scrollView = _panel->add(ScrollView::create(window), {.at = _panel->getCenter(), .anchor = anchor::kCenter});
    _scrollView->getContent()->addChild(label);
    fitMessage();
}

void PopUpDialog::fitMessage() {
    // Starts again from the size first asked for, so a shorter text can grow back after a long one
    // was shrunk.
    if (_message->getFontSize() != _messageSize)
        _message->setFontSize(_messageSize);
    // The size is tested before each step, so it can end just below the least size: 26 goes down
    // to 20 at most, but 25 can reach 19.
    while (_message->getHeight() > _scrollView->getHeight() && _message->getFontSize() > kLeastFontSize)
        _message->setFontSize(_message->getFontSize() - kShrinkStep);

    // A countdown rewrites its text every second, which must not scroll the reader back to the top.
    if (_scrollView->getInnerSize().height != std::max(_message->getHeight(), _scrollView->getHeight()))
        _scrollView->setInnerSize(_message->getContentSize());
    // Centred in the inner area, so that a short text stands in the middle of the window.
    _message->setPosition(_scrollView->getInnerSize().center());
}

void PopUpDialog::changeKind(POPUP_TYPE kind) {
    // Stores the new kind and compares the old one in a single step. If the kind is the same, the
    // icon keeps its picture and place.
    if (std::exchange(_kind, kind) == kind)
        return;
    _icon->setPicture(getFrameNameForType(kind));
    placeIconAbovePanel();
}

void PopUpDialog::showSpinner() {
    _icon->setPicture("loadingicon.png");
    // Half the panel up and half the icon down puts the icon inside the panel, against its top
    // edge. With heights of 300 and 60 it is centred 120 above the panel's middle.
    _icon->setPosition(_panel->getPosition() + _panel->pointAt(0, 0.5f) - _icon->pointAt(0, 0.5f));
    _icon->setVisible(true);
}

// Moves the scroll view, not the label, which keeps its place inside it. The height is measured
// from the panel's bottom, and before a text exists nothing happens.
void PopUpDialog::centerMessageAt(float y) {
    if (_scrollView)
        _scrollView->setPosition({_panel->getWidth() / 2, y});
}

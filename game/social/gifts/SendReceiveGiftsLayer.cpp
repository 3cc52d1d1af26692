/*
 * Opens and closes the gifts screen and switches it between sending and receiving. Entering builds
 * the panels, buttons and table, then runs the callback of one tab. Both callbacks work on the
 * same table, buttons and heading, and `_sendSelected` tells the shared code which tab it serves.
 * Taps outside the panel, the back key and the cross button close the screen through backButton().
 * A running animation holds up both the switching and the closing.
 */
#include "social/gifts/GiftsParts.h"

using namespace engine;
using namespace gifts;

SendReceiveGiftsLayer* SendReceiveGiftsLayer::create() {
    return make<SendReceiveGiftsLayer>();
}

bool SendReceiveGiftsLayer::init() {
    // Asked for before the screen is entered, because onEnter() picks the tab from the list as it
    // stands by then.
    core().getReceivedGiftsListFromServer();
    return true;
}

void SendReceiveGiftsLayer::onEnter() {
    if (const SendReceiveGiftUIData* texts = core().getSendReceiveGiftUIData())
        _texts = *texts;

    createPanels();
    listenForClosing();
    createTabMenu();
    createSelectAllBox();
    createTable();
    initFriendListWithText("");
    addCoinImage();

    // Selecting the tab that is selected already does nothing, so start from the other one.
    _sendSelected = !core().getReceivedGiftsList().empty();
    // With gifts waiting, `_sendSelected` starts as true, so receivedGiftsCallback() gets past its
    // guard and opens the receive tab.
    if (_sendSelected)
        receivedGiftsCallback();
    else
        sendGiftsCallback();
}

void SendReceiveGiftsLayer::onExit() {
    _selectedIds.clear();
    _friends.clear();
    _texts = {};
}

void SendReceiveGiftsLayer::sendGiftsCallback() {
    if (_sendSelected || isAnimationRunning())
        return;
    // Set before the list is built, as initFriendListWithText() does nothing on the receive tab
    // and showNoFriendsToInviteUI() picks its buttons by this field.
    _sendSelected = true;
    // Shows the whole send group, the disabled button included. showNoFriendsToInviteUI() then
    // hides what doesn't suit the list, so it has to come later.
    changeButtonStatus(true);
    initFriendListWithText("");
    showNoFriendsToInviteUI(_friends.empty());
    if (!_friends.empty())
        createTextField();
    _table->reloadData();
    _table->jumpToTop();
    disableButtonsIfNoFriendForGift();
}

void SendReceiveGiftsLayer::receivedGiftsCallback() {
    if (!_sendSelected || isAnimationRunning())
        return;
    _sendSelected = false;
    _search.text.clear();
    removeTextField();
    removeNoResult();
    changeButtonStatus(false);
    refreshReceivedGiftList();
    _table->jumpToTop();
}

void SendReceiveGiftsLayer::changeButtonStatus(bool sendTab) {
    for (Node* node : std::initializer_list<Node*>{_buttons.sendTab.selected, _buttons.receiveTab.deselected,
                                                   _buttons.selectAllBox, _buttons.send, _buttons.disabledSend})
        node->setVisible(sendTab);
    for (Node* node : {_buttons.sendTab.deselected, _buttons.receiveTab.selected, _buttons.acceptAll})
        node->setVisible(!sendTab);
    placeHeading(sendTab);
}

void SendReceiveGiftsLayer::showNoFriendsToInviteUI(bool empty) {
    _table->setVisible(!empty);
    _panel.body->setVisible(empty);
    if (_sendSelected) {
        _buttons.disabledSend->setVisible(empty);
        _buttons.selectAllBox->setVisible(!empty);
    } else {
        _buttons.acceptAll->setVisible(!empty);
    }
    // The choice depends on `empty` alone: on either tab, the empty screen takes
    // receive_heading_text and the filled one send_heading_text.
    _panel.heading->setString(empty ? textOr(_texts.receive_heading_text, kInviteHeading)
                                    : textOr(_texts.send_heading_text, kOncePerDayHeading));
    placeHeading(_sendSelected && !empty);
}

// Beside the search field the heading starts at the panel's middle, otherwise it is centred there.
// On a panel 600 wide the field spans 30 to 270, and the heading starts at 300.
void SendReceiveGiftsLayer::placeHeading(bool besideSearchField) {
    Label* heading = _panel.heading;
    heading->setAnchorPoint(besideSearchField ? anchor::kLeft : anchor::kCenter);
    heading->setPosition(_panel.outer->pointAt(0.5, 1) - Vec2(0, heading->getHeight()));
}

void SendReceiveGiftsLayer::inviteItemCallback() {
    if (!isAnimationRunning())
        core().shareViaWhatsApp();
}

void SendReceiveGiftsLayer::listenForClosing() {
    // Both ends of the touch must lie outside the panel, so a drag that starts on the panel and
    // slips off it doesn't close the screen.
    addTouchListener({.ended = [this](Touch& touch) {
        if (!_panel.outer->containsWorldPoint(touch.startLocation) && !_panel.outer->containsWorldPoint(touch.location))
            backButton();
    }});
    addBackKeyListener([this] { backButton(); });
}

void SendReceiveGiftsLayer::backButton() {
    if (isAnimationRunning())
        return;
    // Timers and listeners go before the layer does, so that neither calls into a screen that is
    // being taken down.
    unscheduleAll();
    removeAllListeners();
    core().removeSendReceiveGiftLayer();
}

void SendReceiveGiftsLayer::onCrossButtonTouch(Node*, TouchPhase phase) {
    if (phase == TouchPhase::Ended)
        backButton();
}

// What the pop-up does with touches, keys and typed text.
#include "ui/popup/PopUpDialog.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "log/Log.h"
#include "ui/kit/ModalLayer.h"

using namespace engine;

namespace {

constexpr float kPressedScale = 0.95f;
/// How far a finger may stray, as a share of the item's size, before the item looks released.
constexpr float kPressSlack = 1.1f;

void logError(const char* line) {
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_ERROR, "PopUpDialog", std::string(line));
}

// Asked while the finger moves and again just before activation, since the menu or the item can be
// hidden or disabled in between.
bool isUsable(const Menu* menu, const MenuItem* item) {
    return menu->isVisible() && menu->isEnabled() && item->isVisible() && item->isEnabled();
}

// Changes only how the item looks; releaseMenuItem decides whether it is activated. For an item
// 100 wide, local x from 0 to 110 counts as inside.
void dragOver(const Menu* menu, MenuItem* item, Vec2 point) {
    const Vec2 local = item->toLocal(point);
    const bool inside = Rect({}, item->getContentSize() * kPressSlack).contains(local) && isUsable(menu, item);
    if (inside)
        debugLog("sprite moved... x = %f, y = %f", local.x, local.y);
    item->setScale(inside ? kPressedScale : 1);
}

} // namespace

// Further calls have no effect once the listener exists. Every touch is claimed, wherever it
// lands, so that nothing beneath the pop-up reacts to it.
void PopUpDialog::acceptTouchesOnPopUp() {
    if (!_backdrop || _touchListener)
        return;
    _touchListener = _backdrop->addTouchListener({.began = [this](Touch& touch) {
        onTap(touch);
        return true;
    }});
}

void PopUpDialog::onTap(Touch& touch) {
    touch.stopPropagation();
    if (_panel && _panel->containsWorldPoint(touch.location)) {
        logTouchBegan(_backdrop, touch);
        return;
    }
    AppCore::getDelegate()->removePopupOneButton();
    // The listener is tested anew for each form, so the forms stop being told as soon as it is
    // gone.
    for (const auto& form : _forms)
        if (_keyListener)
            form->onTapOutside();
}

void PopUpDialog::listenForKeys() {
    // The old listener goes first, or a second call would make one key press count twice.
    removeListener(_keyListener);
    _keyListener = addKeyListener([this](KeyEvent& event) { onKeyReleased(event); });
}

void PopUpDialog::onKeyReleased(KeyEvent& event) {
    // Stopped for every key, even those ignored here, so that none reaches what lies under the
    // pop-up.
    event.stopPropagation();
    if (event.key != Key::Back)
        return;
    AppCore* app = AppCore::getDelegate();
    if (_kind == POPUP_EDIT_GUEST_NAME)
        app->removeEditGuestNameDialog("", "");
    else if (_kind == POPUP_RATE_US)
        app->removeInputDialog(POPUP_RATE_US);
    app->removePopupOneButton();
}

// Replaces the menu's own listeners, so that a press isn't handled twice. All menus passed in
// share _selectedItem, and began sets it for the events that follow.
void PopUpDialog::acceptTouchesOnMenu(Menu* menu) {
    menu->removeAllListeners();
    menu->addTouchListener({
        .began = [=, this](Touch& touch) { return pressMenuItem(menu, touch); },
        .moved =
            [=, this](Touch& touch) {
                if (_selectedItem)
                    dragOver(menu, _selectedItem, touch.location);
            },
        .ended = [=, this](Touch& touch) { releaseMenuItem(menu, touch.location); },
        .cancelled =
            [this](Touch&) {
                if (_selectedItem)
                    _selectedItem->setScale(1);
            },
        .swallows = false,
    });
}

bool PopUpDialog::pressMenuItem(Menu* menu, Touch& touch) {
    // An item remembered from an earlier press is put back to full size before it is replaced.
    if (_selectedItem)
        _selectedItem->setScale(1);
    _selectedItem = menu->isVisible() && menu->isEnabled() ? menu->itemAt(touch.location) : nullptr;
    if (!_selectedItem) {
        logError("SETTING NULL ON TOUCH BEGAN");
        // The touch is stopped only when an item was hit; otherwise other listeners still get it.
        return false;
    }
    logTouchBegan(_selectedItem, touch);
    _selectedItem->setScale(kPressedScale);
    logError("SETTING VALUE ON DIALOG TOUCH BEGAN");
    touch.stopPropagation();
    return true;
}

void PopUpDialog::releaseMenuItem(Menu* menu, Vec2 point) {
    if (!_selectedItem)
        return;
    // Full size must be back before the posted step tests the point, or the test would use the
    // item shrunk to 95%.
    _selectedItem->setScale(1);
    // Activation waits until touch handling is over, since the item's action may remove the very
    // menu whose listener is running. The item is captured by value, so a new press in between
    // can't change which one is activated.
    post([this, menu = Weak<Menu>(menu), item = _selectedItem, point] {
        // The pop-up may have been removed since the finger left.
        if (!_backdrop || !menu || !item || !item->containsWorldPoint(point) || !isUsable(menu, item))
            return;
        const Vec2 local = item->toLocal(point);
        debugLog("sprite popup dialog ENDED... x = %f, y = %f", local.x, local.y);
        item->activate();
    });
}

void PopUpDialog::editBoxEditingDidBegin(EditBox* box) {
    debugLog("editBox %p DidBegin !", static_cast<void*>(box));
}

void PopUpDialog::editBoxTextChanged(EditBox* box, const std::string&) {
    editBoxEditingDidBegin(box);
}

void PopUpDialog::editBoxEditingDidEnd(EditBox* box) {
    debugLog("editBox %p DidEnd !", static_cast<void*>(box));
}

void PopUpDialog::editBoxReturn(EditBox* box) {
    debugLog("editBox %p was returned !", static_cast<void*>(box));
    // The first form that claims the box ends the search. The party code is tried only if none
    // does and the return key was really pressed.
    for (const auto& form : _forms)
        if (form->onReturn(box))
            return;
    if (box->wasReturnKeyPressed())
        submitPartyCode(box);
}

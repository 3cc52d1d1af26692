/*
 * Shows a strip of emoticons with a gap in its middle, and reports the tapped one to the app
 * delegate and then to an optional notifier. The strip is built on the first onEnter and kept,
 * while its listeners come and go with showing, hiding, entering and leaving. A touch beside the
 * strip hides the picker.
 */
#include "social/chat/ChatEmotionsLayer.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "ui/kit/AssetManager.h"
#include "ui/kit/ModalLayer.h"

#include <cmath>

using namespace engine;

namespace {

constexpr const char* kEmoticons[] = {"vexlo_emoji_laugh1.png", "vexlo_emoji_cry1.png", "vexlo_emoji_punch1.png",
                                      "vexlo_emoji_rage1.png"};
constexpr int kEmoticonsPerSide = 2;
constexpr float kGap = 15;

} // namespace

ChatEmotionsLayer* ChatEmotionsLayer::create() {
    return make<ChatEmotionsLayer>();
}

void ChatEmotionsLayer::onEnter() {
    // The layer may enter the scene again, and a second strip would then lie over the first.
    if (!_strip)
        createStrip();
    startListening();
}

void ChatEmotionsLayer::onExit() {
    stopListening();
}

void ChatEmotionsLayer::createStrip() {
    AssetManager* assets = AssetManager::getInstance();
    // Leaves room for a seat's picture between the two pairs.
    Sprite* spacer = add(assets->createFromSpriteSheetWithFrameName("player_gl.png"));
    spacer->setVisible(false);

    _strip = add(assets->scale9CreateFromSpriteSheetWithFrameName("emo_bg_2.png"), {.at = getCenter()});
    _strip->setContentSize({getWidth(), 0.09f * visibleSize().height});
    Menu* menu = _strip->add(Menu::create());
    menu->setContentSize(_strip->getContentSize());

    const Size slot = _strip->getContentSize().scaled(0.15, 0.9);
    float left = kGap;
    // Tags start at 1, because animateToShow reports 0 when the picker is hidden.
    int number = 0;
    for (const char* picture : kEmoticons) {
        auto* item = menu->add(MenuItem::create(assets->createFromSpriteSheetWithFrameName(picture),
                                                [this](Node* sender) { buttonCallBack(sender); }),
                               {.at = {left + slot.width / 2, _strip->getCenter().y}, .tag = ++number});
        // Width and height are scaled separately, so a picture fills its slot even if its
        // proportions change.
        item->setScale(slot.width / item->getWidth(), slot.height / item->getHeight());
        // On a strip 800 wide a slot is 120, and the first pair is centred at 75 and 210. With a
        // spacer 100 wide the second pair follows at 445 and 580.
        left += slot.width + kGap + (number == kEmoticonsPerSide ? std::trunc(spacer->getWidth()) : 0);
    }
}

void ChatEmotionsLayer::startListening() {
    // onEnter followed by animateToShow(true) would otherwise leave two sets of listeners.
    stopListening();
    acceptTouchesOnPopUp();
    _keyListener = addBackKeyListener({});
}

void ChatEmotionsLayer::acceptTouchesOnPopUp() {
    if (!_strip)
        return;
    _strip->addTouchListener({.began = [this](Touch& touch) {
        // Stopped before the test, so a touch that closes the picker does not also act on what
        // lies behind it.
        touch.stopPropagation();
        if (!touchBeganOn(_strip, touch)) {
            animateToShow(false);
            return false;
        }
        return true;
    }});
}

void ChatEmotionsLayer::stopListening() {
    // The stored id is zeroed in the same step, so a repeated call does not pass on an old one.
    removeListener(std::exchange(_keyListener, 0));
    if (_strip)
        _strip->removeAllListeners();
}

void ChatEmotionsLayer::setEmoticonsLayerVisible(bool visible) {
    if (_strip)
        _strip->setVisible(visible);
}

void ChatEmotionsLayer::animateToShow(bool show) {
    setVisible(show);
    if (show) {
        setEmoticonsLayerVisible(true);
        return startListening();
    }
    stopListening();
    // The first hide reports nothing, since exchange returns the old false. From the second on,
    // the delegate gets 0.
    if (std::exchange(_wasHiddenBefore, true))
        AppCore::getDelegate()->setEmoticonUsedValue(0);
}

void ChatEmotionsLayer::buttonCallBack(Node* item) {
    AppCore::getDelegate()->setEmoticonUsedValue(item->getTag());
    if (_notifier)
        _notifier(this, item->getTag());
}

#include "screens/prompts/MoneyUpdateLayer.h"

#include "screens/prompts/PromptParts.h"
#include "table/GameSoundManager.h"
#include "ui/LayerManger.h"

using namespace engine;

MoneyUpdateLayer* MoneyUpdateLayer::createMoneyUpdateLayer(const std::string& message, bool win) {
    return make<MoneyUpdateLayer>(message, win);
}

void MoneyUpdateLayer::onEnter() {
    createBackground();
    createMessage();
    createCloseButton();
    acceptTouches(_panel);
}

void MoneyUpdateLayer::onExit() {
    LayerManger::getInstance()->markMoneyUpdateLayerDestroyed();
}

void MoneyUpdateLayer::createBackground() {
    const char* picture = _win ? "vexlo_moneyupdatepopup_win.png" : prompt::kDarkPanel;
    _panel = add(NineSlice::create(picture, getContentSize().scaled(0.9f, 0.3f)), {.at = getCenter()});
}

void MoneyUpdateLayer::createMessage() {
    float textBottom = 0;
    if (!_win) {
        Button* buy =
            prompt::button(prompt::kYellowButton, "Buy Chips", color::kWhite, [this] { buyChipsButtonPressed(); });
        _panel->add(buy, {.at = {_panel->getWidth() / 2, 0.7f * buy->getHeight()}});
        textBottom = 1.2f * buy->getHeight();
    }

    Label* text = prompt::textBlock(_message, 40, 0.9f * _panel->getWidth());
    if (const float tallest = 0.75f * getHeight(); text->getHeight() > tallest) {
        text->setDimensions(text->getWidth(), tallest);
        text->setShrinkToFit(true);
    }
    if (text->getHeight() > 0.95f * (_panel->getHeight() - textBottom))
        _panel->setContentSize({_panel->getWidth(), textBottom + 1.1f * text->getHeight()});
    _panel->add(text, {.at = {_panel->getWidth() / 2, (textBottom + _panel->getHeight()) / 2}});
}

void MoneyUpdateLayer::buyChipsButtonPressed() {
    backButton();
    GameSoundManager::getInstance()->playButtonClickEffect();
    LayerManger::getInstance()->showInAppLayer();
}

void MoneyUpdateLayer::backButton() {
    LayerManger::getInstance()->removeMoneyUpdateLayer();
}

#include "screens/prompts/FacebookPopupLayer.h"

#include "app/AppCore.h"
#include "screens/prompts/PromptParts.h"
#include "table/GameSoundManager.h"
#include "ui/LayerManger.h"
#include "ui/kit/AssetManager.h"

using namespace engine;

FacebookPopupLayer* FacebookPopupLayer::createFbPopupLayer(const std::string& message) {
    return make<FacebookPopupLayer>(message);
}

void FacebookPopupLayer::onEnter() {
    createBackground();
    createCloseButton();
    acceptTouches(_panel);
    showMessage();
    showFbButton();
}

void FacebookPopupLayer::onExit() {
    LayerManger::getInstance()->markFbPopupLayerDestroyed();
}

void FacebookPopupLayer::createBackground() {
    _panel =
        add(AssetManager::getInstance()->scale9CreateFromSpriteSheetWithFrameName("popopbg.png"), {.at = getCenter()});
    _panel->setContentSize(getContentSize().scaled(0.75f, 0.4f));
}

void FacebookPopupLayer::showMessage() {
    if (!_message.empty())
        _panel->add(prompt::textBlock(_message, 30, 0.8f * _panel->getWidth(), color::kBlack),
                    {.at = _panel->pointAt(0.5f, 0.7f)});
}

void FacebookPopupLayer::showFbButton() {
    _panel->add(Button::create("Vexlo_Fb_login_Button.png", [] { fbButtonTapped(); }),
                {.at = _panel->pointAt(0.5f, 0.3f), .scale = 0.5f});
}

void FacebookPopupLayer::fbButtonTapped() {
    GameSoundManager::getInstance()->playButtonClickEffect();
    AppCore::getDelegate()->doFBLogin();
}

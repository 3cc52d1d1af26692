#include "screens/prompts/IAmBackLayer.h"

#include "app/AppCore.h"
#include "screens/prompts/PromptParts.h"
#include "ui/LayerManger.h"

using namespace engine;

void IAmBackLayer::onEnter() {
    createBackground();
    createButton();
    acceptTouches();
}

void IAmBackLayer::onExit() {
    LayerManger::getInstance()->markIamBackLayerDestroyed();
}

void IAmBackLayer::createBackground() {
    constexpr const char* kText =
        "You were inactive for more than three turns.If you want to play click \"I am Back\" button.";
    _dimmer = addDimmer();
    _dimmer->add(prompt::textBlock(kText, 30, 0.9f * getWidth()), {.at = pointAt(0.5f, 0.6f)});
}

void IAmBackLayer::createButton() {
    Button* button = prompt::button("vexlo_mainscreen_inviteinner.png", "I am Back", color::kWhite,
                                    [this] { iAmBackButtonPressed(); });
    button->setContentSize(button->getTitle()->getContentSize() * 1.8f);
    _dimmer->add(button, {.at = {getWidth() / 2, button->getHeight()}, .tag = kButtonTag});
}

void IAmBackLayer::iAmBackButtonPressed() {
    _dimmer->getChildByTag<Button>(kButtonTag)->setEnabled(false);
    AppCore* app = AppCore::getDelegate();
    app->showDialog(prompt::kProcessing);
    app->MakeActive();
}

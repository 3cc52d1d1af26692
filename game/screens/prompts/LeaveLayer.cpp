#include "screens/prompts/LeaveLayer.h"

#include "app/AppCore.h"
#include "screens/prompts/PromptParts.h"
#include "ui/LayerManger.h"

using namespace engine;

LeaveLayer* LeaveLayer::createLeaveLayer(const std::string& tableId, const std::string& message, bool clearDeepLink) {
    return make<LeaveLayer>(tableId, message, clearDeepLink);
}

LeaveLayer::LeaveLayer(std::string tableId, std::string message, bool clearDeepLink)
    : _tableId(std::move(tableId)), _message(std::move(message)), _clearDeepLink(clearDeepLink) {}

void LeaveLayer::onEnter() {
    _panel = addDimmedPanel(prompt::kDarkPanel, getContentSize().scaled(0.9f, 0.25f));
    createMessage();
    createCloseButton();
    acceptTouches(_panel);
}

void LeaveLayer::onExit() {
    LayerManger::getInstance()->markLeaveLayerDestroyed();
}

void LeaveLayer::createMessage() {
    constexpr Color kTitleColor{105, 73, 3};
    _panel->add(prompt::textBlock(_message, 30, 0.9f * _panel->getWidth()),
                {.at = _panel->pointAt(0.5f, 0.85f), .anchor = anchor::kTop});

    Button* ok = prompt::button(prompt::kYellowButton, "OK", kTitleColor, [this] { okButtonPressed(); });
    Button* cancel = prompt::button(prompt::kYellowButton, "CANCEL", kTitleColor, [this] { cancelButtonPressed(); });
    const float fromEdge = 0.8f * ok->getWidth();
    _panel->add(ok, {.at = {fromEdge, ok->getHeight()}});
    _panel->add(cancel, {.at = {_panel->getWidth() - fromEdge, cancel->getHeight()}});
}

void LeaveLayer::okButtonPressed() {
    AppCore* app = AppCore::getDelegate();
    app->showDialog(prompt::kProcessing);
    app->LeaveTable(true, _tableId);
    backButton();
}

void LeaveLayer::cancelButtonPressed() {
    if (_clearDeepLink)
        AppCore::getDelegate()->clearDeepLinkURL();
    backButton();
}

void LeaveLayer::backButton() {
    LayerManger::getInstance()->removeLeaveLayer();
}

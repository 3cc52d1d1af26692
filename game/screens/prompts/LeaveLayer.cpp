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
    prompt::addQuestion(
        _panel, _message, [this] { okButtonPressed(); }, [this] { cancelButtonPressed(); });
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

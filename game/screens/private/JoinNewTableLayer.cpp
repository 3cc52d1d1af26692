#include "screens/private/JoinNewTableLayer.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "screens/private/PrivateTableStyle.h"
#include "ui/LayerManger.h"

using namespace engine;
using namespace private_table;

namespace {

constexpr int kMaxCodeLength = 15;
constexpr int kErrorSeconds = 3;

} // namespace

void JoinNewTableLayer::onEnter() {
    createBackground();
    createItems();
    createCloseButton();
    acceptTouches(_panel);
}

void JoinNewTableLayer::onExit() {
    LayerManger::getInstance()->markJoinNewTableLayerDestroyed();
}

void JoinNewTableLayer::backButton() {
    LayerManger::getInstance()->removeJoinNewTableLayer();
}

void JoinNewTableLayer::createBackground() {
    _panel = addDimmedPanel(kPanelPicture, visibleSize().scaled(0.9f, 0.6f));
}

void JoinNewTableLayer::createItems() {
    const Size panel = _panel->getContentSize();
    addHeading(_panel, "PLAY WITH FRIENDS", 40);

    auto* create = _panel->add(slicedButton("vexlo_private_lobby_create.png", [this] { createNewPressed(); }),
                               {.at = panel.at(0.5f, 0.7f)});
    create->setContentSize(panel.scaled(0.8f, 0.25f));
    addMainCaption(create, "CREATE NEW TABLE", 36);

    auto* joinBox = _panel->add(NineSlice::create("vexlo_private_lobby_join.png", panel.scaled(0.8f, 0.35f)),
                                {.at = panel.at(0.5f, 0.3f)});
    createCodeBox(joinBox);

    auto* join = slicedButton("vexlo_create_joinnewbtn.png", [this] { joinOtherPressed(); });
    join->setContentSize(joinBox->getContentSize().scaled(0.72f, 0.25f));
    join->setTitle("JOIN TABLE", font::kBold, 30);
    joinBox->add(join, {.at = {joinBox->getWidth() / 2, 1.2f * join->getHeight()}});
}

void JoinNewTableLayer::createCodeBox(Node* joinBox) {
    const Size size = joinBox->getContentSize().scaled(0.8f, 0.4f);
    _codeBox = joinBox->add(EditBox::create(size, "vexlo_private_lobby_textbox.png"),
                            {.at = joinBox->pointAt(0.5f, 1) - Vec2(0, 0.8f * size.height)});
    _codeBox->setFont(font::kBold, 40);
    _codeBox->setFontColor(color::kWhite);
    _codeBox->setPlaceholder("      ENTER CODE HERE ");
    _codeBox->setPlaceholderFont(font::kBold, 24);
    _codeBox->setPlaceholderColor(color::kWhite);
    _codeBox->setMaxLength(kMaxCodeLength);
    _codeBox->setDelegate(this);
}

void JoinNewTableLayer::createNewPressed() {
    backButton();
    LayerManger::getInstance()->showCreateNewTableLayer();
}

void JoinNewTableLayer::joinOtherPressed() {
    _code = _codeBox->getText();
    std::erase(_code, ' ');
    if (_code.empty())
        return AppCore::getDelegate()->showMessageDialogWithTimeout(POPUP_ERROR, "ENTER THE CODE", kErrorSeconds);
    AppCore::getDelegate()->joinCreatePrivate(_code);
    backButton();
}

// The lobby's two tabs for the house mode of the next table.
#include "app/DefaultsKeys.h"
#include "screens/lobby/LobbyParts.h"

using namespace engine;
using namespace lobby;

namespace {

constexpr const char* kMultipleHouseText = "MULTIPLE HOUSE";
constexpr const char* kTwoHouseText = "FIX HOUSE (2)";
/// The right tab's slanted end lies over the left one's.
constexpr Vec2 kRightTabAnchor{0.08f, 0.5f};
constexpr float kInfoInset = 0.7f;

void explain(const std::string& text) {
    if (!text.empty())
        core().showMessageAtScene(text);
}

} // namespace

void MainScene::createHouseTabs(Node* strip) {
    auto* menu = strip->add(Menu::create());
    const auto addTab = [&](const char* text, const char* picture, Vec2 anchor, Callback tapped) -> Node* {
        return menu->add(MenuItem::create(getSpriteWithText(text, picture), std::move(tapped)),
                         {.at = strip->pointAt(0.51f, 0.5f), .anchor = anchor, .tag = kHouseTabTag});
    };

    auto* multipleInfo = strip->add(Button::create("Infoicon.png", on(&MainScene::mutipleInfoButtonPressed)));
    auto* twoInfo = strip->add(Button::create("Infoicon.png", on(&MainScene::twoInfoButtonPressed)));
    const float inset = kInfoInset * twoInfo->getWidth();
    multipleInfo->setPosition({inset, strip->getHeight() / 2});
    twoInfo->setPosition({strip->getWidth() - inset, strip->getHeight() / 2});

    _multipleHouseControls = {
        addTab(kMultipleHouseText, "selcetedtab.png", anchor::kRight, on(&MainScene::multipehouseSelection)),
        addTab(kTwoHouseText, "unselcetedtab.png", kRightTabAnchor, on(&MainScene::twohouseDeSelection)),
        multipleInfo,
    };
    _twoHouseControls = {
        addTab(kMultipleHouseText, "unselcetedtab_rotate.png", anchor::kRight, on(&MainScene::multipehouseDeSelection)),
        addTab(kTwoHouseText, "selcetedtab_rotate.png", kRightTabAnchor, on(&MainScene::twohouseSelection)),
        twoInfo,
    };
}

Node* MainScene::getSpriteWithText(const std::string& text, const std::string& imageName) {
    auto* face = NineSlice::create(imageName);
    face->add(Label::create(text, font::kBold, 20), {.at = face->getCenter()});
    return face;
}

void MainScene::houseSelections() {
    showHouseSelection(UserDefault::getInstance()->getStringForKey(keys::kHouseSelection) == keys::kTwoHouse);
}

void MainScene::showHouseSelection(bool twoHouse) {
    _twoHouse = twoHouse;
    for (Node* control : _multipleHouseControls)
        control->setVisible(!twoHouse);
    for (Node* control : _twoHouseControls)
        control->setVisible(twoHouse);
}

void MainScene::twohouseDeSelection(Node*) {
    showHouseSelection(true);
    UserDefault::getInstance()->setStringForKey(keys::kHouseSelection, keys::kTwoHouse);
}

void MainScene::multipehouseDeSelection(Node*) {
    showHouseSelection(false);
    UserDefault::getInstance()->setStringForKey(keys::kHouseSelection, keys::kMultipleHouse);
}

void MainScene::twoInfoButtonPressed(Node*) {
    explain(core().getMessageforTwoHouse());
}

void MainScene::mutipleInfoButtonPressed(Node*) {
    explain(core().getMessageforMultipleHouse());
}
